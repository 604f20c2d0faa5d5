// The 3D pass: the shapes' meshes and their instance buffers, the material textures, and the
// shading of every mesh seen, as runs of one shape drawn with one program.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "engine/render/material_textures.h"
#include "engine/render/renderer_impl.h"
#include "engine/render/shader_sources.h"

namespace mc {
namespace {

// The columns of the cofactor matrix of the model's upper 3x3: the inverse transpose up to a
// scale factor, which the shader's normalize removes. The sign of the determinant keeps
// mirrored objects' normals pointing out.
void normalMatrix(const Mat4& m, float out[9]) {
    float a = m.at(0, 0), b = m.at(0, 1), c = m.at(0, 2);
    float d = m.at(1, 0), e = m.at(1, 1), f = m.at(1, 2);
    float g = m.at(2, 0), h = m.at(2, 1), i = m.at(2, 2);
    float c00 = e * i - f * h, c01 = -(d * i - f * g), c02 = d * h - e * g;
    float c10 = -(b * i - c * h), c11 = a * i - c * g, c12 = -(a * h - b * g);
    float c20 = b * f - c * e, c21 = -(a * f - c * d), c22 = a * e - b * d;
    float det = a * c00 + b * c01 + c * c02;
    float s = det < 0.0f ? -1.0f : 1.0f;
    // Column-major: column j holds row entries (0..2, j) of the cofactor matrix.
    const float cols[9] = {c00, c10, c20, c01, c11, c21, c02, c12, c22};
    for (int k = 0; k < 9; ++k) out[k] = cols[k] * s;
}

}  // namespace

void Renderer::Impl::uploadMesh(PrimitiveKind kind, MeshDetail detail) {
    MeshData data = buildPrimitiveMesh(kind, detail);
    GpuMesh& m = meshes[meshSlot(kind, detail)];
    glGenVertexArrays(1, &m.vao);
    glBindVertexArray(m.vao);
    glGenBuffers(1, &m.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glGenBuffers(1, &m.indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    m.indexCount = static_cast<GLsizei>(data.indices.size());

    glGenBuffers(1, &m.instanceBuffer);
    pointInstanceAttributes(m, 0);
    glBindVertexArray(0);
}

// The per-instance attributes of the mesh's bound vertex array, from instance `first` of its
// buffer on: one upload serves several draws of a frame.
void Renderer::Impl::pointInstanceAttributes(GpuMesh& m, size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, m.instanceBuffer);
    pointInstanceData(static_cast<int>(sizeof(InstanceData)), first * sizeof(InstanceData), true);
}

void Renderer::Impl::pointInstanceData(int stride, size_t base, bool withNormals) {
    // Every attribute advances once per instance; floats and unsigned integers take their own
    // pointer calls.
    auto floats = [&](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offset));
        glVertexAttribDivisor(index, 1);
    };
    auto unsignedInts = [&](GLuint index, GLint count, size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribIPointer(index, count, GL_UNSIGNED_INT, stride, reinterpret_cast<void*>(base + offset));
        glVertexAttribDivisor(index, 1);
    };
    for (int col = 0; col < 4; ++col) floats(2 + col, 4, offsetof(InstanceData, model) + col * 4 * sizeof(float));
    if (withNormals)
        for (int col = 0; col < 3; ++col) floats(6 + col, 3, offsetof(InstanceData, normal) + col * 3 * sizeof(float));
    floats(9, 4, offsetof(InstanceData, color));
    unsignedInts(10, 4, offsetof(InstanceData, lights));
    unsignedInts(11, 1, offsetof(InstanceData, lightCount));
    unsignedInts(12, 1, offsetof(InstanceData, shadowLights));
    unsignedInts(13, 1, offsetof(InstanceData, extra));
}

// The material textures, generated here once: a mipmapped array, one layer per material.
void Renderer::Impl::uploadMaterials() {
    auto begun = std::chrono::steady_clock::now();
    MaterialTextures textures = generateMaterialTextures(kMaterialTextureSize);
    materialMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
    glGenTextures(1, &materialTexture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, materialTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, textures.size, textures.size, static_cast<GLsizei>(kMaterialCount),
                 0, GL_RGBA, GL_UNSIGNED_BYTE, textures.texels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    // Nearest between mip levels: a third of the cost of trilinear on a software rasteriser.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
}

// One mesh as drawn: culled, its level of detail chosen, queued for its instanced draw.
void Renderer::Impl::submitPiece(PrimitiveKind kind, const Mat4& model, Color color, bool emissive, float rim,
                                 Material material) {
    Vec3 centre, half;
    worldBounds(kind, model, centre, half);
    // The sphere round the box: wholly outside one plane of the frustum means out of sight.
    const float radius = half.length();
    // Lamps and signs glow; they throw no shadow of their own light.
    if (!emissive && lookOn()) casters.push_back({kind, model, centre, radius});
    for (const auto& plane : frustum) {
        if (plane[0] * centre.x + plane[1] * centre.y + plane[2] * centre.z + plane[3] < -radius) {
            ++counters.culledMeshes;
            return;
        }
    }
    const float distanceSquared = (centre - camera.position).lengthSquared();
    // Pixels across at that distance; inside the sphere counts as large.
    const float pixelsAcross =
        radius * radius >= distanceSquared
            ? kCoarseBelowPixels
            : radius / std::sqrt(distanceSquared) * camera.projection.at(1, 1) * static_cast<float>(height);
    const MeshDetail detail = pixelsAcross < kCoarseBelowPixels ? MeshDetail::Coarse : MeshDetail::Full;
    submitted[meshSlot(kind, detail)].push_back({model, color, emissive, rim, material, distanceSquared, centre, half});
}

// Uploads instanceScratch into the mesh's instance buffer and draws that many.
void Renderer::Impl::drawInstances(GpuMesh& m) {
    uploadInstances(m);
    drawInstanceRange(m, 0, instanceScratch.size());
}

void Renderer::Impl::uploadInstances(GpuMesh& m) {
    glBindBuffer(GL_ARRAY_BUFFER, m.instanceBuffer);
    auto bytes = static_cast<GLsizeiptr>(instanceScratch.size() * sizeof(InstanceData));
    if (instanceScratch.size() > m.instanceCapacity) {
        m.instanceCapacity = instanceScratch.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.instanceCapacity * sizeof(InstanceData)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instanceScratch.data());
}

// Instances [first, first + count) of what uploadInstances put in the mesh's buffer.
void Renderer::Impl::drawInstanceRange(GpuMesh& m, size_t first, size_t count) {
    if (count == 0) return;
    glBindVertexArray(m.vao);
    pointInstanceAttributes(m, first);
    glDrawElementsInstanced(GL_TRIANGLES, m.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++counters.drawCalls;
}

void Renderer::Impl::setLookUniforms(const Program& p) {
    std::array<float, 4 * 16> look{};
    std::array<float, 3 * 16> accent{};
    for (size_t m = 0; m < kMaterialCount; ++m) {
        const MaterialLook& ml = materialLook(static_cast<Material>(m));
        look[m * 4 + 0] = 1.0f / std::max(ml.metresPerTile, 0.01f);
        look[m * 4 + 1] = ml.relief;
        look[m * 4 + 2] = ml.shine;
        accent[m * 3 + 0] = ml.accent.r;
        accent[m * 3 + 1] = ml.accent.g;
        accent[m * 3 + 2] = ml.accent.b;
    }
    glUniform4fv(p.uniform("uMaterialLook"), 16, look.data());
    glUniform3fv(p.uniform("uMaterialAccent"), 16, accent.data());
    bindTexture(p, "uMaterials", 2, GL_TEXTURE_2D_ARRAY, materialTexture);
    bindTexture(p, "uShadowMaps", 3, GL_TEXTURE_2D_ARRAY, shadowTexture);
    bindTexture(p, "uOtherShadowMaps", 4, GL_TEXTURE_2D_ARRAY, shadowTexture);
    glBindSampler(3, quality.shadowFiltered ? filteredShadowSampler : hardShadowSampler);
    glBindSampler(4, quality.otherShadowsFiltered ? filteredShadowSampler : hardShadowSampler);
    std::array<float, 4 * kMaxShadowedLights> params{};
    std::array<float, 3 * kMaxShadowedLights> positions{};
    for (int i = 0; i < shadowedCount; ++i) {
        const Light& l = lights[static_cast<size_t>(i)];
        const float fov = l.kind == LightKind::Spot ? std::clamp(l.spotAngleDegrees + 6.0f, 10.0f, 150.0f) : 140.0f;
        // One texel of the map at one metre, in metres: the normal offset that keeps a lit
        // face from shadowing itself grows with it.
        const float texelAtOneMetre =
            2.0f * std::tan(fov * 0.5f * kDegToRad) / static_cast<float>(std::max(shadowSize, 1));
        params[static_cast<size_t>(i) * 4 + 0] = static_cast<float>(shadowPlans[static_cast<size_t>(i)].layer);
        params[static_cast<size_t>(i) * 4 + 2] = texelAtOneMetre * 1.5f;
        positions[static_cast<size_t>(i) * 3 + 0] = l.position.x;
        positions[static_cast<size_t>(i) * 3 + 1] = l.position.y;
        positions[static_cast<size_t>(i) * 3 + 2] = l.position.z;
    }
    glUniform3f(p.uniform("uShadowTaps"), static_cast<float>(quality.shadowTaps),
                0.75f / static_cast<float>(std::max(shadowSize, 1)), 0.0f);
    if (shadowedCount > 0) {
        glUniformMatrix4fv(p.uniform("uShadowMatrix"), shadowedCount, GL_FALSE, shadowMatrices[0].m);
        glUniform4fv(p.uniform("uShadowParams"), shadowedCount, params.data());
        glUniform3fv(p.uniform("uShadowLightPos"), shadowedCount, positions.data());
    }
}

// Every mesh's instances go up first, as runs of one shape drawn with one program.
void Renderer::Impl::buildDrawRuns(bool look) {
    drawRuns.clear();
    for (size_t k = 0; k < submitted.size(); ++k) {
        std::vector<Submitted>& list = submitted[k];
        if (list.empty()) continue;
        // Near first: llvmpipe and real GPUs alike skip shading of hidden pixels.
        std::sort(list.begin(), list.end(), [](const Submitted& a, const Submitted& b) { return a.depth < b.depth; });
        instanceScratch.resize(list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            InstanceData& d = instanceScratch[i];
            std::memcpy(d.model, list[i].model.m, sizeof d.model);
            normalMatrix(list[i].model, d.normal);
            d.color[0] = list[i].color.r;
            d.color[1] = list[i].color.g;
            d.color[2] = list[i].color.b;
            d.color[3] = list[i].emissive ? 1.0f : std::clamp(list[i].rim, 0.0f, kMaxRim);
            pickLights(list[i], d);
        }
        counters.meshes += static_cast<int>(list.size());
        // With the look, grouped by their number of shadowed lights, each group near first;
        // those the flashlight reaches, nearest the camera, go first. Without it no light has
        // a shadow map (chooseLights), so every instance counts none and makes one run.
        auto shadowsOf = [](const InstanceData& d) { return d.extra >> 8; };
        if (look)
            std::stable_sort(instanceScratch.begin(), instanceScratch.end(),
                             [&](const InstanceData& a, const InstanceData& b) {
                                 return (shadowsOf(a) + 2u) % 3u < (shadowsOf(b) + 2u) % 3u;
                             });
        uploadInstances(meshes[k]);
        size_t first = 0;
        while (first < instanceScratch.size()) {
            const std::uint32_t shadows = shadowsOf(instanceScratch[first]);
            size_t end = first;
            while (end < instanceScratch.size() && shadowsOf(instanceScratch[end]) == shadows) ++end;
            drawRuns.push_back({k, std::min<size_t>(shadows, kMaxShadowsPerMeshPass), first, end - first});
            first = end;
        }
    }
}

void Renderer::Impl::drawScene(GLuint framebuffer, int targetWidth, int targetHeight) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, targetWidth, targetHeight);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    const Color& cc = camera.clearColor;
    glClearColor(cc.r, cc.g, cc.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    beginPass(passSections.scene);
    prepareLights();

    // One program per number of shadowed lights a mesh takes (the plain pass has but one).
    const int passes = lookOn() ? kMaxShadowsPerMeshPass + 1 : 1;
    std::array<const Program*, kMaxShadowsPerMeshPass + 1> programs{};
    const Mat4 viewProj = camera.projection * camera.view;
    for (int shadows = 0; shadows < passes; ++shadows) {
        const int variant = meshVariant(framebuffer == 0, shadows);
        const Program& meshProgram = meshPrograms[static_cast<size_t>(variant)][static_cast<size_t>(fogMode())];
        programs[static_cast<size_t>(shadows)] = &meshProgram;
        glUseProgram(meshProgram.id);
        if (variant > 0) setLookUniforms(meshProgram);
        if (variant >= lookVariant(true, 0)) setFinishUniforms(meshProgram);
        glUniformMatrix4fv(meshProgram.uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
        glUniform3f(meshProgram.uniform("uCameraPos"), camera.position.x, camera.position.y, camera.position.z);
        glUniform3f(meshProgram.uniform("uAmbient"), camera.ambient.r, camera.ambient.g, camera.ambient.b);
        glUniform3f(meshProgram.uniform("uFogColor"), camera.fog.color.r, camera.fog.color.g, camera.fog.color.b);
        glUniform1f(meshProgram.uniform("uInverseBrightness"), 1.0f / std::max(camera.brightness, 0.1f));
        setFogUniforms(meshProgram);
        if (const auto count = static_cast<GLsizei>(lights.size()); count > 0) {
            glUniform4fv(meshProgram.uniform("uLightPosRange"), count, lightUniforms.posRange.data());
            glUniform4fv(meshProgram.uniform("uLightColor"), count, lightUniforms.colorKind.data());
            glUniform4fv(meshProgram.uniform("uLightSpot"), count, lightUniforms.spot.data());
        }
    }

    buildDrawRuns(passes > 1);
    buildSkinnedRuns(passes > 1);
    endPass();
    if (passes > 1) {
        beginPass(passSections.depth);
        drawDepth(viewProj);
        endPass();
    }
    beginPass(passSections.scene);
    for (const DrawRun& run : drawRuns) {
        glUseProgram(programs[run.program]->id);
        drawInstanceRange(meshes[run.slot], run.first, run.count);
    }
    drawSkinned(framebuffer == 0, viewProj);
    endPass();
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace mc
