// The two buttons: steering the claw, and shuffling the heap.
#include "art/claw.h"
#include "game/claw/claw_game.h"
#include "game/claw/claw_layout.h"
#include "game/claw/claw_view.h"
#include "game/hud/canvas_controller.h"
#include "game/machine/machine_script.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

using enum ClawPhase;

/// What the big button shows in a phase, and what the line under the console says.
struct PhaseLook {
    Picture face;
    bool held = false;
    const char* words = nullptr;
    const char* note = "";
};

// A phase without words, such as tutorial1 or the default, leaves words null, and enterPhase takes
// that as the sign to hide the prompt.
PhaseLook lookOf(ClawPhase phase) {
    constexpr const char* letGo = "Let go to stop";
    switch (phase) {
    case enSpawn: return {art::claw::button_back, false, "Hold to move up", "Lit charms are yours to keep"};
    case moverArriba: return {art::claw::button_back, true, "Hold to move up", letGo};
    case tutorial1: return {art::claw::button_left};
    case esperaBoton1: return {art::claw::button_left, false, "Hold to move along", "Aim with the light"};
    case moverIzquierda: return {art::claw::button_left, true, "Hold to move along", letGo};
    case tutorial2: return {art::claw::button_drop};
    case detenido: return {art::claw::button_drop, false, "Press to drop!", "Good luck!"};
    case bajando: return {art::claw::button_drop, true, "Fingers crossed!"};
    default: return {art::claw::button_back};
    }
}

void click() {
    machine().oneShotSource.playOneShot(clipOf(Sound::ClawButton));
}

} // namespace

void GarraSystem::readInput() {
    const Pointer& pointer = stage().pointer;
    // The offer of another game, and the shop that it leads to, lie over the buttons.
    const bool pressed = pointer.pressed && !canvas().garraPanel->active;
    // The debug keys skip the hit box, so ActivarGarra and AgitarMesa test for themselves whether
    // the press is allowed.
    const auto isPressed = [&](const ArcadeButton& button, std::string_view debugKey) {
        return (pressed && button.hitBox.cast(view_->camera.ray(pointer.position))) ||
               (Estatica._DEBUG && stage().keys.wentDown(debugKey));
    };
    // A release counts wherever the pointer is, even off the button or under the panel, so a claw
    // in motion can be stopped. Both buttons hear it, and each handler ignores a release that it
    // isn't waiting for.
    const auto isReleased = [&](std::string_view debugKey) {
        return pointer.released || (Estatica._DEBUG && stage().keys.wentUp(debugKey));
    };

    // Presses go before releases. If both fall in one frame, the move starts and ends at once; the
    // other way round the release would be lost and the claw would travel on.
    if (isPressed(view_->cabinet.boton, "F5"))
        ActivarGarra(ButtonEvent::Down);
    if (isPressed(view_->cabinet.botonShuffle, "F9"))
        AgitarMesa(ButtonEvent::Down);
    if (isReleased("F5"))
        ActivarGarra(ButtonEvent::Up);
    if (isReleased("F9"))
        AgitarMesa(ButtonEvent::Up);
}

// These are the three phases that the Down branch of ActivarGarra acts on; keep the two in step.
bool GarraSystem::buttonTakesPress() const {
    return faseGarre == enSpawn || faseGarre == esperaBoton1 || faseGarre == detenido;
}

void GarraSystem::ActivarGarra(ButtonEvent event) {
    Vec3& position = view_->garraGO.position;
    if (event == ButtonEvent::Down) {
        if (faseGarre == enSpawn) {
            --fichas;
            // Marks the try as unsettled. The first settleTry clears it, whether a prize or the
            // end of the try calls it, so a try is recorded once.
            tryOpen_ = true;
            showTries();
            startMove(position.z, claw::limiteAr, moverArriba);
        } else if (faseGarre == esperaBoton1) {
            startMove(position.x, claw::limiteI, moverIzquierda);
        } else if (faseGarre == detenido) {
            // Arms one click for the release. That may come during the drop or, if the button is
            // held until the claw is home, in enSpawn.
            sonidoBotonYaTocado = false;
            click();
            enterPhase(bajando);
            drop();
        }
    } else if (faseGarre == moverArriba) {
        endMove(esperaBoton1);
    } else if (faseGarre == moverIzquierda) {
        endMove(detenido);
    } else if ((faseGarre == bajando || faseGarre == enSpawn) && !std::exchange(sonidoBotonYaTocado, true)) {
        click();
    }
}

// Reaching the limit doesn't end the move: the claw waits there with the motor sounding until the
// release calls endMove.
void GarraSystem::startMove(float& axis, float limit, ClawPhase phase) {
    tweens().to(axis, limit, claw::travelSeconds);
    click();
    machine().loopSource.playLooped(clipOf(Sound::ClawMotor));
    enterPhase(phase);
}

void GarraSystem::endMove(ClawPhase phase) {
    // The tweens are known by the address of their axis. Only one axis is moving, but endMove
    // isn't told which, so it kills both.
    tweens().kill(&view_->garraGO.position.x);
    tweens().kill(&view_->garraGO.position.z);
    machine().loopSource.stop();
    click();
    enterPhase(phase);
    if (b_terminoPrimeraFaseTutorial)
        explainNextMove();
}

// Change phase through here, or the button and the prompt will still show the old one.
void GarraSystem::enterPhase(ClawPhase phase) {
    faseGarre = phase;
    const PhaseLook look = lookOf(phase);
    view_->cabinet.boton.show(look.face, look.held);
    view_->prompt.root.active = look.words != nullptr;
    if (look.words) {
        view_->prompt.words.text = look.words;
        view_->prompt.note.text = look.note;
    }
}

void GarraSystem::showTries() {
    Label& tries = view_->cabinet.textoIntentos;
    tries.text = std::to_string(fichas);
    tries.animation.play();
}

// With a limit of 3, presses are taken at counts 0, 1 and 2 and refused at 3.
bool GarraSystem::shuffleTakesPress() const {
    return faseGarre != esperaAprietaTutorial3_9 && faseGarre != esperaAprietaTutorial4 && shufflePermitido &&
           cantidadAgitado < Estatica._LIMIT_SHUFLE_CLAWGAME;
}

void GarraSystem::AgitarMesa(ButtonEvent event) {
    if (event == ButtonEvent::Up) {
        // Each pointer release gets here, so the flag picks out the one that ends a shuffle.
        // Passing the count back unchanged only redraws the button, raised, and silver if that was
        // the last shuffle.
        if (std::exchange(shuffleApretado, false))
            setShufflesUsed(cantidadAgitado);
        return;
    }
    if (!shuffleTakesPress())
        return;
    shufflePermitido = false;
    jobs().after(delayShuffle, [this] { shufflePermitido = true; });
    shuffleApretado = true;
    ++cantidadAgitado;
    view_->cabinet.botonShuffle.show(art::claw::button_shuffle_pink, true);
    click();
    view_->heap.shuffle(masaCharm);
}

void GarraSystem::setShufflesUsed(int count) {
    cantidadAgitado = count;
    const bool usedUp = count >= Estatica._LIMIT_SHUFLE_CLAWGAME;
    view_->cabinet.botonShuffle.show(usedUp ? art::claw::button_shuffle_silver : art::claw::button_shuffle_pink);
}

} // namespace brinkfall
