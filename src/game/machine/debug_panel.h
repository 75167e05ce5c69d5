#pragma once

#include "engine/core/action.h"

namespace brinkfall {

/// A column of buttons for the reset and the development shortcuts. It shows only with `Estatica.debugAIDs`.
class DebugPanelManager : Pinned {
public:
    DebugPanelManager();
};

} // namespace brinkfall
