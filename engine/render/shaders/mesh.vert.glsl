#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
// The same as the depth pass's, which the shading pass matches with an equal-or-nearer test.
invariant gl_Position;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec3 iNormal0;
layout(location = 7) in vec3 iNormal1;
layout(location = 8) in vec3 iNormal2;
layout(location = 9) in vec4 iColor;
layout(location = 10) in uvec4 iLights;     // indices of the lights that reach it, four a word
layout(location = 11) in uint iLightCount;
layout(location = 12) in uint iShadowLights;  // shadowed lights that reach it, a byte each
layout(location = 13) in uint iExtra;         // material, and the number of shadowed lights << 8
uniform mat4 uViewProj;
// The look's per-mesh and per-vertex work, done here so that no pixel indexes a uniform array by
// a per-mesh number (a software rasteriser gathers such a read lane by lane).
uniform vec4 uMaterialLook[16];    // tiles per metre, relief, shine
uniform vec3 uMaterialAccent[16];
uniform mat4 uShadowMatrix[4];     // world to the shadow map's [0, 1] cube, per shadowed light
uniform vec4 uShadowParams[4];     // layer, -, normal offset per metre from the light
uniform vec3 uShadowLightPos[4];
out vec3 vWorld;
out vec3 vNormal;
out vec4 vShadowCoord0;  // in the maps of the mesh's first two shadowed lights
out vec4 vShadowCoord1;
flat out vec4 vColor;
flat out uvec4 vLights;
flat out uint vLightCount;
flat out uint vShadowLights;
flat out uint vExtra;
flat out vec2 vShadowLayer;
flat out vec4 vMaterialLook;
flat out vec3 vMaterialAccent;
// Pushed out along the normal by about a map texel where it stands, so a lit face does not
// shadow itself.
vec4 shadowCoord(uint i, vec3 world, vec3 n) {
    float d = distance(uShadowLightPos[i], world);
    return uShadowMatrix[i] * vec4(world + n * (0.01 + uShadowParams[i].z * d), 1.0);
}
void main() {
    vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
    vColor = iColor;
    vLights = iLights;
    vLightCount = iLightCount;
    vShadowLights = iShadowLights;
    vExtra = iExtra;
    uint m = min(iExtra & 255u, 15u);
    vMaterialLook = uMaterialLook[m];
    vMaterialAccent = uMaterialAccent[m];
    vec3 n = normalize(vNormal);
    uint s0 = min(iShadowLights & 255u, 3u), s1 = min((iShadowLights >> 8u) & 255u, 3u);
    vShadowCoord0 = shadowCoord(s0, world.xyz, n);
    vShadowCoord1 = shadowCoord(s1, world.xyz, n);
    vShadowLayer = vec2(uShadowParams[s0].x, uShadowParams[s1].x);
    gl_Position = uViewProj * world;
}
