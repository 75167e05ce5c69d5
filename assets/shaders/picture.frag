#version 300 es
precision highp float;

in vec2 vUv;
in vec4 vColor;
flat in float vEdge; // how grey the picture is

uniform sampler2D picture;

out vec4 result;

void main() {
    // The bias takes the sharper of the two nearest mip levels.
    vec4 color = texture(picture, vUv, -0.45) * vColor;
    vec3 drained = vec3(0.74, 0.71, 0.86) * dot(color.rgb, vec3(0.3, 0.55, 0.15));
    result = vec4(mix(color.rgb, drained, vEdge), color.a);
}
