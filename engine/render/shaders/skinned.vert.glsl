#version 330 core
// Skinned meshes: each vertex follows up to four bones of its instance, blended linearly, then
// the instance's model matrix as every mesh. The outputs are mesh.vert's, for mesh.frag.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 6) in vec4 aColor;      // rgb, and the vertex's material in alpha
layout(location = 7) in uvec4 aBones;
layout(location = 8) in vec4 aWeights;
invariant gl_Position;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 14) in uint iFirstBone;
layout(location = 9) in vec4 iColor;
layout(location = 10) in uvec4 iLights;
layout(location = 11) in uint iLightCount;
layout(location = 12) in uint iShadowLights;
layout(location = 13) in uint iExtra;
uniform mat4 uViewProj;
// Three rows of each skinning matrix, every instance's bones one after another from iFirstBone.
uniform samplerBuffer uBones;
uniform vec4 uMaterialLook[16];
uniform vec3 uMaterialAccent[16];
uniform mat4 uShadowMatrix[4];
uniform vec4 uShadowParams[4];
uniform vec3 uShadowLightPos[4];
out vec3 vWorld;
out vec3 vNormal;
out vec4 vShadowCoord0;
out vec4 vShadowCoord1;
flat out vec4 vColor;
flat out uvec4 vLights;
flat out uint vLightCount;
flat out uint vShadowLights;
flat out uint vExtra;
flat out vec2 vShadowLayer;
flat out vec4 vMaterialLook;
flat out vec3 vMaterialAccent;
mat4 bone(uint b) {
    int i = int(iFirstBone + b) * 3;
    return transpose(mat4(texelFetch(uBones, i), texelFetch(uBones, i + 1), texelFetch(uBones, i + 2),
                          vec4(0.0, 0.0, 0.0, 1.0)));
}
vec4 shadowCoord(uint i, vec3 world, vec3 n) {
    float d = distance(uShadowLightPos[i], world);
    return uShadowMatrix[i] * vec4(world + n * (0.01 + uShadowParams[i].z * d), 1.0);
}
void main() {
    mat4 skin = bone(aBones.x) * aWeights.x + bone(aBones.y) * aWeights.y + bone(aBones.z) * aWeights.z +
                bone(aBones.w) * aWeights.w;
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * (skin * vec4(aPosition, 1.0));
    vWorld = world.xyz;
    // Bodies are moved and turned, never stretched: the upper 3x3 turns normals as well.
    vNormal = mat3(model) * (mat3(skin) * aNormal);
    vColor = vec4(iColor.rgb * aColor.rgb, iColor.a);
    vLights = iLights;
    vLightCount = iLightCount;
    vShadowLights = iShadowLights;
    uint m = min(uint(aColor.a + 0.5), 15u);
    vExtra = (iExtra & ~255u) | m;
    vMaterialLook = uMaterialLook[m];
    vMaterialAccent = uMaterialAccent[m];
    vec3 n = normalize(vNormal);
    uint s0 = min(iShadowLights & 255u, 3u), s1 = min((iShadowLights >> 8u) & 255u, 3u);
    vShadowCoord0 = shadowCoord(s0, world.xyz, n);
    vShadowCoord1 = shadowCoord(s1, world.xyz, n);
    vShadowLayer = vec2(uShadowParams[s0].x, uShadowParams[s1].x);
    gl_Position = uViewProj * world;
}
