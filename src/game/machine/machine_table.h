#pragma once

#include "game/boosters/table_boosters.h"
#include "game/machine/coin_verifier.h"
#include "game/machine/pin_strips.h"
#include "game/machine/pusher.h"
#include "game/machine/scoring.h"
#include "game/machine/screen_ray.h"
#include "game/machine/shake_bar.h"

#include <memory>

namespace brinkfall {

class Table;
struct CabinetView;

/// All of MachineScript that is the pusher table.
struct MachineTable : MachineTaps, MachineScoring, MachineShakeBar, MachinePinStrips, MachineTableBoosters {
    MachineTable();
    ~MachineTable();

    /// Gives the cabinet its rigid bodies and starts the physics steps, the taps and the count of pieces.
    void buildTable(CabinetView& view);
    /// Pushes the physics tunables into the table, before any piece exists.
    void applyPhysicsTunables();
    /// From now on, gives back every piece that has left the machine.
    void startStrayCheck();
    /// From now on, sweeps the table and stores its snapshot every few seconds.
    void startTableJob();

    /// Stores the snapshot of the pieces in play.
    void SaveGamePhysics();
    /// Stores the snapshot at the end of this frame, in the commit of what put a piece on the table.
    void saveTableAtFrameEnd() { tableToSave = true; }
    /// Puts the pieces of the stored snapshot back, if there is one. What cannot be read is left out with a warning.
    void rebuildTable();
    /// Builds the heap that a new table starts with, if the pool holds enough Counters.
    void BunchCoins();
    void GrupoMonedas();

    std::unique_ptr<Table> physicalTable;
    CabinetView* cabinet = nullptr;
    Pusher pusher;   ///< The plate.
    Pusher muro1;    ///< The walls booster.
    Pusher bouncer1; ///< The bouncer posts.
    CoinVerifier coinVerifier;

    bool tableToSave = false;        ///< A piece has entered since the snapshot was stored.
    bool playerPrefCargados = false; ///< The pools have been asked to fill.
    int porcentaje = 52;             ///< Of the loading bar.
    int monedasLanzadas = 0;         ///< Counters dropped.
    int monedasInstanceadas = 0;     ///< Pieces built, but for the free hammers.
    int monedasEnJuego = 0;          ///< Pieces in play.
};

} // namespace brinkfall
