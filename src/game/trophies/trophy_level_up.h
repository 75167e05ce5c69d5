#pragma once

#include "game/state/kinds.h"

namespace brinkfall {

struct TrophyRoomView;

/// Raises a trophy's level in the open room and pays for it, then goes on to the next in the queue. After the last it
/// awards the cards and enables the back arrow.
void presentTrophyLevelUp(TrophyRoomView& room, Tipos_trofeos kind);

} // namespace brinkfall
