/*
 * Works out where the plate, the walls or the bouncer posts should be after each physics step.
 * One-way movers run a single timed move in height, while the plate swings along z on a clock that
 * wraps. Each return of the plate to the back is noticed once, and that is where a bulldozer
 * starts, is counted and ends.
 */
#include "game/machine/pusher.h"

#include "game/charms/charms.h"
#include "game/machine/cabinet_view.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

// Distances from the back of the stroke.
constexpr float atTheBack = 0.05f;
constexpr float wellAway = 1;

/// Goes from 0 up to 1 and down again, over and over.
float pingPong(float x) {
    // For example, 0.5 gives 0.5, 1 gives 1, 1.5 gives 0.5 again and 2 gives 0.
    return 1 - std::abs(glm::mod(x, 2.f) - 1);
}

bool rollExtraStroke() {
    return _Charm.bulldozerExtraPushWeight > 0 && rng().range(1, 100) <= _Charm.bulldozerExtraPushWeight;
}

} // namespace

Pusher::Pusher(Vec3 start, Vec3 farEnd, bool isOneWay)
    : destination(farEnd), originalPosition(start), destinationPosition(farEnd), actualPosition(start),
      oneWay(isOneWay), interrupcionPosition(start) {}

void Pusher::step() {
    if (paused)
        return;
    if (oneWay)
        stepOneWay();
    else
        stepStroke();
}

void Pusher::Reset() {
    timeTracker = 0;
    actualPosition = originalPosition;
    destinationPosition = destination;
}

void Pusher::OneWayGo() {
    timeTracker = 0;
    // A move that was sinking turns round from where it is, so it does not jump. The clock
    // restarts as well, so the shorter way takes as long as a full one.
    interrupcionPosition = std::exchange(wayBack, false) ? actualPosition : originalPosition;
    wayReady = true;
}

void Pusher::OneWayBack() {
    timeTracker = 0;
    interrupcionPosition = std::exchange(wayReady, false) ? actualPosition : destinationPosition;
    wayBack = true;
}

int Pusher::strokesLeft() const {
    return _Dozer._PUSHER_DOZER_MAX_TIMES + extraDozer - contadorDozer;
}

void Pusher::stepOneWay() {
    if (!wayReady && !wayBack)
        return;
    const float progress = std::clamp(timeTracker * moveSpeed, 0.f, 1.f);
    actualPosition.y =
        std::lerp(interrupcionPosition.y, (wayReady ? destinationPosition : originalPosition).y, progress);
    timeTracker += fixedStep * _Dozer._PUSHER_VELOCITY;
    // The clamp makes progress reach exactly 1, and the end position is already set when the move
    // stops.
    if (progress == 1)
        wayReady = wayBack = false;
}

void Pusher::stepStroke() {
    actualPosition.z = std::lerp(originalPosition.z, destinationPosition.z, pingPong(timeTracker * moveSpeed));
    timeTracker += fixedStep * _Dozer._PUSHER_VELOCITY * (dozerOn ? 0.5f : 1);
    // Taking whole cycles off the clock keeps it precise, and the plate does not jump.
    if (timeTracker > timeLimit)
        timeTracker = std::fmod(timeTracker, 2 / moveSpeed);

    const float travelled = glm::distance(actualPosition, originalPosition);
    // The plate stays this near the back for several steps, so cicled lets only the first one
    // count. It is cleared only once the plate is well away.
    if (travelled < atTheBack && !std::exchange(cicled, true))
        returnToBack();
    if (travelled >= wellAway)
        cicled = false;
}

void Pusher::returnToBack() {
    if (std::exchange(activateDozer, false))
        ActivarDozer();
    if (!dozerOn)
        return;
    // A successful roll counts as 1 and puts the end off. With a limit of 5 and no extras, the
    // fifth count gives 4 and the bulldozer goes on, but the sixth gives at least 5 and ends it.
    if (++contadorDozer - extraDozer - rollExtraStroke() >= _Dozer._PUSHER_DOZER_MAX_TIMES)
        ApagarDozer();
    else
        machine().keepDozerOwed();
}

void Pusher::ActivarDozer() {
    // Done at the back, where the far end hardly affects the position, so the plate does not jump
    // when its stroke grows.
    destinationPosition.z = destination.z + _Dozer._PUSHER_DOZER_ADD;
    dozerOn = true;
    machine().cabinet->showBulldozer(true);
}

void Pusher::ApagarDozer() {
    destinationPosition = destination;
    dozerOn = false;
    // Extras belong to the bulldozer that just ended and must not lengthen the next one.
    contadorDozer = extraDozer = 0;
    machine().cabinet->showBulldozer(false);
    machine().endDozer();
}

} // namespace brinkfall
