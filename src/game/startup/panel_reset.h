#pragma once

#include "game/kit/widgets_fwd.h"

#include <initializer_list>

namespace brinkfall {

/// Hides the panels, then shows `blinker` for an instant. That makes a phone lay the interface out afresh at the first
/// start after an update.
void fixAndroidAppUpdate(std::initializer_list<Widget*> panels, Widget& blinker);

} // namespace brinkfall
