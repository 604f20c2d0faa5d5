// Skinned meshes in every pass: their vertex and instance buffers, the frame's bone matrices in
// one buffer texture, and their draws after the shapes' in the shadow maps, the depth pass and
// the shading. They share the mesh shading (mesh.frag.glsl) and its lights, shadows and fog.
#include <algorithm>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/shader_sources.h"

namespace mc {

namespace {

// The floats of each matrix that go up: its three rows (the fourth is always 0 0 0 1).
constexpr size_t kFloatsPerBone = 12;

// Folds floats into a running hash, one 32-bit pattern per step by xor and multiply. It compares
// bits and not values, so 0.0 and -0.0 differ, and the order of the values matters. A count of
// zero returns h unchanged.
std::uint64_t mixBits(std::uint64_t h, const float* values, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        std::uint32_t bits;
        // Copying the bytes is the defined way to read a float's bits; a pointer cast would break
        // the aliasing rules.
        std::memcpy(&bits, &values[i], sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

}  // namespace

// Checks the data, packs the vertices and builds the mesh's vertex array. The result is the index
// submitSkinned takes, or -1 after a logged error. The checks come before the first GL call, so a
// rejected mesh leaves nothing to release.
int Renderer::uploadSkinnedMesh(const SkinnedMeshData& data) {
    if (data.boneCount <= 0 || data.boneCount > kMaxSkinBones || data.indices.empty()) {
        log::error("render: a skinned mesh needs 1 to " + std::to_string(kMaxSkinBones) + " bones and triangles");
        return -1;
    }
    // The bodies' matrices lie one after another in a shared buffer, so a bone number past the
    // count would fetch another body's matrix. With 20 bones the highest number allowed is 19.
    // Slots of zero weight are checked as well.
    for (const SkinnedVertex& v : data.vertices)
        for (int i = 0; i < kSkinWeights; ++i)
            if (v.bones[static_cast<size_t>(i)] >= data.boneCount) {
                log::error("render: a skinned mesh's vertex names a bone it does not have");
                return -1;
            }
    Impl& r = *impl_;
    // The layout of one vertex in the GPU buffer. The attribute pointers below use offsetof and
    // sizeof, so they follow it if a field is moved or padding appears.
    struct Packed {
        float position[3], normal[3], color[4];
        std::uint8_t bones[4];
        float weights[4];
    };
    std::vector<Packed> packed(data.vertices.size());
    for (size_t i = 0; i < data.vertices.size(); ++i) {
        const SkinnedVertex& v = data.vertices[i];
        Packed& p = packed[i];
        // The colour's fourth float carries the material's number, as the vertex's alpha is
        // unused.
        p = {{v.position.x, v.position.y, v.position.z},
             {v.normal.x, v.normal.y, v.normal.z},
             {v.color.r, v.color.g, v.color.b, static_cast<float>(v.material)},
             {v.bones[0], v.bones[1], v.bones[2], v.bones[3]},
             {v.weights[0], v.weights[1], v.weights[2], v.weights[3]}};
    }
    Impl::SkinnedGpuMesh m;
    m.boneCount = data.boneCount;
    m.restCentre = (data.boundsMin + data.boundsMax) * 0.5f;
    // Half the box's diagonal, the radius of the sphere through its corners: a box of 0.6 by 1.8
    // by 0.4 gives about 0.97.
    m.restRadius = (data.boundsMax - data.boundsMin).length() * 0.5f;
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    glGenVertexArrays(1, &m.vao);
    // The vertex array is bound first because it records the attribute pointers and the index
    // buffer set below; a draw then needs only the array for them.
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(Packed)), packed.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Packed));
    auto at = [](size_t offset) { return reinterpret_cast<void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Packed, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(Packed, normal)));
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Packed, color)));
    glEnableVertexAttribArray(7);
    // The integer form of the call hands bone numbers to the shader as integers; the plain form
    // would turn them into floats.
    glVertexAttribIPointer(7, 4, GL_UNSIGNED_BYTE, stride, at(offsetof(Packed, bones)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(Packed, weights)));
    glGenBuffers(1, &m.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // Unbound here so that a later index buffer binding does not change this mesh's array.
    glBindVertexArray(0);
    // These three objects serve all skinned meshes and are created with the first one. Only names
    // are made here; the buffers get their storage at the first upload.
    if (r.skinnedInstanceBuffer == 0) {
        glGenBuffers(1, &r.skinnedInstanceBuffer);
        glGenBuffers(1, &r.skinnedBoneBuffer);
        glGenTextures(1, &r.skinnedBoneTexture);
    }
    r.skinnedMeshes.push_back(m);
    return static_cast<int>(r.skinnedMeshes.size()) - 1;
}

// Queues one body for this frame and draws nothing yet. `skin` must hold one matrix for each bone
// of the mesh; they are copied, so the caller may reuse its array afterwards. An index out of
// range, such as the -1 of a failed upload, is ignored.
void Renderer::submitSkinned(int mesh, const Mat4& model, const Mat4* skin, Color color, float rim) {
    Impl& r = *impl_;
    if (mesh < 0 || mesh >= static_cast<int>(r.skinnedMeshes.size())) return;
    const Impl::SkinnedGpuMesh& m = r.skinnedMeshes[static_cast<size_t>(mesh)];
    Impl::SkinnedSubmitted s;
    s.mesh = mesh;
    s.model = model;
    s.color = color;
    s.rim = std::clamp(rim, 0.0f, kMaxRim);
    // Counted in matrices, not floats: after two bodies of 20 bones the list holds 480 floats, and
    // the next body starts at bone 40.
    s.firstBone = static_cast<std::uint32_t>(r.skinnedBones.size() / kFloatsPerBone);
    // Written row by row, so each row fills one four-float texel and a bone takes three. This
    // happens before the visibility test because a body outside the camera's view may still cast a
    // shadow into it.
    for (int b = 0; b < m.boneCount; ++b)
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col) r.skinnedBones.push_back(skin[b].at(row, col));
    // The rest pose's sphere round the body's root: a pose or a fall moves the flesh about the
    // root by no more than the body's own size.
    s.centre = model.transformPoint(Vec3{0.0f, m.restCentre.y, 0.0f});
    // The factor leaves room for limbs that reach out of the rest pose: a rest radius of 0.97
    // becomes about 1.55.
    s.radius = m.restRadius * 1.6f;
    // The squared distance orders bodies just as the distance does, without a square root.
    s.depth = (s.centre - r.camera.position).lengthSquared();
    // A body out of view stays in the list, because the shadow passes test it against each light's
    // view instead. Only buildSkinnedRuns leaves it out.
    s.visible = !sphereOutside(r.frustum, s.centre, s.radius);
    if (!s.visible) ++r.counters.culledMeshes;
    r.skinnedSubmitted.push_back(s);
}

// Needs the GL context to be current still. Deleting the name 0 does nothing in GL, so this also
// works when no skinned mesh was uploaded.
void Renderer::Impl::releaseSkinned() {
    for (SkinnedGpuMesh& m : skinnedMeshes) {
        glDeleteBuffers(1, &m.vertexBuffer);
        glDeleteBuffers(1, &m.indexBuffer);
        glDeleteVertexArrays(1, &m.vao);
    }
    skinnedMeshes.clear();
    glDeleteBuffers(1, &skinnedInstanceBuffer);
    glDeleteBuffers(1, &skinnedBoneBuffer);
    glDeleteTextures(1, &skinnedBoneTexture);
    // Programs are linked on demand, so a combination of variant and fog mode that was not drawn
    // has no id.
    for (auto& group : skinnedPrograms)
        for (Program& p : group)
            if (p.id) glDeleteProgram(p.id);
    if (skinnedDepthProgram.id) glDeleteProgram(skinnedDepthProgram.id);
}

// Links the program for this variant and the current fog mode on first use, and returns null when
// there is none to draw with. One failed link sets skinnedBroken, which stops further attempts
// here and in skinnedDepth, so the error is not logged every frame; programs linked before it stay
// in use.
const Program* Renderer::Impl::skinnedProgram(int variant) {
    Program& p = skinnedPrograms[static_cast<size_t>(variant)][static_cast<size_t>(fogMode())];
    if (p.id == 0 && !skinnedBroken) {
        std::string error;
        if (!linkProgram("skinned", {shader::kSkinnedVert},
                         meshFragmentPieces[static_cast<size_t>(variant)][static_cast<size_t>(fogMode())], p, error)) {
            log::error("render: " + error + "; bodies are not drawn");
            skinnedBroken = true;
        }
    }
    return p.id ? &p : nullptr;
}

// One program serves both the depth pass and the shadow maps. It shares skinnedBroken with
// skinnedProgram, so a failure in either stops the other from linking anything new.
const Program* Renderer::Impl::skinnedDepth() {
    if (skinnedDepthProgram.id == 0 && !skinnedBroken) {
        std::string error;
        if (!linkProgram("skinned depth", {shader::kSkinnedDepthVert}, {shader::kDepthFrag}, skinnedDepthProgram,
                         error)) {
            log::error("render: " + error + "; bodies are not drawn");
            skinnedBroken = true;
        }
    }
    return skinnedDepthProgram.id ? &skinnedDepthProgram : nullptr;
}

// Every matrix submitted this frame, once, before the first pass that draws a body.
void Renderer::Impl::uploadSkinnedBones() {
    // The shadow, depth and shading draws each call this, and the first call of a frame does the
    // work. Bodies must therefore all be submitted before it, or their matrices would be missing
    // from the buffer.
    if (skinnedBonesUploaded == frameNumber) return;
    skinnedBonesUploaded = frameNumber;
    glBindBuffer(GL_TEXTURE_BUFFER, skinnedBoneBuffer);
    // The capacity counts floats and grows to twice the need, so reallocation is rare: 480 floats
    // on the first call reserve 960. The same branch attaches the buffer to its texture, where
    // RGBA32F makes every four floats one texel.
    if (skinnedBones.size() > skinnedBoneCapacity) {
        skinnedBoneCapacity = skinnedBones.size() * 2;
        glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(skinnedBoneCapacity * sizeof(float)), nullptr,
                     GL_STREAM_DRAW);
        glBindTexture(GL_TEXTURE_BUFFER, skinnedBoneTexture);
        glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, skinnedBoneBuffer);
        glBindTexture(GL_TEXTURE_BUFFER, 0);
    }
    glBufferSubData(GL_TEXTURE_BUFFER, 0, static_cast<GLsizeiptr>(skinnedBones.size() * sizeof(float)),
                    skinnedBones.data());
    glBindBuffer(GL_TEXTURE_BUFFER, 0);
}

// Sends the current skinnedInstances, replacing what an earlier pass or light put there. GL keeps
// its commands in order, so draws already issued still use the old contents. The capacity counts
// instances and doubles as the bone buffer's does.
void Renderer::Impl::uploadSkinnedInstances() {
    glBindBuffer(GL_ARRAY_BUFFER, skinnedInstanceBuffer);
    if (skinnedInstances.size() > skinnedInstanceCapacity) {
        skinnedInstanceCapacity = skinnedInstances.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(skinnedInstanceCapacity * sizeof(SkinnedInstance)),
                     nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(skinnedInstances.size() * sizeof(SkinnedInstance)),
                    skinnedInstances.data());
}

// Instances [first, first + count) of the uploaded ones, all of one mesh.
void Renderer::Impl::drawSkinnedRange(int mesh, size_t first, size_t count) {
    // The caller must have uploaded skinnedInstances, since `first` counts into the buffer as it
    // stands.
    if (count == 0) return;
    SkinnedGpuMesh& m = skinnedMeshes[static_cast<size_t>(mesh)];
    glBindVertexArray(m.vao);
    // Must be bound before the pointers are set, because each attribute remembers the buffer bound
    // at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, skinnedInstanceBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(SkinnedInstance));
    // The instance attributes are pointed anew for each run, shifted to its first instance: with
    // first at 3 they start three strides into the buffer.
    const size_t base = first * sizeof(SkinnedInstance);
    pointInstanceData(stride, base + offsetof(SkinnedInstance, mesh), false);
    glEnableVertexAttribArray(14);
    glVertexAttribIPointer(14, 1, GL_UNSIGNED_INT, stride,
                           reinterpret_cast<void*>(base + offsetof(SkinnedInstance, firstBone)));
    // Advances once per instance, so all vertices of a body share the same firstBone.
    glVertexAttribDivisor(14, 1);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++counters.drawCalls;
}

// The bodies in view with their lights, grouped by mesh and number of shadowed lights, near first.
void Renderer::Impl::buildSkinnedRuns(bool look) {
    // Both lists are rebuilt from nothing. drawSkinnedShadows also overwrites skinnedInstances, so
    // it must not run between this function and the draws that use these runs.
    skinnedRuns.clear();
    skinnedInstances.clear();
    for (const SkinnedSubmitted& s : skinnedSubmitted) {
        if (!s.visible) continue;
        Submitted as{s.model,         s.color, false,    s.rim,
                     Material::Plain, s.depth, s.centre, Vec3{s.radius, s.radius, s.radius} * 0.577f};
        SkinnedInstance in{};
        std::memcpy(in.mesh.model, s.model.m, sizeof in.mesh.model);
        in.mesh.color[0] = s.color.r;
        in.mesh.color[1] = s.color.g;
        in.mesh.color[2] = s.color.b;
        // The colour's fourth float carries the rim, not alpha.
        in.mesh.color[3] = s.rim;
        pickLights(as, in.mesh);
        in.firstBone = s.firstBone;
        skinnedInstances.push_back(in);
        ++counters.meshes;
    }
    if (skinnedInstances.empty()) return;
    // The submission order holds the depth; a stable sort keeps it within each group.
    std::vector<std::pair<const SkinnedSubmitted*, size_t>> order;
    {
        std::vector<size_t> index(skinnedInstances.size());
        // Filtered by the same test and in the same order as the loop above, so entry i here and
        // instance i are the same body.
        std::vector<const SkinnedSubmitted*> visible;
        for (const SkinnedSubmitted& s : skinnedSubmitted)
            if (s.visible) visible.push_back(&s);
        for (size_t i = 0; i < index.size(); ++i) index[i] = i;
        // The number of shadowed lights sits above the low eight bits of `extra`: 0x0203 gives 2.
        // Without `look` it counts as 0, so the groups depend on the mesh alone.
        auto shadowsOf = [&](size_t i) { return look ? skinnedInstances[i].mesh.extra >> 8 : 0u; };
        std::stable_sort(index.begin(), index.end(), [&](size_t a, size_t b) {
            if (visible[a]->mesh != visible[b]->mesh) return visible[a]->mesh < visible[b]->mesh;
            if (shadowsOf(a) != shadowsOf(b)) return shadowsOf(a) < shadowsOf(b);
            // Depth is the last key, so nearer bodies come first within a group and hide what lies
            // behind them before it is shaded. Stability only settles equal depths.
            return visible[a]->depth < visible[b]->depth;
        });
        std::vector<SkinnedInstance> sorted;
        sorted.reserve(index.size());
        // Both lists are filled in one walk, so after the swap order[i] still describes
        // skinnedInstances[i].
        for (size_t i : index) {
            sorted.push_back(skinnedInstances[i]);
            order.push_back({visible[i], i});
        }
        skinnedInstances.swap(sorted);
    }
    size_t first = 0;
    // Cuts the sorted list wherever the mesh or the shadow count changes. Meshes 0, 0, 1 with
    // counts 1, 1, 0 give two runs: two instances from 0, then one from 2.
    while (first < skinnedInstances.size()) {
        const int mesh = order[first].first->mesh;
        const std::uint32_t shadows = look ? skinnedInstances[first].mesh.extra >> 8 : 0u;
        size_t end = first;
        while (end < skinnedInstances.size() && order[end].first->mesh == mesh &&
               (look ? skinnedInstances[end].mesh.extra >> 8 : 0u) == shadows)
            ++end;
        // The shadow count doubles as the choice of program, so it is capped at the largest one
        // there is a program for.
        skinnedRuns.push_back({mesh, std::min<size_t>(shadows, kMaxShadowsPerMeshPass), first, end - first});
        first = end;
    }
}

// Shades the runs that buildSkinnedRuns left. The instances are uploaded again because an earlier
// pass may have filled the buffer with others.
void Renderer::Impl::drawSkinned(bool intoWindow, const Mat4& viewProj) {
    if (skinnedRuns.empty()) return;
    uploadSkinnedBones();
    uploadSkinnedInstances();
    int lastVariant = -1;
    for (const SkinnedRun& run : skinnedRuns) {
        const int variant = meshVariant(intoWindow, static_cast<int>(run.program));
        const Program* p = skinnedProgram(variant);
        if (!p) return;
        glUseProgram(p->id);
        // Runs are sorted by mesh before shadow count, so the variant may change back and forth.
        // Uniforms belong to a program and are sent again at each change, while neighbouring runs
        // of one variant share them.
        if (variant != lastVariant) {
            // The same uniforms as the shapes' programs of this variant (drawScene).
            if (variant > 0) setLookUniforms(*p);
            // This relies on the variants that need the finish uniforms being numbered from
            // lookVariant(true, 0) up.
            if (variant >= lookVariant(true, 0)) setFinishUniforms(*p);
            glUniformMatrix4fv(p->uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
            glUniform3f(p->uniform("uCameraPos"), camera.position.x, camera.position.y, camera.position.z);
            glUniform3f(p->uniform("uAmbient"), camera.ambient.r, camera.ambient.g, camera.ambient.b);
            glUniform3f(p->uniform("uFogColor"), camera.fog.color.r, camera.fog.color.g, camera.fog.color.b);
            // The floor of 0.1 keeps the division finite: a brightness of 0 gives 10.
            glUniform1f(p->uniform("uInverseBrightness"), 1.0f / std::max(camera.brightness, 0.1f));
            setFogUniforms(*p);
            if (const auto count = static_cast<GLsizei>(lights.size()); count > 0) {
                glUniform4fv(p->uniform("uLightPosRange"), count, lightUniforms.posRange.data());
                glUniform4fv(p->uniform("uLightColor"), count, lightUniforms.colorKind.data());
                glUniform4fv(p->uniform("uLightSpot"), count, lightUniforms.spot.data());
            }
            bindTexture(*p, "uBones", 5, GL_TEXTURE_BUFFER, skinnedBoneTexture);
            lastVariant = variant;
        }
        drawSkinnedRange(run.mesh, run.first, run.count);
    }
}

// Draws the same runs as drawSkinned, so the depth covers the same bodies. The shadow count does
// not matter here, and one program does for all of them.
void Renderer::Impl::drawSkinnedDepth(const Mat4& viewProj) {
    if (skinnedRuns.empty()) return;
    const Program* p = skinnedDepth();
    if (!p) return;
    uploadSkinnedBones();
    uploadSkinnedInstances();
    glUseProgram(p->id);
    glUniformMatrix4fv(p->uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    bindTexture(*p, "uBones", 5, GL_TEXTURE_BUFFER, skinnedBoneTexture);
    for (const SkinnedRun& run : skinnedRuns) drawSkinnedRange(run.mesh, run.first, run.count);
}

// Bodies in the light's view, seen by the camera or not, into its map (bound by the caller).
void Renderer::Impl::drawSkinnedShadows(const Frustum& light, const Mat4& viewProj) {
    if (skinnedSubmitted.empty()) return;
    const Program* p = skinnedDepth();
    if (!p) return;
    // The shared instance list is used as scratch space for this light, and meshOf keeps each
    // entry's mesh beside it.
    skinnedInstances.clear();
    std::vector<int> meshOf;
    // Going mesh by mesh puts the bodies of one mesh next to each other without a sort. Depth
    // needs only the model matrix and the first bone, so no lights are picked and the other fields
    // stay zero.
    for (int mesh = 0; mesh < static_cast<int>(skinnedMeshes.size()); ++mesh)
        for (const SkinnedSubmitted& s : skinnedSubmitted) {
            if (s.mesh != mesh || sphereOutside(light, s.centre, s.radius)) continue;
            SkinnedInstance in{};
            std::memcpy(in.mesh.model, s.model.m, sizeof in.mesh.model);
            in.firstBone = s.firstBone;
            skinnedInstances.push_back(in);
            meshOf.push_back(mesh);
        }
    if (skinnedInstances.empty()) return;
    uploadSkinnedBones();
    uploadSkinnedInstances();
    // This program is still bound on return, which is why drawShadows selects its own again before
    // the next light.
    glUseProgram(p->id);
    glUniformMatrix4fv(p->uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    bindTexture(*p, "uBones", 5, GL_TEXTURE_BUFFER, skinnedBoneTexture);
    size_t first = 0;
    while (first < skinnedInstances.size()) {
        // The run extends while the mesh stays the same, so each mesh costs one draw call per
        // light.
        size_t end = first;
        while (end < skinnedInstances.size() && meshOf[end] == meshOf[first]) ++end;
        drawSkinnedRange(meshOf[first], first, end - first);
        first = end;
    }
}

// A body that moves in a light's view, or only bends, makes its map out of date.
std::uint64_t Renderer::Impl::skinnedShadowSignature(std::uint64_t h, const Frustum& light) const {
    for (const SkinnedSubmitted& s : skinnedSubmitted) {
        // The same sphere test as in drawSkinnedShadows, so the hash covers just the bodies that
        // would be drawn into the map.
        if (sphereOutside(light, s.centre, s.radius)) continue;
        h = mixBits(h, s.model.m, 16);
        // A body of 20 bones adds 240 floats, read from its place in the frame's list. Bodies are
        // mixed in submission order, so a changed order also changes the result, though nothing
        // moved.
        const size_t bones = static_cast<size_t>(skinnedMeshes[static_cast<size_t>(s.mesh)].boneCount) * kFloatsPerBone;
        h = mixBits(h, &skinnedBones[s.firstBone * kFloatsPerBone], bones);
    }
    return h;
}

}  // namespace mc
