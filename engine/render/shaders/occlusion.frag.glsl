// Ambient occlusion from the depth buffer, at the quality level's sample count. Compiled after the
// renderer's limits (MAX_AO_SAMPLES) and fog.glsl with its FOG_MODE.
in vec2 vUv;
out float occlusion;
uniform sampler2D uDepth;
// From the projection matrix: x and y scale, and the two depth terms (m22, m23).
uniform vec4 uProjection;
uniform ivec2 uDepthSize;
uniform int uSamples;
uniform float uRadius;
uniform vec3 uKernel[MAX_AO_SAMPLES];
// Inverse of a symmetric perspective projection, without a matrix per sample. Positions come
// from texel centres: a depth fetched at one place and placed at another makes false slopes.
float viewZAt(ivec2 texel) {
    float ndcZ = texelFetch(uDepth, clamp(texel, ivec2(0), uDepthSize - 1), 0).r * 2.0 - 1.0;
    return -uProjection.w / (ndcZ + uProjection.z);
}
vec3 viewPositionAt(ivec2 texel) {
    float z = viewZAt(texel);
    vec2 uv = (vec2(texel) + 0.5) / vec2(uDepthSize);
    return vec3((uv * 2.0 - 1.0) * -z / uProjection.xy, z);
}
void main() {
    ivec2 centre = ivec2(vUv * vec2(uDepthSize));
    if (texelFetch(uDepth, centre, 0).r >= 1.0) { occlusion = 1.0; return; }
    vec3 p = viewPositionAt(centre);
    // Normal from the neighbour on the nearer side, so silhouettes do not smear.
    vec3 right = viewPositionAt(centre + ivec2(1, 0)) - p;
    vec3 left = p - viewPositionAt(centre - ivec2(1, 0));
    vec3 up = viewPositionAt(centre + ivec2(0, 1)) - p;
    vec3 down = p - viewPositionAt(centre - ivec2(0, 1));
    vec3 dx = abs(right.z) < abs(left.z) ? right : left;
    vec3 dy = abs(up.z) < abs(down.z) ? up : down;
    vec3 n = normalize(cross(dx, dy));
    if (dot(n, -p) < 0.0) n = -n;
    // Interleaved gradient noise turns the kernel per pixel; the composite blur hides the pattern.
    float angle = 6.2831853 * fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    vec3 r = vec3(cos(angle), sin(angle), 0.0);
    vec3 t = normalize(abs(dot(r, n)) > 0.99 ? vec3(0.0, 0.0, 1.0) - n * n.z : r - n * dot(r, n));
    mat3 tbn = mat3(t, cross(n, t), n);
    float occluded = 0.0;
    for (int i = 0; i < uSamples; ++i) {
        vec3 s = p + tbn * uKernel[i] * uRadius;
        vec2 uv = uProjection.xy * s.xy / -s.z * 0.5 + 0.5;
        if (uv.x < 0.0 || uv.x > 1.0 || uv.y < 0.0 || uv.y > 1.0) continue;
        float sceneZ = viewZAt(ivec2(uv * vec2(uDepthSize)));
        float inRange = smoothstep(0.0, 1.0, uRadius / max(abs(p.z - sceneZ), 1e-4));
        occluded += (sceneZ >= s.z + 0.03 ? 1.0 : 0.0) * inRange;
    }
    float ao = 1.0 - occluded / float(max(uSamples, 1));
    occlusion = mix(ao, 1.0, fogAmount(length(p)));
}
