#version 300 es
precision highp float;

in vec2 vUv;
in vec4 vColor;
in vec3 vHighlight;
in vec3 vShadow;

uniform sampler2D picture;
uniform highp sampler2DShadow shadowMap;
uniform vec3 shadowColor;

out vec4 result;

void main() {
    vec4 texel = texture(picture, vUv, -0.45);
    float inLight = texture(shadowMap, vShadow);
    vec4 color = texel * vColor;
    result = vec4(color.rgb * mix(shadowColor, vec3(1.0), inLight) + vHighlight * texel.a * inLight, color.a);
}
