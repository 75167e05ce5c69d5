#pragma once

#include "game/tutorial/tutorial.h"

#include <string>

namespace brinkfall {

/// How many pages a phase's message has.
int pageCount(Tutorial_Manager::Phase phase);
/// A page, with its placeholder filled in.
std::string pageText(Tutorial_Manager::Phase phase, int page);

} // namespace brinkfall
