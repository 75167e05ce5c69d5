#pragma once

#include "game/kit/parts.h"
#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"

namespace brinkfall {

/// One trophy's row in the list.
struct TrophyRow {
    /// Shows the trophy as it stands, with nothing of a level-up.
    void paint() const;
    void paintProgress() const;
    /// The level, and the task that leads to the next.
    void paintLevel() const;

    Tipos_trofeos kind;
    Widget& marker; ///< Shows that the row was picked.
    Label& description;
    Label& level;
    ProgressBar progress;
    Image& levelUpFill;
    Image& flash;
    Widget& cover; ///< Dims the row while another trophy levels up.
};

/// The list under the carousel.
class TrophyList : Pinned {
public:
    /// It reaches from `top`, below the canvas's centre, to the foot of the screen.
    TrophyList(Widget& page, float top);

    /// Marks a trophy's row and scrolls to it.
    void ClickTrofeo(int index);
    void jumpTo(int index);
    void clearMarkers();

    ScrollView& verticalTrofeosScroll;
    std::vector<TrophyRow> minipanelesAchivements;
};

} // namespace brinkfall
