// How far the player has come, and its stored form.
#include "game/tutorial/tutorial.h"

#include "game/analytics/events.h"
#include "game/hud/canvas_controller.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/preferences.h"

#include <algorithm>

namespace brinkfall {
namespace {

using Phase = Tutorial_Manager::Phase;

constexpr std::string_view indexKey = "indexTutorial";
constexpr std::string_view takenKey = "tutorialesNoLinealesCompletos";
constexpr std::string_view wrongAnswersKey = "QUESTION_MALAS_COUNTER";

constexpr size_t tutorialesNoLineales = 4; ///< This many of the later phases count as the whole tutorial.
constexpr int wrongAnswersToMoveOn = 2;
constexpr int pastEveryPhase = 999;

bool isPhase(Phase phase) {
    return phase >= Phase::winzone && phase <= Phase::tipFirstCharm;
}

// These two give nothing for a value that cannot be used.
std::optional<int> storedIndex() {
    // A missing key starts at phase index 0, while a negative result makes the value unusable. A
    // stored 1200 comes back as 999.
    const int index = prefs().has(indexKey) ? storedCount(indexKey, -1) : 0;
    return index < 0 ? std::nullopt : std::optional(std::min(index, pastEveryPhase));
}

std::optional<std::vector<Phase>> storedPhases() {
    const std::string text = prefs().getString(takenKey);
    // An empty string means that nothing has been taken yet, so it gives an empty list without a
    // warning.
    if (text.empty())
        return std::vector<Phase>();
    auto phases = JsonHelper.FromJson<Phase>(text);
    // One phase out of range rejects the whole list, so no unknown phase gets into the members.
    if (phases && std::ranges::all_of(*phases, isPhase))
        return phases;
    warnOfBadValue(takenKey, text);
    return std::nullopt;
}

} // namespace

void Tutorial_Manager::loadProgress() {
    questionMalas = storedCount(wrongAnswersKey);
    const auto index = storedIndex();
    const auto taken = storedPhases();
    // The index and the list are taken together or not at all, so they cannot come from different
    // states. When either is unusable, both members keep the values they had.
    if (index && taken) {
        indexTutorial = *index;
        tutorialesNoLinealesCompletos = *taken;
    }
    if (Estatica._DEBUG)
        indexTutorial = pastEveryPhase;
    setFase();
}

void Tutorial_Manager::saveTutorial() const {
    prefs().setInt(indexKey, indexTutorial);
    prefs().setString(takenKey, JsonHelper.ToJson(tutorialesNoLinealesCompletos));
    if (tutorialesNoLinealesCompletos.size() == tutorialesNoLineales)
        _Firebaseevento.Evento(events::tutorialComplete);
}

void Tutorial_Manager::forgetProgress() {
    prefs().remove(takenKey);
    prefs().remove(indexKey);
    indexTutorial = 0;
    tutorialesNoLinealesCompletos.clear();
    setFase();
}

void Tutorial_Manager::setFase() {
    // An index outside the phases, such as 999, leaves fase at its last value.
    if (isPhase(Phase(indexTutorial)))
        fase = Phase(indexTutorial);
}

void Tutorial_Manager::avanzaFase() {
    ++indexTutorial;
    setFase();
    saveTutorial();
}

void Tutorial_Manager::nextTutorial() {
    avanzaFase();
    posibleTutorial(false);
}

bool Tutorial_Manager::isDue(Phase phase) const {
    // The later phases wait until the index has passed QOTD, and the list keeps each from being
    // due twice.
    return indexTutorial > indexOf(Phase::QOTD) && std::ranges::count(tutorialesNoLinealesCompletos, phase) == 0;
}

void Tutorial_Manager::record(Phase phase) {
    // The index jumps to the phase instead of stepping by one, because isDue sets no order among
    // the later phases. A phase at or before QOTD would make isDue false for all of them.
    indexTutorial = indexOf(phase);
    fase = phase;
    tutorialesNoLinealesCompletos.push_back(phase);
    saveTutorial();
}

void Tutorial_Manager::tutorialFinQOTDMalo() {
    canvas().CloseQuestionGUI_FINAL();
    addSaturating(questionMalas, 1);
    prefs().setInt(wrongAnswersKey, questionMalas);
    // Equality lets only the second wrong answer move the lesson on; the stored count carries over
    // between sessions.
    if (questionMalas == wrongAnswersToMoveOn)
        nextTutorial();
}

} // namespace brinkfall
