#pragma once

namespace brinkfall {

/// Counters refill by themselves up to a limit, during play and while the player is away.
struct MachineRegeneration {
    /// From now on, adds a Counter every so many seconds.
    void OnlineRegenerationCounter();
    /// Grants what was earned while away, then lets the start-of-session flow go on.
    void OfflineRegenerationCounter();

    // Neither does anything before play has started.
    void enterBackground();
    void leaveBackground();
    /// Schedules the reminders.
    void CalcularNotificacionTiempoOffline() const;

private:
    void countSecond();

    int secondsCounted_ = 0;
    /// This run has paid the time away that came before it.
    bool awayPaid_ = false;
};

} // namespace brinkfall
