#pragma once

#include "game/challenge/challenge.h"
#include "game/kit/widgets_fwd.h"

#include <memory>

namespace brinkfall {

class ChallengeSystem;
struct ChallengeView;

/// The page that shows the week and today's tasks, and sells the ways to get ahead.
struct CanvasChallenge {
    void buildChallengePanel();
    /// Also marks the tasks that are done, and claims the prize of a finished day.
    void PaintChallengePanel(bool force = false, bool withoutNextDayOffer = false);
    bool challengePanelMayOpen() const;
    void OpenChallengePanel(bool withoutRepaint = false);
    /// Opens it with its introduction.
    void OpenChallengePanelEspecial();
    void CloseChallengePanel();

    static std::string GetTaskDescription(const TaskGUI& task);
    static float GetTaskProgreso(const TaskGUI& task) { return _Challenge.GetTaskProgresoEstatica(task); }
    /// Queues the drops of a task's prize.
    void ClaimPremio(const TaskGUI& task) const;

    Widget* challengePanel = nullptr;
    std::shared_ptr<ChallengeView> challengeView;
    ChallengeSystem* _challengeSystem = nullptr;
    bool b_EspecialChallengeOpen = false; ///< The introduction is running.

private:
    void markReachedTask();
    void buyFastTrack(int row);
    void buyNextDay();
};

} // namespace brinkfall
