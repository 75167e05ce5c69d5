#pragma once

#include "engine/core/action.h"

namespace brinkfall {

/// Timed presentations that any feature may start. None can be cancelled, and the machine's pause holds none up.
struct Presentations {
    /// Curtains: `closed` runs while they cover the screen, `opening` as they start to part.
    void Cortinas(Action closed, Action opening) const;
    /// Celebrates a purchase in the shop.
    void ComprarAnimation(Action end) const;
    void GotHammerAnimation(Action end) const;
    /// Names the prize of a piggy bank of this kind.
    void PiggyBankRewardAnimation(int kind) const;
    /// Over a broken piggy bank: 0 bursts, 1 rains.
    void ConfettiAnimation(int index) const;
    /// Cheers the doubling of a level-up's rewards.
    void DobleRewardAnimation(Action end) const;
    /// Pays the Counters that a trophy is worth, saves, and says so.
    void MensajePremioCountersTrofeo(int amount) const;
    /// Slides in the banner that tells how many cards were won.
    void GanarCarta(int cards) const;
};
inline constexpr Presentations _Animation;

} // namespace brinkfall
