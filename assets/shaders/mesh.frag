#version 300 es
precision highp float;

in vec2 vUv;
in vec4 vColor;
in vec3 vHighlight;

uniform sampler2D picture;

out vec4 result;

void main() {
    vec4 texel = texture(picture, vUv, -0.45);
    result = texel * vColor + vec4(vHighlight * texel.a, 0.0);
}
