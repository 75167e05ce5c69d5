#pragma once

namespace brinkfall {

/// The machine's share of the daily challenge: its days and its claims.
struct MachineChallenge {
    /// Works out which day of the challenge it is and starts its countdown; with `advance`, moves on to the next day.
    void StartChallengeTimer(bool advance);
};

} // namespace brinkfall
