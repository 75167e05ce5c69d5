#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "game/state/owed.h"

#include <optional>
#include <vector>

namespace brinkfall {

enum class CharmColor;
struct BigTipTable;
struct LevelUpTable;

/// The queues of owed records that the machine pays one at a time: pieces, and the Counters, Tips and cards that wait
/// their turn with them. Each record is paid, and taken off the journal, in the commit that drops it and saves the
/// table with it; a booster takes its record over, and pays it when its run ends. The first record of an idle queue is
/// paid at once. Nothing is paid while the machine is paused.
struct DropQueues {
    /// Owes pieces, and queues their drop: the only way to put a prize on the table.
    int owe(OwedPiece piece, int detail = 0, int count = 1);
    /// Owes a record of any kind that the queue pays, and queues it.
    int owe(const Owed& record);
    /// Queues a record that is owed already.
    void queue(int owedId);
    /// Queues what the last run left owed, once the machine runs.
    void payAtStart();
    /// Queues a pop-on offer. It runs only when an offer may be shown.
    void DropPoponControl(Action action);

    // "Play the next one" of each queue.
    void ReproducirSiguienteDropGO();
    void ReproducirSiguienteDropCascadas();
    void ReproducirSiguienteDropPopon();

    std::vector<int> colaDropGO; ///< "Cola" is a queue; "en proceso" says that its runner is armed.
    bool b_colaEnProceso = false;
    float delayDropGO = 0.4f;
    std::vector<int> colaDropCascadas;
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
    /// Owes a rain of so many silver Counters, which drop in batches.
    void SoltarSilverCoinEnCanaleta(int cantidad);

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
    /// The rare charm booster: owes a pink charm.
    void SoltarCharmBoost();
    /// Owes a pink charm, with a toast.
    void SoltarRareCharm();
    /// Owes a charm of any colour but pink.
    void SoltarColouredCharm();

    /// Starts one of the boosters that the player has unlocked.
    void SoltarActivarRandomBooster();
};
inline Drop _Drop;

} // namespace brinkfall
