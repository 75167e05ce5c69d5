#pragma once

#include "game/kit/widgets_fwd.h"

namespace brinkfall {

struct CanvasChallenge {
    void buildChallengePanel();
    /// Also marks the tasks that are done, and claims the prize of a finished day.
    void PaintChallengePanel(bool force = false, bool withoutNextDayOffer = false);
    void OpenChallengePanel(bool withoutRepaint = false);
    /// Opens it with its introduction.
    void OpenChallengePanelEspecial();

    Widget* challengePanel = nullptr;
};

} // namespace brinkfall
