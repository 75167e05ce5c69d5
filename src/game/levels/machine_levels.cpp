#include "game/levels/machine_levels.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/format.h"
#include "game/levels/level_rewards.h"
#include "game/machine/machine_script.h"
#include "game/state/lesson_cues.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr std::string_view afterSideGameTag = "levelupclave";
constexpr std::string_view waitingTag = "levelupclave2";
constexpr float afterSideGameDelay = 0.2f;
constexpr float retryDelay = 0.1f;

/// The share of the first level at which the tutorial explains levels.
constexpr float lessonShare = 0.75f;

constexpr int rowsAddedAtOnce = 9;
constexpr int expAddedPerRow = 170;

void addRowsUpTo(int index) {
    auto& table = Estatica.levelTable;
    while (table.back().lvl < index)
        table.push_back({table.back().lvl + 1, table.back().exp + expAddedPerRow});
}

bool screenIsHeld() {
    // The pan from the daily spinner to the pro spinner clears the side-game flags, so the camera must tell too: a
    // window over a wheel would lead on to menu highlights that the wheel hides, and nothing could be tapped.
    return Estatica.b_OtherGameSpecialCounterActived || Estatica.b_OtherGameActionActived ||
           !machine().panelesCerrados() || Estatica._lessons->holdsScreen() || !machine().mainCamera->active;
}

} // namespace

void MachineLevels::CheckLevelUp(int experience) {
    AddMoreLevels(currentLevel);
    addSaturating(Estatica.GLOBAL_EXP, experience);
    addSaturating(totalExp, experience);
    if (float(totalExp) > lessonShare * float(Estatica.levelTable[1].exp))
        Estatica._lessons->tutorialLevelUp();

    const LevelTable next = nextLevel();
    if (totalExp < next.exp)
        return;
    const bool underWay = std::exchange(Estatica.b_EVENTOSUBIENDOLEVEL, true);
    if (Estatica.b_OtherGameSpecialCounterActived)
        jobs().restart(afterSideGameTag, afterSideGameDelay, [this, next] { SubirDeNivel(next); });
    else if (!underWay)
        SubirDeNivel(next);
}

void MachineLevels::SubirDeNivel(LevelTable row) {
    if (screenIsHeld())
        return jobs().restart(waitingTag, retryDelay, [this, row] { SubirDeNivel(row); });

    // Both jobs may be waiting for this same level, which must be paid once.
    jobs().kill(afterSideGameTag);
    jobs().kill(waitingTag);

    logDebug("Level UP to {}", row.lvl + 1);
    Estatica.b_pauseDeLevelUp = true;
    canvas().DetenerPoolAnimation();
    machine().PauseGame();
    canvas().PlayAnimation(*canvas().animationLevelUp, levelUpClip);
    _Sound.PlayOneShot(Sound::LevelUp);
    _Levelup.EventoLevelUp(row);
}

void MachineLevels::AddMoreLevels(int index) {
    const auto& table = Estatica.levelTable;
    if (index != currentLevel)
        addRowsUpTo(std::max(index, table.back().lvl) + rowsAddedAtOnce);
    if (table.back().lvl == actualLevel.lvl + 1)
        addRowsUpTo(table.back().lvl + rowsAddedAtOnce);
}

void MachineLevels::PaintLevelBar() {
    level = actualLevel.lvl;
    const int target = nextLevel().exp;
    canvas().levelBar->fillAmount = std::min(float(totalExp) / float(target), 1.f);
    canvas().levelText->text = std::to_string(level + 1);
    canvas().expText->text = withThousands(totalExp) + "/" + withThousands(target);
}

LevelTable MachineLevels::nextLevel() const {
    addRowsUpTo(actualLevel.lvl + 1);
    return Estatica.levelTable[actualLevel.lvl + 1];
}

} // namespace brinkfall
