#pragma once

#include "game/charms/charm_cell.h"

namespace brinkfall {

namespace charm_clips {
inline constexpr std::string_view rowUnlock = "anim-barracharm-unlock";
inline constexpr std::string_view rowFirstSet = "anim-barracharm-familycompleted";
inline constexpr std::string_view rowRankUp = "anim-barracharm-rankUP";
inline constexpr std::string_view rowRankGrows = "animAgrandaRank";
} // namespace charm_clips

/// A family in the charm panel: its rank or its lock on the left, its name and its four colours on the right.
class CharmRow : public Widget {
public:
    static constexpr Vec2 usualSize{1032, 460};

    CharmRow(Place place, const Charm& family);

    /// Shows the rank's number and its badge.
    void showRank(int rank);
    /// Shows the badge alone. Rank 0 has none.
    void showBadge(int rank);
    /// A locked row hides its name and its rank. The cells have locks of their own.
    void showLock(bool locked);
    /// The name's plate, or the riddle that stands in for it.
    void showName(bool shown);
    void playOnCells(std::string_view clip);

    const int familyId;
    std::array<CharmCell*, charmColorCount> cells{};
    Image* namePlate = nullptr; ///< Grows in where the riddle was as the lock breaks.
    Widget* cover = nullptr;    ///< Dims the row while another is presented.

private:
    void buildRank(Widget& column);
    void buildLock(Widget& column, int level);
    void buildName(const Charm& family);
    void addUnlockClip();
    void addRankClips();

    Image* frame_ = nullptr;
    Label* name_ = nullptr;
    Widget* riddle_ = nullptr;
    Widget* powerTag_ = nullptr;
    Widget* rank_ = nullptr;
    Widget* rays_ = nullptr;
    Image* badge_ = nullptr;
    Widget* rankPill_ = nullptr;
    Label* rankText_ = nullptr;
    Widget* lock_ = nullptr;
    Image* padlock_ = nullptr;
    Image* glow_ = nullptr;
    Confetti* sparks_ = nullptr;
};

} // namespace brinkfall
