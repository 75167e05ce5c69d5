#pragma once

#include "engine/core/math.h"

#include <memory>
#include <vector>

namespace brinkfall {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv; ///< (0, 0) is the picture's top left.
    Color color = white;
};

/// Triangles that face the side from which they wind anticlockwise. The edits return the mesh, so that they chain:
///
///     const SharedMesh post = share(cylinder(0.1f, 1).tint(brass).add(sphere(0.2f).move({0, 0.5f, 0})));
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// A simpler shape that casts the shadow in its place, for meshes that are drawn by the hundred.
    std::shared_ptr<const Mesh> shadowShape;

    Mesh& move(Vec3 offset);
    Mesh& turn(Vec3 eulerDegrees);
    /// A negative factor mirrors the mesh and keeps it facing outward.
    Mesh& scale(Vec3 factors);
    /// Multiplies the vertex colours.
    Mesh& tint(Color color);
    /// Multiplies the vertex colours by a gradient from one point to another.
    Mesh& shade(Vec3 from, Color fromColor, Vec3 to, Color toColor);
    /// Lays the picture over the mesh as seen from +z; `area` is its lowest and highest x and y.
    Mesh& mapFront(Rect area);
    /// Squeezes the texture coordinates into a part of the picture.
    Mesh& mapInto(Rect part);
    Mesh& add(const Mesh& other);
};

/// Nodes that share a mesh and a picture are drawn in one call, so build each mesh once.
using SharedMesh = std::shared_ptr<const Mesh>;

inline SharedMesh share(Mesh mesh) {
    return std::make_shared<const Mesh>(std::move(mesh));
}

} // namespace brinkfall
