// A try from the press that drops the claw until it is home again.
#include "art/claw.h"
#include "game/claw/claw_game.h"
#include "game/claw/claw_layout.h"
#include "game/claw/claw_view.h"
#include "game/machine/machine_script.h"
#include "game/state/owed.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

using namespace claw;

struct Descent {
    float height;
    float seconds;
};
constexpr Descent ontoHeap{7.57f, 2};
constexpr Descent ontoChute{9.82f, 1.5f};

constexpr float descentDelay = 1;
/// A piece within this share of the grab distance ends the descent early, after a last dip.
constexpr float touchShare = 0.39f;
constexpr Descent dip{0.2f, 0.4f};
constexpr float closingSeconds = 0.85f;

constexpr float pullSeconds = 0.13f;
constexpr float pullRise = 0.13f;
constexpr float liftSeconds = 2;
/// How a carried piece lies in the fingers: leaning back, with its face to the player.
constexpr Vec3 carriedAngles{-50, 0, 0};

constexpr float letGoDelay = 0.3f;
constexpr float recloseDelay = 0.95f;
constexpr float waitAfterOpening = 1.9f;
constexpr float waitInCorner = 1;
constexpr float homingSeconds = 0.5f;
/// Lets the last prize be seen before the offer of another game.
constexpr float offerDelay = 2;

void play(Sound sound) {
    machine().oneShotSource.playOneShot(clipOf(sound));
}

/// Runs an axis back to the near end of its travel, in its share of the time that the whole travel takes.
void travelBack(float& axis, float nearEnd, float farEnd, Action arrived) {
    tweens().to(axis, nearEnd, travelSeconds * (axis - nearEnd) / (farEnd - nearEnd),
                {.onComplete = std::move(arrived)});
}

} // namespace

void GarraSystem::drop() {
    letGoThisTry_ = false;
    // What a drop in the corner caught falls as the claw opens.
    letGo();
    view_->garraGO.open();
    play(Sound::ClawOpen);
    jobs().after(descentDelay, [this] { descend(); });
}

void GarraSystem::descend() {
    float& height = view_->garraGO.position.y;
    droppedInCorner_ = isInCorner(view_->garraGO.position);
    const Descent descent = droppedInCorner_ ? ontoChute : ontoHeap;
    const TweenOptions thenClose{.onComplete = [this] { closeOnHeap(); }};

    const auto lower = [this, &height, start = height, descent, thenClose](float progress) {
        height = blend(start, descent.height, progress);
        if (progress < 1 && view_->heap.hasPieceWithin(toleranciaAgarre * touchShare, view_->garraGO.grip())) {
            tweens().kill(&height);
            tweens().to(height, height - dip.height, dip.seconds, thenClose);
        }
    };
    tweens().run(&height, descent.seconds, lower, thenClose);
}

void GarraSystem::closeOnHeap() {
    view_->garraGO.close();
    jobs().after(closingSeconds, [this] {
        grab();
        carry();
    });
}

void GarraSystem::grab() {
    if (_PROBABILIDAD_ASEGURAMIENTO < rng().range(0, 100))
        return;
    const Vec3 grip = view_->garraGO.grip();
    atascadoGO = view_->heap.pieceToGrab(grip, {toleranciaAgarre, toleranciaCorrimiento});
    if (!atascadoGO)
        return;

    atascadoGO->body.setEnabled(false);
    heldOffset_ = atascadoGO->body.position() - grip;
    tweens().to(heldOffset_, {0, heldOffset_.y + pullRise, 0}, pullSeconds);
    // It slips into the hollow of the fingers on the way up.
    tweens().to(heldOffset_, {0, 0.15f, 0}, liftSeconds / 2, {.delay = pullSeconds});
    tweens().to(atascadoGO->node.rotation, fromEuler(carriedAngles), liftSeconds / 2, {.delay = pullSeconds});
}

void GarraSystem::carry() {
    Vec3& position = view_->garraGO.position;
    const auto comeForward = [this, &position] { travelBack(position.z, limiteAb, limiteAr, [this] { release(); }); };
    const auto comeAcross = [&position, comeForward] {
        machine().loopSource.playLooped(clipOf(Sound::ClawMotor));
        travelBack(position.x, limiteD, limiteI, comeForward);
    };
    tweens().to(position.y, garraGOSpawn.y, liftSeconds, {.onComplete = comeAcross});
}

void GarraSystem::release() {
    machine().loopSource.stop();
    if (droppedInCorner_)
        return jobs().after(waitInCorner, [this] { returnHome(); });

    view_->garraGO.open();
    play(Sound::ClawOpen);
    resetGarra();
    jobs().timeline({
        {letGoDelay, [this] { letGo(); }},
        {recloseDelay, [this] { view_->garraGO.close(); }},
        {waitAfterOpening, [this] { returnHome(); }},
    });
}

void GarraSystem::letGo() {
    ClawSlot* slot = std::exchange(atascadoGO, nullptr);
    if (!slot)
        return;
    slot->body.place(slot->node.position, slot->node.rotation);
    slot->body.setEnabled(true);
    letGoThisTry_ = true;
    play(Sound::ClawRelease);
}

void GarraSystem::returnHome() {
    Vec3& position = view_->garraGO.position;
    tweens().to(position.x, garraGOSpawn.x, homingSeconds);
    tweens().to(position.z, garraGOSpawn.z, homingSeconds, {.onComplete = [this] { endTry(); }});
}

void GarraSystem::endTry() {
    settleTry();
    view_->cabinet.boton.show(art::claw::button_back);
    view_->prompt.root.active = false;
    if (!b_terminoSegundaFaseTutorial)
        return nextTry();
    setShufflesUsed(0);
    if (Estatica._LAST_3_GARRA_TUTORIAL_ENABLED)
        explainTheRest();
    else
        endLesson();
}

void GarraSystem::nextTry() {
    if (fichas > 0)
        enterPhase(ClawPhase::enSpawn);
    else if (letGoThisTry_)
        jobs().after(offerDelay, [this] { VideoOrBack(); });
    else
        VideoOrBack();
}

void GarraSystem::settleTry() {
    if (!std::exchange(tryOpen_, false))
        return;
    if (fichas > 0)
        return _Owed.setAmount(owed_, fichas);
    _Owed.pay(owed_);
    machine().BloquearCronometroGarra();
}

void GarraSystem::resetGarra() {
    view_->garraGO.position = garraGOSpawn;
    view_->garraGO.calm();
}

} // namespace brinkfall
