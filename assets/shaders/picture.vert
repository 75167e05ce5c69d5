#version 300 es

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;

uniform mat4 toScreen;

out vec2 vUv;
out vec4 vColor;
flat out float vEdge;

void main() {
    vUv = uv;
    vColor = color;
    vEdge = edge;
    gl_Position = toScreen * vec4(position, 0.0, 1.0);
}
