#version 330 core
// Depth only for skinned meshes: the shadow maps and the depth pass (see skinned.vert.glsl).
layout(location = 0) in vec3 aPosition;
layout(location = 7) in uvec4 aBones;
layout(location = 8) in vec4 aWeights;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 14) in uint iFirstBone;
invariant gl_Position;
uniform mat4 uViewProj;
uniform samplerBuffer uBones;
mat4 bone(uint b) {
    int i = int(iFirstBone + b) * 3;
    return transpose(mat4(texelFetch(uBones, i), texelFetch(uBones, i + 1), texelFetch(uBones, i + 2),
                          vec4(0.0, 0.0, 0.0, 1.0)));
}
void main() {
    mat4 skin = bone(aBones.x) * aWeights.x + bone(aBones.y) * aWeights.y + bone(aBones.z) * aWeights.z +
                bone(aBones.w) * aWeights.w;
    gl_Position = uViewProj * (mat4(iModel0, iModel1, iModel2, iModel3) * (skin * vec4(aPosition, 1.0)));
}
