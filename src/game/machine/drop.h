#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"

#include <functional>
#include <optional>
#include <vector>

namespace brinkfall {

enum class CharmColor;
struct BigTipTable;
struct LevelUpTable;

/// Three queues that run their actions one at a time. The first action of an idle queue runs at once.
struct DropQueues {
    /// Queues an action that puts something on the table. It never runs while the machine is paused.
    void DropGOControl(Action action);
    /// The same for cascades, which are spaced further apart.
    void DropCascadasControl(Action action);
    /// Queues a pop-on offer. It runs only when an offer may be shown.
    void DropPoponControl(Action action);

    // "Play the next one" of each queue.
    void ReproducirSiguienteDropGO();
    void ReproducirSiguienteDropCascadas();
    void ReproducirSiguienteDropPopon();

    std::vector<Action> colaDropGO; ///< "Cola" is a queue; "en proceso" says that its runner is armed.
    bool b_colaEnProceso = false;
    float delayDropGO = 0.4f;
    std::vector<Action> colaDropCascadas;
    bool b_colaCascadasEnProceso = false;
    float delayDropCascadas = 2;
    std::vector<Action> colaDropPopon;
    bool b_colaPoponEnProceso = false;
};

/// Why a Counter is dropped.
enum class CounterDrop {
    Tap,       ///< Enters the slot above the target, and may turn silver.
    Cascade,   ///< Appears at the target.
    SilverRain ///< Appears at the target, silver.
};

/// The ways in which pieces enter the machine ("soltar" is to drop). With its pool empty, a spawner does nothing.
struct Drop : DropQueues {
    void Soltar(Vec3 target, CounterDrop reason);
    /// A Counter from where the other pieces enter.
    void SoltarCounter();
    /// Pours Counters from the cascade points, left and right in turn.
    void pourCounters(int count, CounterDrop reason);
    /// Queues a rain of so many silver Counters, in batches. `afterBatch` hears how many each has dropped.
    void SoltarSilverCoinEnCanaleta(int cantidad, std::function<void(int)> afterBatch = {});

    /// The row's special counter, or with `b_withRandom` a drawn one. At a `specialPosition` it lies flat.
    void SoltarSpecialCounter(const LevelUpTable& row, bool b_withRandom = false,
                              std::optional<Vec3> specialPosition = {});
    void SoltarSpecialCounter(const BigTipTable& row, bool b_withRandom = false,
                              std::optional<Vec3> specialPosition = {});
    void SoltarSpecialCounterRandom();

    /// The giant Surge Counter.
    void SoltarBigCoin();
    /// A hammer of a drawn colour.
    void SoltarMartilloRandom();

    /// A charm of a random unlocked family.
    void SoltarCharm(CharmColor color);
    /// A given charm, with no sound and no tutorial. Placed at `correctPosition`, it does not shake the table.
    void SoltarCharmNoGUI(int id, CharmColor color, std::optional<Vec3> correctPosition = {});
    /// A given charm, only while the debug aids are on.
    void SoltarCharm(int id, CharmColor color);
    /// The rare charm booster: queues a pink charm.
    void SoltarCharmBoost();
    /// Queues a pink charm, with a toast.
    void SoltarRareCharm();
    /// Queues a charm of any colour but pink.
    void SoltarColouredCharm();

    /// Starts one of the boosters that the player has unlocked.
    void SoltarActivarRandomBooster();
};
inline Drop _Drop;

} // namespace brinkfall
