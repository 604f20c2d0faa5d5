// The shading of every mesh. Compiled after the renderer's limits (MAX_LIGHTS), the variant's
// defines (LOOK, FINISH, SHADOWS), fog.glsl with its FOG_MODE and finish.glsl.
//
// What the look adds (LOOK; the plain pass is the benchmarks' baseline): named materials tiled by
// world position, shadow maps, and the finishing touch when the mesh pass draws straight into the
// window (FINISH). The light loop runs over the mesh's own light list (the renderer picks it per
// mesh), the same for every pixel of a triangle. Shadowed lights are added apart from it, so
// unshadowed lights never pay for shadow lookups.
in vec3 vWorld;
in vec3 vNormal;
flat in vec4 vColor;   // alpha: 1 emissive, below 0.5 the strength of the rim light
flat in uvec4 vLights;
flat in uint vLightCount;
out vec4 fragColor;
uniform vec3 uCameraPos;
uniform vec3 uAmbient;
uniform vec3 uFogColor;
uniform float uInverseBrightness;  // the exponent that lifts dark colours (1: as lit)
uniform vec4 uLightPosRange[MAX_LIGHTS];  // position, 1 / range squared
uniform vec4 uLightColor[MAX_LIGHTS];     // colour * intensity, cos of the inner cone
uniform vec4 uLightSpot[MAX_LIGHTS];      // direction, cos of the outer cone

#if LOOK
flat in uint vShadowLights;
flat in uint vExtra;
#if SHADOWS >= 1
in vec4 vShadowCoord0;
#endif
#if SHADOWS >= 2
in vec4 vShadowCoord1;
#endif
flat in vec2 vShadowLayer;
flat in vec4 vMaterialLook;
flat in vec3 vMaterialAccent;
uniform sampler2DArray uMaterials;
// The one array of maps through two samplers: for a mesh's first shadowed light (the flashlight
// wherever it reaches, being the nearest) and for its second, which may be left hard-edged.
uniform sampler2DArrayShadow uShadowMaps;
uniform sampler2DArrayShadow uOtherShadowMaps;
uniform vec3 uShadowTaps;  // taps (1 or 4), the offset between taps in the map's [0, 1] units
// Hardware-compared lookups: filtered, each blends the comparisons of a 2x2 block, so one tap
// softens the edge over a texel and four over about two (the best quality level); unfiltered,
// one tap gives a hard edge. Each tap costs a software rasteriser dearly, a filtered one most.
float shadowAt(sampler2DArrayShadow maps, vec4 p, float layer) {
    vec3 q = p.xyz / max(p.w, 1e-4);
    float d = uShadowTaps.y;
    int taps = int(uShadowTaps.x);
    float lit = 0.0;
    for (int t = 0; t < taps; ++t) {
        vec2 o = taps == 1 ? vec2(0.0) : vec2((t & 1) == 0 ? -d : d, (t & 2) == 0 ? -d : d);
        lit += texture(maps, vec4(q.xy + o, layer, q.z));
    }
    return p.w > 0.0 ? lit / float(taps) : 1.0;
}
#endif

void addLight(uint i, vec3 n, vec3 v, float shine, uint shadowed, inout vec3 diffuse, inout vec3 highlight) {
    vec3 toLight = uLightPosRange[i].xyz - vWorld;
    float d2 = dot(toLight, toLight);
    float x2 = min(d2 * uLightPosRange[i].w, 1.0);
    vec3 l = toLight * inversesqrt(max(d2, 1e-8));
    float ndl = dot(n, l);
    // Point lights carry a cone that admits every direction.
    float falloff = (1.0 - x2) * (1.0 - x2) *
                    smoothstep(uLightSpot[i].w, uLightColor[i].w, dot(-l, uLightSpot[i].xyz));
    // Lit here: in range, inside the cone and facing the light. Both llvmpipe and a GPU skip the
    // branch for a block of pixels that all fail it (llvmpipe does not skip a loop's first turn,
    // nor what follows a return), which spares most of the screen the highlight and the lookup.
    if (falloff > 0.0 && ndl > 0.0) {
#if LOOK && SHADOWS >= 1
        if (shadowed != 0u) {
#if SHADOWS >= 2
            // `shadowed` is a constant where addLight is called: one side of the choice is compiled.
            falloff *= shadowed == 1u ? shadowAt(uShadowMaps, vShadowCoord0, vShadowLayer.x)
                                      : shadowAt(uOtherShadowMaps, vShadowCoord1, vShadowLayer.y);
#else
            falloff *= shadowAt(uShadowMaps, vShadowCoord0, vShadowLayer.x);
#endif
        }
#endif
        vec3 radiance = uLightColor[i].rgb * falloff;
        diffuse += radiance * ndl;
        // x^32 by squaring: pow costs an exp and a log per light on a software rasteriser.
        float s = max(dot(n, normalize(l + v)), 0.0);
        s *= s; s *= s; s *= s; s *= s; s *= s;
        highlight += radiance * (shine * s);
    }
}
void main() {
    vec3 base = vColor.rgb;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float shine = 0.25;
#if LOOK
    // The texture lies on the two world axes across the face's main direction, so a box of any
    // size shows the same grain per metre.
    float m = float(vExtra & 255u);
    vec3 an = abs(n);
    float px = step(an.y, an.x) * step(an.z, an.x);
    float py = (1.0 - px) * step(an.z, an.y);
    vec3 tu = vec3(1.0 - px, 0.0, px);
    vec3 tv = vec3(0.0, 1.0 - py, py);
    vec2 uv = vec2(dot(vWorld, tu), dot(vWorld, tv)) * vMaterialLook.x;
    vec4 t = texture(uMaterials, vec3(uv, m));
    base *= mix(vec3(1.0), vMaterialAccent, t.a) * (t.r * 1.9922);
    vec2 slope = (t.gb - 0.50196) * (2.0 * vMaterialLook.y);
    n = normalize(n - tu * slope.x - tv * slope.y);
    shine = vMaterialLook.z;
#endif
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 diffuse = uAmbient;
    vec3 highlight = vec3(0.0);
    for (uint k = 0u; k < vLightCount; ++k)
        addLight((vLights[k >> 2u] >> ((k & 3u) * 8u)) & 255u, n, v, shine, 0u, diffuse, highlight);
    // The shadowed lights without a loop: each pass is drawn with exactly its meshes' number of
    // them, and a loop would run its first turn for every pixel, needed or not.
#if LOOK && SHADOWS >= 1
    addLight(vShadowLights & 255u, n, v, shine, 1u, diffuse, highlight);
#endif
#if LOOK && SHADOWS >= 2
    addLight((vShadowLights >> 8u) & 255u, n, v, shine, 2u, diffuse, highlight);
#endif
    // A faint light on the edges facing away from the view, so a dark shape reads against the dark.
    float edge = 1.0 - max(dot(n, v), 0.0);
    edge *= edge;
    edge *= edge;
    vec3 rim = vec3(0.55, 0.62, 0.75) * (vColor.a * edge);
    vec3 color = vColor.a < 0.5 ? base * diffuse + highlight + rim : vColor.rgb;
    float fog = fogAmount(distance(uCameraPos, vWorld));
    color = pow(max(mix(color, uFogColor, fog), vec3(0.0)), vec3(uInverseBrightness));
#if FINISH
    color = finishImage(color);
#endif
    fragColor = vec4(color, 1.0);
}
