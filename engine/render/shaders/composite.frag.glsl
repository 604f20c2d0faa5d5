// The 3D image brought to the window: blurred ambient occlusion and, with FINISH, the finishing
// touch (finish.glsl, compiled before it).
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uColor;
uniform sampler2D uOcclusion;
uniform int uUseOcclusion;
uniform vec2 uOcclusionTexel;
uniform float uStrength;
void main() {
    vec3 c = texture(uColor, vUv).rgb;
    if (uUseOcclusion == 1) {
        // Four bilinear taps average a 4x4 block of the noisy occlusion image.
        vec2 o = uOcclusionTexel;
        float ao = 0.25 * (texture(uOcclusion, vUv + vec2(-o.x, -o.y)).r + texture(uOcclusion, vUv + vec2(o.x, -o.y)).r +
                           texture(uOcclusion, vUv + vec2(-o.x, o.y)).r + texture(uOcclusion, vUv + vec2(o.x, o.y)).r);
        c *= mix(1.0, ao, uStrength);
    }
#if FINISH
    c = finishImage(c);
#endif
    fragColor = vec4(c, 1.0);
}
