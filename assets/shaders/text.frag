#version 300 es
precision highp float;

in vec2 vUv;
in vec4 vColor;
flat in float vEdge;

uniform sampler2D picture;
uniform float fieldSlope; // how much the distance field changes across the whole atlas

out vec4 result;

void main() {
    float changePerPixel = length(vec4(dFdx(vUv), dFdy(vUv))) * 0.7071 * fieldSlope;
    result = vColor * clamp((texture(picture, vUv).r - vEdge) / changePerPixel + 0.5, 0.0, 1.0);
}
