/*
 * Starts timed shows on widgets that belong to the canvas or the main menu and returns at once.
 * Whatever must happen later is handed over as an action to the job timeline, to showFor or to a
 * tween.
 */
#include "game/hud/presentations.h"

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "game/audio/sound_player.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/clips.h"
#include "game/kit/format.h"
#include "game/machine/machine_script.h"
#include "game/menus/main_menu.h"
#include "game/state/services.h"

namespace brinkfall {

void Presentations::Cortinas(Action closed, Action opening) const {
    TarvoMono::PlayAnimation(*canvas().cortinaLevelUpAnimation, curtainClip);
    // Nothing ties these times to the curtain clip, so a change to the clip's timing needs a
    // matching change here.
    jobs().timeline({{0.65f, std::move(closed)}, {0.8f, std::move(opening)}});
}

void Presentations::GotHammerAnimation(Action end) const {
    showFor(*_CanvasMainmenu.csc->gotHammerAnimation, 1.2f, std::move(end));
}

void Presentations::MensajePremioCountersTrofeo(int amount) const {
    showFor(*canvas().mensajePremioTrofeos, 2.75f);
    canvas().mensajePremioTrofeosText->text = withThousands(amount);
    machine().AddCounters(amount);
    // The save has to follow AddCounters, or the stored game would lack the prize.
    machine().SaveGame();
    _Sound.PlayOneShot(Sound::LevelUp);
}

void Presentations::GanarCarta(int cards) const {
    logDebug("CARTAS RQLS {}", cards);
    const CardsBanner& banner = _CanvasMainmenu.csc->mensajeCartas;
    banner.oneCard.root->active = cards == 1;
    // Exactly one of the two layouts is shown; zero cards would use the plural one.
    banner.severalCards.root->active = cards != 1;
    (cards == 1 ? banner.oneCard : banner.severalCards).number->text = std::to_string(cards);

    Widget& panel = *banner.panelAnim;
    const auto hide = [&panel] { panel.active = false; };
    // The tweens end long after this function has returned, so hide is captured by copy. The
    // banner takes 0.6 s to arrive, waits 1.8 s and leaves in 0.5 s, about 2.9 s in all.
    const auto slideOut = [&panel, hide] {
        tweens().to(panel.offset.x, CardsBanner::hiddenX, 0.5f,
                    {.ease = Ease::OutSine, .delay = 1.8f, .onComplete = hide});
    };
    panel.active = true;
    // An earlier run must not take this one's banner away.
    tweens().kill(&panel.offset.x);
    tweens().to(panel.offset.x, 0, 0.6f, {.ease = Ease::OutSine, .onComplete = slideOut});
}

} // namespace brinkfall
