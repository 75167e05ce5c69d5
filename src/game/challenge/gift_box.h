#pragma once

#include "engine/core/action.h"
#include "game/challenge/challenge.h"

#include <memory>

namespace brinkfall {

struct GiftBoxView;

/// The reward for a finished day: the panel ticks the tasks off, and a gift box drops for the player to tap open.
class ChallengeSystem : Pinned {
public:
    ChallengeSystem();
    ~ChallengeSystem();

    /// Starts the presentation, unless it is running.
    void Iniciar(const DayPrizes& prizes, int dayIndex, const TaskRows& rows);
    /// Opens the box and pays its Counters.
    void abrirRegalo();
    /// Leaves; the machine then pays the other prizes.
    void cerrarChallengePremio();

    const std::unique_ptr<GiftBoxView> view;
    TaskRows parametros{};        ///< The tasks that are being paid...
    DayPrizes premios_cantidades; ///< ...and what they pay.
    bool b_canPlay = false;       ///< The box takes a tap.

private:
    void showScene(int dayIndex);
    void inviteTap();
    void readTap();
    void payCounters();
    void handBack();

    bool running_ = false;
};

} // namespace brinkfall
