#version 300 es

// All lighting is done here, for each vertex, which keeps the game smooth on a software renderer.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 toWorld; // by rows
layout(location = 7) in vec4 tint;
layout(location = 8) in vec4 finish;    // glow, highlight, metal, opacity
layout(location = 9) in vec2 uvOffset;

uniform mat4 toScreen;
uniform mat4 toShadowMap;
uniform vec3 eye;
uniform vec3 towardLight;
uniform vec3 light;
uniform vec3 sky;
uniform vec3 ground;

out vec2 vUv;
out vec4 vColor;
out vec3 vHighlight;
out vec3 vShadow;

void main() {
    vec3 point = vec4(position, 1.0) * toWorld;
    vec3 facing = normalize(vec4(normal, 0.0) * toWorld);
    vec3 mirrored = reflect(normalize(point - eye), facing);
    vec4 base = color * tint;

    vec3 lit = mix(ground, sky, facing.y * 0.5 + 0.5) + light * max(dot(facing, towardLight), 0.0);
    // Metal mirrors the arcade's rows of lamps as soft bands.
    float bands = sin(dot(mirrored, vec3(3.2, 4.5, -2.0)) + 0.6);
    lit *= 1.0 + finish.z * 0.17 * bands;

    float gleam = max(dot(mirrored, towardLight), 0.0);
    gleam *= gleam;
    gleam *= gleam;
    gleam = gleam * gleam * finish.y + finish.z * 0.5 * max(bands - 0.7, 0.0);

    vUv = uv + uvOffset;
    vColor = vec4(base.rgb * mix(lit, vec3(1.0), finish.x), finish.w) * base.a;
    vHighlight = vec3(1.0, 0.95, 0.82) * gleam * (1.0 - finish.x) * base.a;
    vShadow = (toShadowMap * vec4(point + facing * 0.012, 1.0)).xyz * 0.5 + vec3(0.5, 0.5, 0.499);
    gl_Position = toScreen * vec4(point, 1.0);
}
