#include "engine/core/log.h"
#include "game/machine/drop.h"
#include "game/offers/pop_on_offer.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

constexpr float quickRetry = 0.25f;

/// Runs the first action of a queue. With none left it disarms the runner, and says so with false.
bool runFirst(std::vector<Action>& queue, bool& isArmed) {
    isArmed = !queue.empty();
    if (!isArmed)
        return false;
    // Taken out first: it may add to the queue.
    const Action first = std::move(queue.front());
    queue.erase(queue.begin());
    first();
    return true;
}

} // namespace

void DropQueues::DropGOControl(Action action) {
    if (Estatica.pause_physics)
        return jobs().after(delayDropGO, [this, action] { DropGOControl(action); });
    colaDropGO.push_back(std::move(action));
    if (!b_colaEnProceso)
        ReproducirSiguienteDropGO();
}

void DropQueues::ReproducirSiguienteDropGO() {
    if (Estatica.pause_physics || runFirst(colaDropGO, b_colaEnProceso))
        jobs().after(delayDropGO, [this] { ReproducirSiguienteDropGO(); });
}

void DropQueues::DropCascadasControl(Action action) {
    if (Estatica.pause_physics)
        return jobs().after(quickRetry, [this, action] { DropCascadasControl(action); });
    colaDropCascadas.push_back(std::move(action));
    if (!b_colaCascadasEnProceso)
        ReproducirSiguienteDropCascadas();
}

void DropQueues::ReproducirSiguienteDropCascadas() {
    if (Estatica.pause_physics || runFirst(colaDropCascadas, b_colaCascadasEnProceso))
        jobs().after(delayDropCascadas, [this] { ReproducirSiguienteDropCascadas(); });
}

void DropQueues::DropPoponControl(Action action) {
    if (!_CanvasPopon.PuedeMostrarPopon())
        return jobs().after(quickRetry, [this, action] { DropPoponControl(action); });
    colaDropPopon.push_back(std::move(action));
    if (!std::exchange(b_colaPoponEnProceso, true))
        ReproducirSiguienteDropPopon();
}

void DropQueues::ReproducirSiguienteDropPopon() {
    _Popon.recomputeDelays();
    logDebug("-APP- tiempo extra es  {} {} {}", _Popon._POP_ON_REAL_DELAY - _Popon._POP_ON_DELAY,
             _Popon._POP_ON_REAL_DELAY, _Popon._POP_ON_SHOW_REAL_TOLERANCE);
    if (!_CanvasPopon.PuedeMostrarPopon() || runFirst(colaDropPopon, b_colaPoponEnProceso))
        jobs().after(float(_Popon._POP_ON_SHOW_REAL_TOLERANCE), [this] { ReproducirSiguienteDropPopon(); });
}

} // namespace brinkfall
