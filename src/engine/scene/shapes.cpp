/*
 * Builds meshes as grids of vertices or as flat polygons. The faces of roundedBox(), the walls of
 * extrusion(), lathe() and tube() each give sheet() a function that computes a vertex from its
 * column and row. For lathe() and extrusion(), shadeLine() first decides which points need two
 * normals. Discs, cylinders and spheres are lathes, and a torus is a closed tube.
 */
#include "engine/scene/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brinkfall {
namespace {

// The dot product of two unit normals is the cosine of the angle between them, so a value above
// this means a turn of less than 50 degrees.
const float smoothCorner = std::cos(glm::radians(50.f));

Vec2 onCircle(float turns) {
    return {std::cos(turns * 2 * pi), std::sin(turns * 2 * pi)};
}

/// The normal on the right of someone who walks from one point to the next.
Vec2 outward(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Walking up, (0, 1), gives (1, 0). Two equal points have no direction and normalizing zero
    // gives no usable result, so they get (1, 0) as well.
    return along == Vec2(0) ? Vec2(1, 0) : glm::normalize(Vec2(along.y, -along.x));
}

float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A point of a line with the normal to shade it by. A sharp corner has two of these, one for each side.
struct Shaded {
    size_t index;
    Vec2 normal;
};

std::vector<Shaded> shadeLine(const std::vector<Vec2>& line, bool closed) {
    const size_t count = line.size();
    std::vector<Shaded> points;
    for (size_t i = 0; i < count; ++i) {
        const bool first = i == 0 && !closed;
        const bool last = i == count - 1 && !closed;
        const Vec2 before = outward(line[(i + count - 1) % count], line[i]);
        const Vec2 after = outward(line[i], line[(i + 1) % count]);
        // An end of an open line has one real neighbour; the normal that wraps around to the other
        // end is dropped.
        if (first || last) {
            points.push_back({i, first ? after : before});
        } else if (glm::dot(before, after) > smoothCorner) {
            points.push_back({i, glm::normalize(before + after)});
        } else {
            points.push_back({i, before});
            points.push_back({i, after});
        }
    }
    // Repeats the first entry so that a sheet built on the line closes. At a sharp corner that is
    // the `before` normal, which belongs to the closing edge. A square gives 4 * 2 + 1 = 9
    // entries.
    if (closed)
        points.push_back(points.front());
    return points;
}

/// A sheet of vertices, of which `vertexAt(column, row)` gives each. Seen from the front, columns run to the right and
/// rows run up. Triangles without area are left out.
template <class VertexAt>
Mesh sheet(int columns, int rows, VertexAt vertexAt) {
    // Vertices are made strictly row by row. tube() relies on this, as it carries a direction from
    // one call to the next.
    Mesh mesh;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            mesh.vertices.push_back(vertexAt(column, row));

    const auto addTriangle = [&mesh](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vec3 corner = mesh.vertices[a].position;
        // The length is twice the triangle's area. It is zero where a row shrinks to a point, as
        // at a sphere's pole, and between the two coinciding rows of a sharp corner.
        if (glm::length(glm::cross(mesh.vertices[b].position - corner, mesh.vertices[c].position - corner)) > 1e-8f)
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = row * columns + column;
            // With 3 columns, the cell at column 1 of row 0 gives 1, 2, 5 and 1, 5, 4, both
            // anticlockwise from the front.
            addTriangle(corner, corner + 1, corner + columns + 1);
            addTriangle(corner, corner + columns + 1, corner + columns);
        }
    }
    return mesh;
}

/// An anticlockwise polygon that faces +z, cut into triangles by clipping its ears one at a time.
Mesh polygon(const std::vector<Vec2>& outline) {
    Mesh mesh;
    for (const Vec2 point : outline)
        mesh.vertices.push_back({Vec3(point, 0), {0, 0, 1}, {}});

    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    // `misses` counts the failed tries since the last cut. Once it reaches the number of points
    // left, no ear can be found and the loop ends, even for an outline that crosses itself.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const size_t tip = (at + 1) % left.size();
        const std::uint32_t ear[] = {left[at], left[tip], left[(at + 2) % left.size()]};
        const Vec2 a = outline[ear[0]];
        const Vec2 b = outline[ear[1]];
        const Vec2 c = outline[ear[2]];
        const auto liesInEar = [&](std::uint32_t index) {
            const Vec2 p = outline[index];
            // The strict tests on the two sides at the tip leave out the ear's own corners, so
            // `left` can be searched whole. A point on the cut from c to a does count as inside.
            return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) >= 0;
        };
        // A negative cross product is a corner that bends inward, which is no ear. Zero, a tip on
        // a straight line, passes and is cut off with a triangle that has no area.
        if (cross(b - a, c - b) >= 0 && std::ranges::none_of(left, liesInEar)) {
            mesh.indices.insert(mesh.indices.end(), std::begin(ear), std::end(ear));
            left.erase(left.begin() + std::ptrdiff_t(tip));
            misses = 0;
        } else {
            ++misses;
        }
        ++at;
    }
    return mesh;
}

std::vector<Vec2> inset(const std::vector<Vec2>& outline, float distance) {
    std::vector<Vec2> inner;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = outward(outline[(i + count - 1) % count], outline[i]);
        const Vec2 after = outward(outline[i], outline[(i + 1) % count]);
        // Dividing by 1 plus the dot product moves both edges in by `distance`. At a square corner
        // with normals (1, 0) and (0, 1), a distance of 2 moves the point by (2, 2). The floor of
        // 0.3 limits how far a very sharp corner can move.
        inner.push_back(outline[i] - (before + after) * distance / std::max(0.3f, 1 + glm::dot(before, after)));
    }
    return inner;
}

/// Six faces, from one that faces +z. `face` is given the size of the box as that face sees it.
template <class Face>
Mesh sixFaces(Vec3 size, Face face) {
    // Width, height and depth as the turned face sees them: a box of 2 by 3 by 4 has sides of {4,
    // 3, 2} and lids of {2, 4, 3}.
    const Vec3 side{size.z, size.y, size.x};
    const Vec3 lid{size.x, size.z, size.y};
    Mesh mesh = face(size);
    mesh.add(face(size).turn({0, 180, 0}));
    mesh.add(face(side).turn({0, 90, 0})).add(face(side).turn({0, -90, 0}));
    return mesh.add(face(lid).turn({-90, 0, 0})).add(face(lid).turn({90, 0, 0}));
}

} // namespace

Mesh quad(Vec2 size) {
    const Vec2 half = size / 2.f;
    return quad({-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0});
}

Mesh quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft) {
    // The diagonals give one normal for the whole quad even if its corners are not in one plane or
    // two neighbouring ones coincide.
    const Vec3 normal = glm::normalize(glm::cross(topRight - bottomLeft, topLeft - bottomRight));
    return {{{topLeft, normal, {0, 0}},
             {topRight, normal, {1, 0}},
             {bottomRight, normal, {1, 1}},
             {bottomLeft, normal, {0, 1}}},
            {3, 2, 1, 3, 1, 0}};
}

Mesh disc(float radius, int sides) {
    // Running from the rim to the centre makes the profile's right-hand normal point up; the turn
    // then brings it to +z.
    return lathe({{radius, 0}, {0, 0}}, sides).turn({90, 0, 0}).mapFront({Vec2(-radius), Vec2(radius)});
}

Mesh box(Vec3 size) {
    return sixFaces(size, [](Vec3 seen) { return Mesh(quad(Vec2(seen)).move({0, 0, seen.z / 2})); });
}

Mesh roundedBox(Vec3 size, float radius, int steps) {
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    // Half of the rounding, rounded up, so 3 steps give the same mesh as 4.
    const int perEdge = (steps + 1) / 2;
    // Each face carries half of the rounding of its edges: points of a sharp box, drawn in toward a smaller core.
    return sixFaces(size, [=](Vec3 seen) {
        const Vec3 core = seen / 2.f - radius;
        const int count = 2 * (perEdge + 1);
        const auto side = [=](int i) { return i <= perEdge ? -1.f : 1.f; };
        // With 2 steps the four columns lean -1, 0, 0 and 1. The middle two bound the flat part,
        // and the outer two tilt by 45 degrees to meet the neighbouring face halfway around the
        // edge.
        const auto lean = [=](int i) { return float(i <= perEdge ? i - perEdge : i - perEdge - 1) / float(perEdge); };
        return Mesh(sheet(count, count, [&](int column, int row) {
                        const Vec3 normal = glm::normalize(Vec3(lean(column), lean(row), 1));
                        return Vertex{core * Vec3(side(column), side(row), 1) + normal * radius, normal, {}};
                    }).mapFront(Rect::around({0, 0}, Vec2(seen))));
    });
}

Mesh lathe(const std::vector<Vec2>& profile, int sides) {
    const std::vector<Shaded> rings = shadeLine(profile, false);
    const auto [low, high] = std::ranges::minmax(profile, {}, [](Vec2 point) { return point.y; });
    const float top = high.y;
    // A flat profile, such as the one from disc(), has no height; the floor avoids dividing by
    // zero.
    const float height = std::max(high.y - low.y, 1e-6f);
    return sheet(sides + 1, int(rings.size()), [&](int column, int row) {
        const float around = float(column) / float(sides);
        // The remainder puts the last column exactly on the first, while `around` goes on to 1, so
        // the picture ends cleanly at the seam. Taking off half a turn puts the seam at the back
        // and the middle column at +z.
        const Vec2 circle = onCircle(float(column % sides) / float(sides) - 0.5f);
        const auto swing = [circle](Vec2 v) { return Vec3(v.x * circle.y, v.y, v.x * circle.x); };
        const Vec2 point = profile[rings[row].index];
        return Vertex{swing(point), swing(rings[row].normal), {around, (top - point.y) / height}};
    });
}

Mesh cylinder(float radius, float height, int sides) {
    return lathe({{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}}, sides);
}

Mesh sphere(float radius, int sides) {
    const int rings = std::max(4, sides / 2);
    std::vector<Vec2> profile;
    // The angle runs from -0.25 to 0.25 turns, from the bottom pole to the top. The cosine there
    // can round to just below zero, and the maximum keeps the radius from turning negative.
    for (int i = 0; i <= rings; ++i)
        profile.push_back(glm::max(onCircle(float(i) / float(rings) / 2 - 0.25f), Vec2(0, -1)) * radius);
    Mesh mesh = lathe(profile, sides);
    // The exact normal of a sphere; lathe() would give each pole the slant of the profile's edge
    // beside it.
    for (Vertex& vertex : mesh.vertices)
        vertex.normal = vertex.position / radius;
    return mesh;
}

Mesh torus(float radius, float thickness, int sides, int tubeSides) {
    std::vector<Vec3> ring;
    for (int i = 0; i < sides; ++i) {
        const Vec2 point = onCircle(float(i) / float(sides)) * radius;
        ring.emplace_back(point.x, 0, point.y);
    }
    // `thickness` is the full width of the bar, but tube() takes a radius.
    return tube(ring, thickness / 2, tubeSides, true);
}

Mesh tube(const std::vector<Vec3>& path, float radius, int sides, bool closed) {
    const int count = int(path.size());
    const auto point = [&](int i) { return path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    const auto unit = [](Vec3 v) { return v == Vec3(0) ? v : glm::normalize(v); };
    // Only a starting direction. Each ring strips the part that runs along the path, so the path
    // must not set out parallel to it, or nothing would be left to normalize.
    Vec3 across{0.31f, 0.53f, 0.79f};
    return sheet(sides + 1, closed ? count + 1 : count, [&](int column, int row) {
        // Averages the directions into and out of the point. At an end of an open path the clamped
        // neighbour is the point itself, and unit() leaves that zero alone, so the other direction
        // decides.
        const Vec3 along = unit(unit(point(row) - point(row - 1)) + unit(point(row + 1) - point(row)));
        // Carrying one ring's direction over to the next keeps the tube from twisting.
        across = glm::normalize(across - along * glm::dot(across, along));
        const Vec2 circle = onCircle(float(column) / float(sides));
        const Vec3 normal = across * circle.x + glm::cross(along, across) * circle.y;
        return Vertex{point(row) + normal * radius, normal, {float(column) / float(sides), float(row) / float(count)}};
    });
}

Mesh extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
    const std::vector<Shaded> edge = shadeLine(outline, true);
    const std::vector<Vec2> face = inset(outline, bevel);
    // The rows are the back edge, the start of the bevel and the rim of the front face. A depth of
    // 2 with a bevel of 0.5 puts them at z -1, 0.5 and 1. With no bevel the last two coincide and
    // sheet() drops the triangles between them.
    Mesh mesh = sheet(int(edge.size()), 3, [&](int column, int row) {
        const auto [index, normal] = edge[column];
        if (row == 2)
            return Vertex{Vec3(face[index], depth / 2), glm::normalize(Vec3(normal * 0.3f, 1)), {}};
        return Vertex{Vec3(outline[index], row == 0 ? -depth / 2 : depth / 2 - bevel), Vec3(normal, 0), {}};
    });
    // The back is placed at the front first and then mirrored in z, which lands it at -depth / 2.
    mesh.add(polygon(face).move({0, 0, depth / 2})).add(polygon(outline).move({0, 0, depth / 2}).scale({1, 1, -1}));

    // Starts from a point of the outline, which must not be empty, so that the origin is not
    // counted in when the outline lies away from it.
    Rect bounds{outline.front(), outline.front()};
    for (const Vec2 point : outline)
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return mesh.mapFront(bounds);
}

std::vector<Vec2> roundedRectangle(Vec2 size, float radius, int steps) {
    // Anticlockwise from the top right, each corner covering the quarter turn that starts at
    // corner / 4. With 5 steps that makes 4 * 6 = 24 points.
    constexpr Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // A hair under half, so that the points of two corners never coincide.
    radius = std::min(radius, 0.499f * std::min(size.x, size.y));
    std::vector<Vec2> outline;
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= steps; ++step)
            outline.push_back(corners[corner] * (size / 2.f - radius) +
                              onCircle((float(corner) + float(step) / float(steps)) / 4) * radius);
    return outline;
}

} // namespace brinkfall
