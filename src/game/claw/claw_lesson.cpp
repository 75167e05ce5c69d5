// The lesson that talks the player through the first try.
#include "game/claw/claw_game.h"
#include "game/claw/claw_view.h"
#include "game/hud/canvas_controller.h"

namespace brinkfall {
namespace {

enum class TextPlace { Middle, Bottom };

/// Dims all but one point of the scene for as long as the texts are up.
void pointOut(const ClawView& view, Widget& cover, Vec3 point, TutorialTexts texts, Action then,
              TextPlace place = TextPlace::Middle) {
    view.spotlight(cover, point);
    // The cover is held by reference until the player dismisses the texts, so it must outlive
    // them. It goes off before `then` runs, since the next step may raise a cover of its own.
    const auto dismissed = [&cover, then = std::move(then)] {
        cover.active = false;
        then();
    };
    if (place == TextPlace::Middle)
        canvas().AparecerMensajeTutorialMedio(texts, dismissed);
    else
        canvas().AparecerMensajeTutorialAbajo(texts, dismissed);
}

void explainButton(const ClawView& view, TutorialTexts texts, Action then) {
    pointOut(view, view.tapadorTutorialBotonGrande, view.cabinet.boton.hitBox.worldPosition(), texts, std::move(then));
}

} // namespace

// The phase stays as it was until both texts are dismissed, and only then does enSpawn open the
// first try.
void GarraSystem::welcome() {
    canvas().showClawInstructions(Estatica.garra_textos_ayuda[0], [this] {
        explainButton(*view_, Estatica.textosTutorialGarra1, [this] { enterPhase(ClawPhase::enSpawn); });
    });
}

void GarraSystem::explainNextMove() {
    // The phase tells which move is over. After the first, the lesson steps aside into tutorial1
    // and comes back to the same phase; otherwise it was the second, and detenido follows the
    // text.
    if (faseGarre == ClawPhase::esperaBoton1) {
        enterPhase(ClawPhase::tutorial1);
        explainButton(*view_, Estatica.textosTutorialGarra2, [this] { enterPhase(ClawPhase::esperaBoton1); });
        return;
    }
    enterPhase(ClawPhase::tutorial2);
    explainButton(*view_, Estatica.textosTutorialGarra3, [this] {
        enterPhase(ClawPhase::detenido);
        b_terminoPrimeraFaseTutorial = false;
    });
}

// The steps are defined last to first, as each captures the one after it. They run as shuffle
// button, charms, tries and then endLesson.
void GarraSystem::explainTheRest() {
    const auto explainTries = [this] {
        pointOut(*view_, view_->tapadorTutorialTextoIzquierda, view_->cabinet.triesDisplay.worldPosition(),
                 Estatica.textosTutorialGarra6, [this] { endLesson(); });
    };
    const auto explainCharms = [this, explainTries] {
        enterPhase(ClawPhase::esperaAprietaTutorial4);
        b_terminoSegundaFaseTutorial = false;
        ClawSlot& charmIluminarTutorial = view_->heap.topmost();
        // Lit whether or not the player owns the charm, so that there is sure to be a shining
        // piece under the spotlight.
        view_->heap.setLit(charmIluminarTutorial, true);
        pointOut(*view_, view_->tapadorTutorialCharm, charmIluminarTutorial.node.position,
                 Estatica.textosTutorialGarra5, explainTries, TextPlace::Bottom);
    };
    enterPhase(ClawPhase::esperaAprietaTutorial3_9);
    pointOut(*view_, view_->tapadorTutorialBotonChico, view_->cabinet.botonShuffle.hitBox.worldPosition(),
             Estatica.textosTutorialGarra4, explainCharms);
}

void GarraSystem::endLesson() {
    b_tutorial = b_terminoPrimeraFaseTutorial = b_terminoSegundaFaseTutorial = false;
    // The flags are down by now, so the next try starts as in a game without a lesson.
    nextTry();
}

} // namespace brinkfall
