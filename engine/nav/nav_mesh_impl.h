#pragma once
// The Detour objects behind a NavMesh. Only the nav module's sources include this header.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/nav/nav_mesh.h"

namespace mc {

struct NavMesh::Impl {
    NavBuildSettings settings;
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;  // every polygon carries flag kWalkableFlag; the default filter takes all of them
    int polygonCount = 0;

    Impl() = default;
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
};

// Detour's default query filter rejects polygons whose flags are 0.
constexpr unsigned short kWalkableFlag = 0x01;

}  // namespace mc
