// The 3D image brought to the window: blurred ambient occlusion and, with FINISH, the finishing
// touch (finish.glsl, compiled before it). With SCALED the image was drawn into the lower left
// part of its target (the render scale, uColorRegion of it) and is stretched over the window with a
// light sharpening, which gives back some of the edges the bilinear stretch softens.
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uColor;
uniform sampler2D uOcclusion;
uniform int uUseOcclusion;
uniform vec2 uOcclusionTexel;
uniform float uStrength;
#if SCALED
uniform vec2 uColorRegion;      // the drawn part of the colour target, in its [0, 1] units
uniform vec2 uColorTexel;       // one texel of the colour target
uniform vec2 uOcclusionRegion;  // the drawn part of the occlusion target
uniform float uSharpen;
#endif
#if SCALED
// Every tap kept half a texel inside the drawn part: beyond it lies what the target held before
// (nothing yet, or a larger earlier frame).
vec2 inColor(vec2 p) { return min(p, uColorRegion - 0.5 * uColorTexel); }
vec2 inOcclusion(vec2 p) { return min(p, uOcclusionRegion - 0.5 * uOcclusionTexel); }
#else
vec2 inOcclusion(vec2 p) { return p; }
#endif
void main() {
#if SCALED
    vec2 uv = inColor(vUv * uColorRegion);
    vec2 occlusionUv = vUv * uOcclusionRegion;
    vec3 c = texture(uColor, uv).rgb;
    // Two bilinear taps half a texel off on the diagonals each average a 2x2 block: together a blur
    // of the 3x3 around, for an unsharp mask at two lookups (a software rasteriser pays per tap).
    vec2 h = 0.5 * uColorTexel;
    vec3 blur = 0.5 * (texture(uColor, inColor(uv + h)).rgb + texture(uColor, max(uv - h, vec2(0.0))).rgb);
    c = max(c + uSharpen * (c - blur), 0.0);
#else
    vec2 occlusionUv = vUv;
    vec3 c = texture(uColor, vUv).rgb;
#endif
    if (uUseOcclusion == 1) {
        // Four bilinear taps average a 4x4 block of the noisy occlusion image.
        vec2 o = uOcclusionTexel;
        float ao = 0.25 * (texture(uOcclusion, inOcclusion(occlusionUv + vec2(-o.x, -o.y))).r + texture(uOcclusion, inOcclusion(occlusionUv + vec2(o.x, -o.y))).r +
                           texture(uOcclusion, inOcclusion(occlusionUv + vec2(-o.x, o.y))).r + texture(uOcclusion, inOcclusion(occlusionUv + vec2(o.x, o.y))).r);
        c *= mix(1.0, ao, uStrength);
    }
#if FINISH
    c = finishImage(c);
#endif
    fragColor = vec4(c, 1.0);
}
