#pragma once

#include "game/kit/buttons.h"
#include "game/kit/page.h"
#include "game/state/kinds.h"

#include <array>
#include <vector>

namespace brinkfall {

// On a slot's lock. Both end with the lock out of sight, but still in the pointer's way.
inline constexpr std::string_view unlockClip = "booster-unlock";
inline constexpr std::string_view shortUnlockClip = "booster-unlockShort";
inline constexpr float shortUnlockSeconds = 2.2f;

enum class BoosterLock {
    Open,
    Shut,
    Blank, ///< The plate without its padlock and level.
};

/// One booster's card.
struct BoosterSlot {
    Widget& root;
    Image& picture;
    Label& title;
    Label& blurb;
    TextButton action;
    Widget& lock;    ///< A plate that keeps taps off.
    Widget& padlock; ///< What is on the plate.
    Widget& cover;   ///< Dims the card and keeps taps off, while another one is presented.
    Widget& arrow;   ///< Points at the button.

    void setLock(BoosterLock state) const;
};

/// What the booster bank and the booster store both are: a page with a card for each booster and an eighth for
/// unlocking them all.
class BoosterShelf {
public:
    /// Rooms that the cards leave free in `page.content`.
    static constexpr float headRoom = 116;
    static constexpr float footRoom = 164;
    static constexpr float darknessAlpha = 0.8f;
    using ButtonNames = std::array<std::string, boosterKindCount + 1>;

    BoosterShelf(std::string title, std::string backName, const ButtonNames& buttonNames);

    BoosterSlot& operator[](BoosterKind kind) { return slots_[indexOf(kind)]; }
    /// Locks on the boosters that are not available; no darkness, covers or arrows.
    void paintPlain();
    /// All eight buttons.
    void setInteractable(bool on);
    /// Where a card stands in `page.content`.
    static Place placeOf(BoosterKind kind);

    Page page;
    Image& darkness; ///< Over all but the cards. It lets taps through.

private:
    std::vector<BoosterSlot> slots_;
};

/// Two pages in the info panel: what boosters are, and what the first one does. `done` runs once it has closed.
void introduceBoosters(Action done);

} // namespace brinkfall
