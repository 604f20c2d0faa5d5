// Fog shared by the mesh and occlusion passes, its mode compiled in (FOG_MODE 0 to 3): a software
// rasteriser pays for every branch of an if whether taken or not. Params: start, end, density.
uniform vec3 uFogParams;
float fogAmount(float d) {
#if FOG_MODE == 1
    return clamp((d - uFogParams.x) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
#elif FOG_MODE == 2
    return 1.0 - exp(-uFogParams.z * d);
#elif FOG_MODE == 3
    float f = uFogParams.z * d;
    return 1.0 - exp(-f * f);
#else
    return 0.0;
#endif
}
