#pragma once

#include "engine/scene/mesh.h"

// Meshes to build models from. All are centred on the origin. Corners sharper than 50 degrees stay sharp; gentler
// ones are shaded smooth.
namespace brinkfall {

/// Faces +z and shows the whole picture.
Mesh quad(Vec2 size);
/// Any four corners: top left, top right, bottom right and bottom left, as seen from the front.
Mesh quad(Vec3 topLeft, Vec3 topRight, Vec3 bottomRight, Vec3 bottomLeft);
/// Faces +z; the picture's square is laid around it.
Mesh disc(float radius, int sides = 32);
/// Each face shows the whole picture.
Mesh box(Vec3 size);
Mesh roundedBox(Vec3 size, float radius, int steps = 2);

/// Turns a profile of (radius, y) points about the y axis. The profile runs from the bottom to the top along the
/// outside. The picture wraps once around, its middle toward +z.
Mesh lathe(const std::vector<Vec2>& profile, int sides = 20);
/// Stands along y.
Mesh cylinder(float radius, float height, int sides = 16);
Mesh sphere(float radius, int sides = 12);
/// Lies around the y axis.
Mesh torus(float radius, float thickness, int sides = 24, int tubeSides = 8);
/// A round bar along a path.
Mesh tube(const std::vector<Vec3>& path, float radius, int sides = 8, bool closed = false);

/// Gives an anticlockwise outline in x and y a depth along z, with a bevel on the front edge. The picture is laid over
/// the outline's bounds.
Mesh extrusion(const std::vector<Vec2>& outline, float depth, float bevel = 0);
/// An outline for extrusion().
std::vector<Vec2> roundedRectangle(Vec2 size, float radius, int steps = 5);

} // namespace brinkfall
