/*
 * Sets up the pusher table and keeps it in order while it runs. buildTable comes first: it makes
 * the physical table that applyPhysicsTunables writes to, and hooks the physics step, the piece
 * counts and the deferred snapshot into the stage. Two repeating jobs then take lost pieces back
 * into the shared pool, and one of them also stores the snapshot. The opening heap is laid from
 * the same pool.
 */
#include "game/machine/machine_table.h"

#include "engine/core/log.h"
#include "game/levels/level_rewards.h"
#include "game/machine/drop.h"
#include "game/machine/piece_pool.h"
#include "game/machine/table.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/state/tuning.h"

namespace brinkfall {
namespace {

constexpr Vec3 raised{0, table::boosterTravel, 0};

constexpr float strayCheckInterval = 2;
constexpr float strayHeight = 500;
constexpr float tableJobDelay = 0.5f;
constexpr float tableJobInterval = 5;
constexpr float lostCharmHeight = -22.64f;

constexpr int heapRows = 6;
constexpr int trialHeapRows = 4;
constexpr int heapColumns = 7;
constexpr float heapSpacing = 0.336f;
constexpr Vec3 heapCorner{-1.02368f, 2, 0.925f};

// The two periodic jobs share this, each with its own test and log line. A lost piece goes back to
// the pool before its Destruir is called.
void takeBack(auto isLost, std::string_view logLine) {
    for (CoinScript* piece : PiecePool::Pieces(_Pool.ingameCoins))
        if (isLost(*piece)) {
            logDebug("{}", logLine);
            _Pool.Reincorporar(*piece);
            piece->Destruir();
        }
}

// Lays nothing when the pool has no free Counter. The quarter turn about x brings the faces of the
// upright model to look up and down, so that it lies flat.
void layCounter(Vec3 inPlayField) {
    if (CoinScript* counter = _Pool.GetFreeCoin())
        counter->enter(table::playFieldOrigin + inPlayField, fromEuler({90, 0, 0}));
}

// Unlike layCounter, this adds no playFieldOrigin: the position is handed on as given.
void laySpecialCounter(SpecialCounterKind kind, Vec3 position) {
    _Drop.SoltarSpecialCounter(_Levelup.row(kind), false, position);
}

} // namespace

// The plate's two ends differ only in z, so it travels along the table. The walls and the bouncers
// share a purely vertical travel, from 0 up to boosterTravel.
MachineTable::MachineTable()
    : pusher(table::plateOrigin, {table::plateOrigin.x, table::plateOrigin.y, table::plateLimitZ}, false),
      muro1(Vec3(0), raised, true), bouncer1(Vec3(0), raised, true) {}

MachineTable::~MachineTable() = default;

void MachineTable::buildTable(CabinetView& view) {
    cabinet = &view;
    physicalTable = std::make_unique<Table>(view);
    stage().eachFixedStep([this] { physicalTable->step(); });
    stage().eachFrame([this](float) {
        screenRay.update();
        monedasEnJuego = int(_Pool.ingameCoins.size());
        monedasInstanceadas = monedasEnJuego + int(_Pool.freeCoins.size() + _Pool.freeBigCoins.size() +
                                                   _Pool.freeCharms.size() + _Pool.freeSpecialCounters.size());
    });
    // Entering pieces only set the flag, so that several in one frame are stored together, after
    // they have all been placed.
    stage().eachFrameEnd([this] {
        if (tableToSave)
            SaveGamePhysics();
    });
}

void MachineTable::applyPhysicsTunables() {
    TableBodies& bodies = physicalTable->bodies;
    bodies.world.setGravity({0, _Fisicas._GRAVITY_CONST, 0});
    // Only z is tunable; x and y are read back from the body and kept.
    const Vec3 underBox = bodies.underBox->position();
    bodies.underBox->place({underBox.x, underBox.y, _Fisicas._UNDERBOX_POSITION}, noRotation);
    bodies.bed->setFriction(_Fisicas._BASE_STATIC_FRICTION);

    // The start is an offset from plateParentZ, while the limit is used as it stands. Both are set
    // before Reset, so that it works with the new ends.
    pusher.originalPosition.z = table::plateParentZ + _Dozer._PUSHER_START_POSITION;
    pusher.destination.z = _Dozer._PUSHER_LIMIT_POSITION;
    pusher.Reset();
    bodies.plate.body->setFriction(_Dozer._PUSHER_STATIC_FRICTION);
    bodies.plate.body->setMass(_Dozer._PUSHER_MASS);

    for (const auto& strip : bodies.pins)
        for (Body* pin : strip)
            pin->setShape(
                Shape::disc(table::pinSize.radius * usableScale(_Pinlighter._PIN_SCALE), table::pinSize.thickness));
}

// Only height counts, in either direction: a piece at y = -501 is taken back, one at y = -500
// stays.
void MachineTable::startStrayCheck() {
    jobs().repeat(strayCheckInterval, strayCheckInterval, Jobs::forever, [] {
        // Written so that a height that is not a number counts as astray.
        takeBack([](const CoinScript& piece) { return !(std::abs(piece.position().y) <= strayHeight); },
                 "-APP- el REINCORPORAR");
    });
}

// Sweeps before it stores, so that a sunken charm does not return with the snapshot. A charm at y
// = -30 is caught here, though the stray check would let it be.
void MachineTable::startTableJob() {
    jobs().repeat(tableJobDelay, tableJobInterval, Jobs::forever, [this] {
        takeBack([](const CoinScript& piece) { return piece.charm() && piece.position().y < lostCharmHeight; },
                 "DEBUGZ  - Eliminando objeto mal guardado bajo el y -22f");
        // A table stored in the middle of a shake's push would keep little of it. The push stores it as it ends.
        if (!shakeIsUnstored())
            SaveGamePhysics();
    });
}

// Asks for 6 * 7 = 42 free Counters, even for the trial bed, whose grid takes 28.
void MachineTable::BunchCoins() {
    if (std::ssize(_Pool.freeCoins) >= heapRows * heapColumns)
        GrupoMonedas();
}

void MachineTable::GrupoMonedas() {
    const bool isTrialBed = Estatica.camaTest == 1;
    // Columns run along x and rows along z, all at one height. In the full grid the last Counter
    // is at x = -1.02368 + 6 * 0.336 = 0.99232 and z = 0.925 + 5 * 0.336 = 2.605, before
    // layCounter adds the origin.
    for (int row = 0; row < (isTrialBed ? trialHeapRows : heapRows); ++row)
        for (int column = 0; column < heapColumns; ++column)
            layCounter(heapCorner + Vec3(column, 0, row) * heapSpacing);
    for (const float x : {-0.575f, -0.208f, 0.147f, 0.513f})
        layCounter({x, 1.13f, 0.5728612f});
    laySpecialCounter(SpecialCounterKind::DropZones, {5.928862f, 2.534f, 1.906672f});
    laySpecialCounter(SpecialCounterKind::Question, {5.508862f, 2.534f, isTrialBed ? 2.3f : 3.3f});
    laySpecialCounter(SpecialCounterKind::Question, {5.018862f, 2.534f, 2.74f});
}

} // namespace brinkfall
