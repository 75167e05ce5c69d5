/*
 * Hides the panels and the blinker at once, then shows the blinker, which must outlive both jobs,
 * from 0.1 to 0.11 s.
 */
#include "game/startup/panel_reset.h"

#include "game/state/services.h"

namespace brinkfall {

void fixAndroidAppUpdate(std::initializer_list<Widget*> panels, Widget& blinker) {
    for (Widget* panel : panels)
        panel->active = false;
    blinker.active = false;
    jobs().timeline({{0.1f, [&blinker] { blinker.active = true; }}, {0.11f, [&blinker] { blinker.active = false; }}});
}

} // namespace brinkfall
