#pragma once

namespace brinkfall {

class Camera;

enum class CameraRole { machine, spinner, plinko, challengerComplete };

/// The lens, in degrees, for a screen whose height is `ratio` times its width.
float lensFor(CameraRole role, float ratio);

/// What a camera's 9:16 field of view is multiplied by on a screen whose height is `ratio` times its width: a wider
/// screen keeps the proportions of the role's lenses, and a taller one keeps the 9:16 lens because the camera shows
/// more around the design frame there, unless the role's scene is narrow enough to come closer and fill it.
float lensChange(CameraRole role, float ratio);

/// Brings a camera closer on a wide screen by `lensChange`, for as long as the stage lives. The field of view that it
/// has now is the one for 9:16.
void DetectaAspecto(Camera& camera, CameraRole tipo);

} // namespace brinkfall
