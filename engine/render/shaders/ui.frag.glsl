#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
flat in vec2 vStyle;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() {
    vec4 c = vColor;
    if (vStyle.x > 0.5 && vStyle.x < 1.5) {
        c.a *= texture(uTexture, vUv).r;
    } else if (vStyle.x > 1.5) {
        float r = vStyle.y;
        vec2 q = abs(vShape.xy) - (vShape.zw - vec2(r));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    fragColor = c;
}
