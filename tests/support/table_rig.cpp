/*
 * Drives the physics table and the job clock by hand instead of through the game's frames. open()
 * starts the real game from a prepared save and quiets it, then run() steps the table and the jobs
 * together and calls inspect() at intervals. play() adds taps between stretches of run(), and a
 * piece out of place ends the test by an exception.
 */
#include "support/table_rig.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr int stepsPerInspection = 20;
// At 60 steps a second this is ten seconds. Counted in twenties, 600 still passes, and the 31st
// inspection in a row aloft fails with 620.
constexpr int mostStepsAloft = 10 * 60;
constexpr float aloftY = 1.9f;

bool isInside(Vec3 point, table::Block block) {
    // Clamping changes any point outside the block, so a point on a face counts as inside.
    return point == glm::clamp(point, block.min, block.max);
}

} // namespace

void TableRig::open(int level, const StoredValues& more) {
    saveVeteran(level);
    saveNoTable();
    // Comes after saveNoTable(), so that a snapshot in `more` stays in the save.
    save(more);
    start();
    wait(2.5); // For the strips' colours.
    jobs().killAll();
    Estatica.noPlinko = Estatica.noSpinner = Estatica.noQOTD = true;
    machine().totalExp = -1'000'000;
    aim_ = Random(options.seed);
}

void TableRig::run(float seconds) {
    // Rounded, because a quotient just below a whole number would otherwise lose a step.
    for (long i = std::lround(seconds / fixedStep); i > 0; --i) {
        machine().physicalTable->step();
        jobs().advance(fixedStep);
        if (++steps_ % stepsPerInspection == 0)
            inspect();
    }
}

float TableRig::play(float seconds, float minX, float maxX, const std::function<bool()>& isDone) {
    float played = 0;
    for (; played < seconds && !(isDone && isDone()); played += tapInterval) {
        machine().screenRay.dropAt({aim_.range(minX, maxX), 3, table::glassZ});
        run(tapInterval);
    }
    return played;
}

void TableRig::fillTable() {
    _Bank.counterBank = 100'000;
    _Drop.pourCounters(40, CounterDrop::Cascade);
    play(20);
}

CoinScript& TableRig::layCounter(Vec3 at) {
    _Pool.GetFreeCoin()->enter(at, fromEuler({90, 0, 0}));
    return newest();
}

void TableRig::inspect() {
    using namespace table;
    // A piece out of play loses its count, so that it starts from zero if it is used again.
    std::erase_if(stepsAloft_, [](const auto& entry) { return !entry.first->alive; });
    for (const CoinScript* piece : _Pool.ingameCoins) {
        const Vec3 at = piece->position();
        int& aloft = stepsAloft_[piece];
        aloft = at.y > aloftY ? aloft + stepsPerInspection : 0;
        const char* fault = nullptr;
        // The plate moves with the pusher, so the pusher's position is taken off before the
        // comparison with the plate's block.
        if (!isInside(at, {{cabinetLeft, 0, boardZ}, {cabinetRight, ceiling, cabinetFront}}))
            fault = "has left the cabinet";
        else if (isInside(at, bed) || isInside(at - machine().pusher.actualPosition, plate))
            fault = "has sunk in";
        else if (aloft > mostStepsAloft)
            fault = "is stuck";
        if (fault)
            throw std::runtime_error(fmt::format("After {} s a {} at ({}, {}, {}) {}", steps_ / 60,
                                                 wireText(piece->kind), at.x, at.y, at.z, fault));
    }
}

} // namespace brinkfall
