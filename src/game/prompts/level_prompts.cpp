/*
 * Decides after a level-up whether to ask for a rating or a share, and asks once the screen is
 * free. Both prompts look up the shown level in a list, then hand a tag pair and a function to
 * `askWhenFree`, which waits out the delay and polls until nothing else holds the screen.
 */
#include "game/prompts/level_prompts.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "game/hud/canvas_controller.h"
#include "game/prompts/rating.h"
#include "game/prompts/rating_view.h"
#include "game/state/parsing.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/state/tuning.h"
#include "game/tutorial/tutorial.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

constexpr float pollInterval = 0.02f;

// The rating prompt lets the machine run for a moment between its pages, so the pause alone does not tell.
bool screenIsBusy() {
    return Estatica.b_OtherGameSpecialCounterActived || Estatica.b_OtherGameActionActived || Estatica.enTutorial ||
           Estatica._tutorial->enTutorial || Estatica._tutorial->holdsScreen() || Estatica.b_pauseDeLevelUp ||
           Estatica.pause_physics || _Vostrel.PopUpVostrel->active || !play().panelesCerrados();
}

void askWhenFree(float delay, std::string_view delayTag, std::string_view waitTag, void (*ask)()) {
    const auto poll = [waitTag, ask] {
        if (screenIsBusy())
            return;
        // The repeat is stopped before asking, so the question comes once.
        jobs().kill(waitTag);
        ask();
    };
    // `restart` replaces just the delay. An older wait that is already polling has to be killed
    // too, or it would still ask.
    jobs().kill(waitTag);
    jobs().restart(delayTag, delay,
                   [poll, waitTag] { jobs().repeat(pollInterval, pollInterval, Jobs::forever, poll, waitTag); });
}

void askForRating() {
    if (prefs().getInt(QV::Prefs::RATED) == 1)
        return;
    logDebug("ejecute el rater rq {}", Estatica.pause_physics);
    // `IncreaseEventCount` takes over this pause: it resumes the game whenever it opens no popup.
    play().PauseGame();
    _Vostrel.IncreaseEventCount();
}

void askToShare() {
    play().ResumeGame();
    if (prefs().getInt(alreadySharedKey) == 1)
        return;
    logDebug("ejecute el share rq {}", Estatica.pause_physics);
    play().PauseGame();
    canvas().OpenShare();
}

} // namespace

bool RatePrompt::EvaluarRateShare(std::string_view list, int shownLevel) {
    // The list names single levels, not a range: "3-20" matches 3 and 20 but not 10.
    return std::ranges::any_of(split(list, '-'),
                               [shownLevel](std::string_view item) { return parseNumber<int>(item) == shownLevel; });
}

bool RatePrompt::EvaluarRate(int level) {
    // `level` counts from 0, so index 2 is shown level 3.
    if (!EvaluarRateShare(_RATE_POPUP_REACHEDLEVEL, level + 1))
        return false;
    logDebug("voy a ratear!!!! en {}", Estatica.timeDelayRatePopUp);
    askWhenFree(Estatica.timeDelayRatePopUp, "delay_rate", "rate_espera", askForRating);
    // True means scheduled: whether the player has already rated is checked after the wait.
    return true;
}

bool SharePrompt::EvaluarShare(int level) const {
    if (!_Rate.EvaluarRateShare(_Share._SHARE_POPUP_REACHEDLEVEL, level + 1))
        return false;
    logDebug("voy a sharear!!!! en {}", Estatica.timeDelaySharePopUp);
    askWhenFree(Estatica.timeDelaySharePopUp, "delay_share", "share_espera", askToShare);
    return true;
}

} // namespace brinkfall
