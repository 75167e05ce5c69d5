#pragma once

namespace brinkfall {

class Camera;

enum class CameraRole { machine, spinner, plinko, challengerComplete };

/// The lens, in degrees, for a screen whose height is `ratio` times its width.
float lensFor(CameraRole role, float ratio);

/// Stands a camera back a little on a tall screen, and brings it closer on a wide one, for as long as the stage lives.
/// The field of view that it has now is the one for 9:16; the others keep the proportions of its role's lenses.
void DetectaAspecto(Camera& camera, CameraRole tipo);

} // namespace brinkfall
