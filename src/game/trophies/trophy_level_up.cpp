/*
 * Plays one trophy's level-up in the room as a timeline, from dimming everything else to paying
 * the reward. The steps share just the room and the kind, and read the rest from the room and
 * _Achievements when they run. The level is given in raiseLevel() and its Counters are taken in
 * pay(), so their order matters. At the end finish() either starts the next queued level-up or
 * gives the room back to the player.
 */
#include "game/trophies/trophy_level_up.h"

#include "engine/ui/button.h"
#include "game/audio/machine_audio.h"
#include "game/audio/sound_player.h"
#include "game/cards/cards.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/presentations.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/trophies/achievements.h"
#include "game/trophies/trophy_room_view.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

// The timeline's times are built on these lengths: the bar fills from 0.8 to 2.3, the flash fades
// from 2.3 to 3.8, and the covers fade from 9.36 to 10.36. A longer step needs the later times
// moved too.
constexpr float fillSeconds = 1.5f;
constexpr float flashSeconds = 1.5f;
constexpr float uncoverSeconds = 1;
constexpr float pauseBetweenTrophies = 0.4f;

/// The steps of one presentation, in their order.
struct LevelUpSteps {
    void singleOut() const {
        room.paint();
        room.list.clearMarkers();
        room.list.jumpTo(index());
        room.carousel.centreOn(index());
        model().setLights(true);
        forEachCover([](Widget& cover) {
            tweens().kill(&cover.alpha);
            cover.active = true;
            cover.alpha = 1;
        });
        row().levelUpFill.active = true;
        row().levelUpFill.fillAmount = 0;
    }

    void fillBar() const {
        tweens().to(row().levelUpFill.fillAmount, 1, fillSeconds);
        Estatica._audio->soundSystem.playLooped(Sound::Roulette);
    }

    void raiseLevel() const {
        Estatica._audio->soundSystem.stop();
        _Sound.PlayOneShot(Sound::RouletteStop);
        _Achievements.raiseLevel(kind);
        row().levelUpFill.active = false;
        // Comes after the new level is given, so the bar shows the new target and what is left of
        // the progress. The level text stays old until revealModel().
        row().paintProgress();
        row().flash.active = true;
        row().flash.color = white;
        // The flash adds light, so in black it is gone.
        tweens().to(row().flash.color, rgb(0x000000), flashSeconds);
    }

    void hideModel() const {
        row().flash.active = false;
        room.carousel.efectoTapadorTrofeo.active = true;
        _Sound.PlayOneShot(Sound::Swoosh);
        // Ends 0.21 + 0.25 = 0.46 seconds into this step, at 4.26, just when revealModel() starts
        // to shrink the text again.
        tweens().to(row().level.scale, 1.5f, 0.25f, {.ease = Ease::Linear, .delay = 0.21f});
    }

    void revealModel() const {
        tweens().to(row().level.scale, 1, 0.1f, {.ease = Ease::Linear});
        row().paintLevel();
        room.paintModel(index());
        model().celebrate();
        room.carousel.fadeLightTo(1, 0.25f);
    }

    void pay() const {
        room.carousel.efectoTapadorTrofeo.active = false;
        model().setLights(true);
        // Kept in a local because the Counters stop being owed here, and both the message and its
        // text need the amount.
        const int reward = _Achievements.takeReward();
        _Animation.MensajePremioCountersTrofeo(reward);
        canvas().mensajePremioTrofeosText->text = fmt::format("+{}", reward);
    }

    void uncover() const {
        forEachCover([](Widget& cover) { tweens().to(cover.alpha, 0, uncoverSeconds); });
    }

    void finish() const {
        // While others wait, the covers stay active, the arrow stays as it is and the cards stay
        // owed; all three are dealt with once, after the last.
        if (!_Achievements.colaDesbloqueo.empty())
            return jobs().after(pauseBetweenTrophies, [] { _Achievements.ReproducirCola(); });
        forEachCover([](Widget& cover) { cover.active = false; });
        room.flechaAtrasAchievements.interactable = true;
        _Cartas.queueOwed(std::exchange(_Achievements.cardsOwed, {}));
    }

    int index() const { return indexOf(kind); }
    const TrophyRow& row() const { return room.list.minipanelesAchivements[index()]; }
    TrofeoController& model() const { return *room.carousel.trofeosGO[index()]; }

    // Takes a plain function pointer, so the lambdas passed in can't capture. The rising trophy's
    // own row is left out and stays bright.
    void forEachCover(void (*change)(Widget&)) const {
        change(room.carousel.tapadorScroll);
        for (const TrophyRow& other : room.list.minipanelesAchivements)
            if (other.kind != kind)
                change(other.cover);
    }

    TrophyRoomView& room;
    Tipos_trofeos kind;
};

} // namespace

void presentTrophyLevelUp(TrophyRoomView& room, Tipos_trofeos kind) {
    const LevelUpSteps steps{room, kind};
    steps.singleOut();
    // Each step copies `steps`, since the local is gone when they run. The copies still refer to
    // the same room, which must outlive the timeline.
    jobs().timeline({
        {0.8f, [steps] { steps.fillBar(); }},
        {2.3f, [steps] { steps.raiseLevel(); }},
        {3.8f, [steps] { steps.hideModel(); }},
        {4.26f, [steps] { steps.revealModel(); }},
        {6.61f, [steps] { steps.pay(); }},
        {9.36f, [steps] { steps.uncover(); }},
        {10.36f, [steps] { steps.finish(); }},
    });
}

} // namespace brinkfall
