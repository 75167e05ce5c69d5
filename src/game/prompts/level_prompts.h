#pragma once

#include <string>
#include <string_view>

namespace brinkfall {

// Each prompt comes a while after the level-up, once the screen is free. A newer level-up starts the wait again.

struct RatePrompt {
    /// Schedules the prompt if this level index is one of its levels, and tells whether it did.
    bool EvaluarRate(int level);
    /// Whether a list such as "3-20" holds this shown level. Items that are not numbers are skipped.
    static bool EvaluarRateShare(std::string_view list, int shownLevel);

    std::string _RATE_POPUP_REACHEDLEVEL = "3-20"; ///< The shown levels that bring it.
};
inline RatePrompt _Rate;

struct SharePrompt {
    /// Schedules the prompt if this level index is one of its levels, and tells whether it did.
    bool EvaluarShare(int level) const;
};
inline constexpr SharePrompt _Sharecontroller;

} // namespace brinkfall
