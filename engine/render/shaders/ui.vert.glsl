#version 330 core
// UI quads in screen pixels, y down.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;  // offset from the rect centre, half size
layout(location = 4) in vec2 aStyle;  // mode (0 solid, 1 text, 2 rounded), corner radius
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
flat out vec2 vStyle;
void main() {
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    vStyle = aStyle;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
