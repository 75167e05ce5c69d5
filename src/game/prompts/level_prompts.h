#pragma once

#include <string>

namespace brinkfall {

struct RatePrompt {
    /// Schedules the prompt if this level index is one of its levels, and tells whether it did.
    bool EvaluarRate(int level);

    std::string _RATE_POPUP_REACHEDLEVEL = "3-20"; ///< The shown levels that bring it.
};
inline RatePrompt _Rate;

struct SharePrompt {
    /// Schedules the prompt if this level index is one of its levels, and tells whether it did.
    bool EvaluarShare(int level) const;
};
inline constexpr SharePrompt _Sharecontroller;

} // namespace brinkfall
