/*
 * Edits vertices and indices in place. Each edit works on what the earlier ones left, so parts
 * added before a turn or tint get it too, and those added after do not. The shadow shape is left
 * alone throughout.
 */
#include "engine/scene/mesh.h"

#include <algorithm>

namespace brinkfall {

Mesh& Mesh::move(Vec3 offset) {
    for (Vertex& vertex : vertices)
        vertex.position += offset;
    return *this;
}

Mesh& Mesh::turn(Vec3 eulerDegrees) {
    const Quat rotation = fromEuler(eulerDegrees);
    for (Vertex& vertex : vertices) {
        vertex.position = rotation * vertex.position;
        vertex.normal = rotation * vertex.normal;
    }
    return *this;
}

Mesh& Mesh::scale(Vec3 factors) {
    for (Vertex& vertex : vertices) {
        vertex.position *= factors;
        // Dividing keeps normals perpendicular to a stretched surface, so no factor may be zero.
        vertex.normal = glm::normalize(vertex.normal / factors);
    }
    // An odd number of negative factors flips the winding; reversing the whole list turns each
    // triangle back.
    if (factors.x * factors.y * factors.z < 0)
        std::ranges::reverse(indices);
    return *this;
}

Mesh& Mesh::tint(Color color) {
    for (Vertex& vertex : vertices)
        vertex.color *= color;
    return *this;
}

Mesh& Mesh::shade(Vec3 from, Color fromColor, Vec3 to, Color toColor) {
    const Vec3 along = to - from;
    for (Vertex& vertex : vertices) {
        // The share along the line: from y 0 to y 2, a vertex at 0.5 gets 0.25. The two points
        // must differ.
        const float share = glm::dot(vertex.position - from, along) / glm::dot(along, along);
        vertex.color *= glm::mix(fromColor, toColor, std::clamp(share, 0.f, 1.f));
    }
    return *this;
}

Mesh& Mesh::mapFront(Rect area) {
    for (Vertex& vertex : vertices) {
        const Vec2 share = (Vec2(vertex.position) - area.min) / area.size();
        vertex.uv = {share.x, 1 - share.y};
    }
    return *this;
}

Mesh& Mesh::mapInto(Rect part) {
    for (Vertex& vertex : vertices)
        vertex.uv = part.min + vertex.uv * part.size();
    return *this;
}

Mesh& Mesh::add(const Mesh& other) {
    // Counted before the insert: after 4 vertices, the other mesh's index 0 becomes 4.
    const auto first = std::uint32_t(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices)
        indices.push_back(first + index);
    return *this;
}

} // namespace brinkfall
