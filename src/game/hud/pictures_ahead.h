#pragma once

#include "engine/core/picture.h"

#include <vector>

namespace brinkfall {

/// The pictures that may show next, the likeliest first: what comes unasked and what one tap opens before the rest
/// of the interface, and the 3D scenes last.
std::vector<PictureUse> picturesAhead();

/// Keeps the stage's list of them up to date, also with the pictures that screens choose as they open.
void keepPicturesAhead();

} // namespace brinkfall
