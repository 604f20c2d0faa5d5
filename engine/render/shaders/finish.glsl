// The finishing touch on the whole image: a vignette, a cold grade and a light film grain. Few
// instructions and no texture reads, so the software rasteriser hardly notices it.
uniform vec4 uFinish;  // 1 / width, 1 / height of the window, the frame's grain seed
vec3 finishImage(vec3 c) {
    vec2 d = gl_FragCoord.xy * uFinish.xy - 0.5;
    float vignette = 1.0 - 0.6 * smoothstep(0.06, 0.5, dot(d, d));
    float luma = dot(c, vec3(0.2126, 0.7152, 0.0722));
    vec3 cold = mix(vec3(luma), c, 0.75) * vec3(0.9, 1.0, 1.12);
    // Interleaved gradient noise, shifted each frame: no sine, a few multiplies.
    float grain = fract(52.9829189 * fract(dot(gl_FragCoord.xy + uFinish.z, vec2(0.06711056, 0.00583715)))) - 0.5;
    return max(cold * vignette + grain * 0.03, 0.0);
}
