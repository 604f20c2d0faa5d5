#pragma once
// The renderer's GLSL, from the files of engine/render/shaders/, built into the program as
// strings (embed_shaders.cmake writes their definitions). A shader piece without a #version line
// is compiled after the pieces the renderer puts before it, as the file's first comment says.
namespace mc::shader {

extern const char kMeshVert[];        // mesh.vert.glsl: every mesh, instanced
extern const char kMeshFrag[];        // mesh.frag.glsl: lights, materials, shadows, fog
extern const char kFog[];             // fog.glsl: fogAmount, for the mesh and occlusion passes
extern const char kFinish[];          // finish.glsl: finishImage, the finishing touch
extern const char kDepthVert[];       // depth.vert.glsl: shadow maps and the depth pass
extern const char kDepthFrag[];       // depth.frag.glsl
extern const char kFullscreenVert[];  // fullscreen.vert.glsl: one triangle over the target
extern const char kOcclusionFrag[];   // occlusion.frag.glsl: ambient occlusion from depth
extern const char kCompositeFrag[];   // composite.frag.glsl: occlusion and finish onto the window
extern const char kUiVert[];          // ui.vert.glsl
extern const char kUiFrag[];          // ui.frag.glsl
extern const char kSkinnedVert[];       // skinned.vert.glsl: skinned meshes, instanced
extern const char kSkinnedDepthVert[];  // skinned_depth.vert.glsl: their shadow maps and depth pass

}  // namespace mc::shader
