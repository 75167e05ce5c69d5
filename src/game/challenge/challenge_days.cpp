/*
 * Decides which day of the challenge is running and counts its seconds down. StartChallengeTimer
 * reloads the start, the day and the tasks from storage, then lets the day go on, moves to the
 * next or breaks the run off. Either change of day goes through beginDay, which drops the stored
 * start, and then back into StartChallengeTimer, where the missing start becomes the present
 * moment. The countdown leads there too once it reaches zero.
 */
#include "game/challenge/challenge_days.h"

#include "engine/core/log.h"
#include "game/challenge/challenge_view.h"
#include "game/hud/canvas_controller.h"
#include "game/state/calendar.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "game/state/stored_keys.h"
#include "platform/preferences.h"

namespace brinkfall {
namespace {

constexpr double daySeconds = 86'400;
/// From the start of a finished day, the time in which the player must be back.
constexpr double graceSeconds = 172'800;

constexpr std::string_view dayStartKey = "challengeTimerDate";
constexpr std::string_view countdownTag = "TIMER_CHALLENGE";

/// A day that has no stored start begins now.
double secondsIntoDay() {
    const std::int64_t now = nowMillis();
    const std::int64_t start = storedInstant(dayStartKey).value_or(now);
    _Challenge.challengeTimerDate = std::to_string(start);
    prefs().setString(dayStartKey, _Challenge.challengeTimerDate);
    return double(now - start) / 1000;
}

/// With none stored, every task is open.
void loadStatus() {
    // Cleared first, because after startAtDayOne or a new draw there is no stored list to
    // overwrite the marks still in memory.
    for (TaskGUI& task : _Challenge.listaTasks)
        task.status = false;
    _Challenge.FixTablaDinamica();
    _Challenge.storeStatus();
}

void storeWeek() {
    prefs().setString(keys::challengeTable, JsonHelper.ToJson(_Challenge._LISTA_TASK_ESTATICA));
}

// Dropping the stored start is what makes the day new, so a caller must go on to
// StartChallengeTimer, which stores the next one.
void beginDay(int day) {
    prefs().remove(dayStartKey);
    prefs().setInt(keys::challengeDay, day);
    _Challenge.actualChallengeDay = day;
    _Challenge.resetCounters();
    // Were the old day's counts left in the save, they would finish the new day's tasks after a crash.
    play().SaveGame();
}

std::string hoursMinutesSeconds(double time) {
    const auto seconds = std::int64_t(std::max(time, 0.0));
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

void MachineChallenge::StartChallengeTimer(bool advance) {
    logDebug("LOAD CHALLENGER TIMER SYSTEM");
    const double elapsed = secondsIntoDay();
    _Challenge.loadDay();
    prefs().setInt(keys::challengeDay, _Challenge.actualChallengeDay);
    loadStatus();
    if (elapsed < 0)
        logDebug("PROCESO 01: DIFERENCIA SI ESTO ES NEGATIVO HAY PROBLEMAS : {}", elapsed);

    const bool hasNextDay = _Challenge._CHALLENGE_INFINITO || _Challenge.actualChallengeDay < challengeDays;
    if (!hasNextDay)
        _Challenge.actualChallengeDay = challengeDays;
    const bool done = _Challenge.todayIsDone();
    if (done)
        CorregirTaskBug(_Challenge.GetDayChellengeIndex());

    const bool over = elapsed > daySeconds;
    // A day finished and left for 30 hours (108,000 seconds) has kept the run up; one left for 50
    // hours (180,000), or still unfinished after 25, has not.
    const bool keptUp = over && done && elapsed <= graceSeconds;
    if (hasNextDay && (advance || keptUp))
        return startNextDay();
    if (over && !advance) {
        if (!keptUp) {
            logDebug("PROCESO 01: PERDIO EL ININTERRUMPIDO, SE REINICIA LOS DIAS");
            ResetListaTaksChallenger();
        }
        return startAtDayOne();
    }
    _Challenge.challengeTimer = daySeconds - elapsed;
    SetChallengeTimer();
    canvas().PaintChallengePanel();
}

void MachineChallenge::startNextDay() {
    logDebug("PROCESO 01: AVANZAR DIA CHALLENGE");
    // Read before beginDay changes the day. Leaving day 7 gives 6, the last index, so a new week
    // is drawn before day 8 starts; within a week the stored ticks are kept.
    const int dayLeft = _Challenge.GetDayChellengeIndex();
    beginDay(_Challenge.actualChallengeDay + 1);
    logDebug("PROCESO02: Avanza DIA : {}", dayLeft);
    if (dayLeft == challengeDays - 1)
        RandomListaTaskChallenger();
    // With `true` it would move on again without end.
    StartChallengeTimer(false);
}

void MachineChallenge::startAtDayOne() {
    beginDay(1);
    prefs().remove(keys::challengeStatus);
    StartChallengeTimer(false);
}

void MachineChallenge::SetChallengeTimer() {
    const auto tick = [this] {
        _Challenge.challengeTimer -= 1;
        canvas().challengeView->showTimeLeft(hoursMinutesSeconds(_Challenge.challengeTimer));
        // Zero settles nothing by itself: the clock is read again, and if it leaves half a second
        // of the day, the countdown starts over with that.
        if (_Challenge.challengeTimer <= 0)
            StartChallengeTimer(false);
    };
    // StartChallengeTimer comes through here repeatedly, and two countdowns at once would take two
    // seconds off in each.
    jobs().kill(countdownTag);
    jobs().repeat(0, 1, Jobs::forever, tick, countdownTag);
}

void MachineChallenge::CorregirTaskBug(int dayIndex) {
    for (TaskGUI& task : _Challenge.listaTasks)
        task.status = task.day - 1 <= dayIndex;
}

void MachineChallenge::RandomListaTaskChallenger() {
    logDebug("PROCESO02: REINICIAR PREF DE CHALLENGE");
    prefs().remove(keys::challengeStatus);
    for (int dayIndex = 0; dayIndex < challengeDays; ++dayIndex) {
        using enum TaskKind;
        std::vector kinds{Boost, Charm, TipCounter, PlayMinigame, Spin};
        for (const int row : rowsOfDay(dayIndex)) {
            const auto drawn = kinds.begin() + rng().range(0, int(kinds.size()));
            _Challenge._LISTA_TASK_ESTATICA[row].taskType = *drawn;
            // Taken out once drawn, so a day's three tasks are of three different kinds. Rewards
            // and amounts stay with the row.
            kinds.erase(drawn);
        }
    }
    storeWeek();
}

void MachineChallenge::ResetListaTaksChallenger() {
    _Challenge._LISTA_TASK_ESTATICA = _Challenge._LISTA_TASK_ESTATICA_INICIAL;
    storeWeek();
}

} // namespace brinkfall
