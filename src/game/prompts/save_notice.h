#pragma once

#include "engine/core/action.h"

namespace brinkfall {

/// Tells the player, one at a time, what the preferences have to say: a damaged save, a disk that takes no more.
class SaveNotice : Pinned {
public:
    SaveNotice();
};

} // namespace brinkfall
