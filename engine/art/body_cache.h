#pragma once
// Bodies are built once, when a scene loads, and shared by everything that draws the same
// description with the same seed.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/art/body_mesh.h"

namespace mc {

class BodyCache {
public:
    // `key` names the description (its file, say); the same key must always mean the same one.
    std::shared_ptr<const BodyMesh> get(const std::string& key, const BodyDescription& d, std::uint32_t seed);
    size_t size() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::uint32_t>, std::shared_ptr<const BodyMesh>> bodies_;
};

}  // namespace mc
