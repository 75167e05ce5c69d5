#pragma once

#include "game/challenge/challenge.h"

namespace brinkfall {

/// The machine's share of the daily challenge: its days and its claims.
///
/// A day lasts 24 hours from when it starts. A finished one leads to the next if the player is back within 48 hours of
/// that start; anything else breaks the run off, and it starts again at day 1.
struct MachineChallenge {
    /// Works out which day of the challenge it is and starts its countdown; with `advance`, moves on to the next day.
    void StartChallengeTimer(bool advance);
    /// Starts the countdown.
    void SetChallengeTimer();
    /// Marks the days up to this index as done and the rest as open.
    void CorregirTaskBug(int dayIndex);
    /// Draws new kinds for the week's tasks, and opens them all.
    void RandomListaTaskChallenger();
    /// Puts the built-in week back.
    void ResetListaTaksChallenger();

    /// Presents the prize of a finished day as soon as the screen is free. Only a retry gets past a claim under way.
    void ClaimPremioChallenge(const TaskRows& rows, bool retry = false);
    /// Whether no panel but the challenge's own is open.
    bool PanelesCerradosParaChallenge() const;
    /// After the gift box: reopens the panel and drops the prizes.
    void finPremioChallenger(const TaskRows& rows);

    bool flagChallenger = false; ///< A claim is under way.

private:
    void startNextDay();
    void startAtDayOne();
};

} // namespace brinkfall
