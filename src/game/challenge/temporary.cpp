// TEMPORARY: the challenge never runs.
#include "game/challenge/challenge.h"
#include "game/challenge/challenge_days.h"
#include "game/challenge/challenge_panel.h"
#include "game/kit/placeholder.h"

namespace brinkfall {

void DailyChallenge::AddTaskProgresoEstatica(TaskKind) {}
// Zero is also a valid index: it picks the first day in tables that go by day index.
int DailyChallenge::GetDayChellengeIndex() const {
    return 0;
}
bool DailyChallenge::CompletoTodosLosTask(int) const {
    return false;
}
void MachineChallenge::StartChallengeTimer(bool) {}

// The panel pointer is still filled here, although painting and opening do nothing.
void CanvasChallenge::buildChallengePanel() {
    challengePanel = placeholderPanel();
}
void CanvasChallenge::PaintChallengePanel(bool, bool) {}
void CanvasChallenge::OpenChallengePanel(bool) {}
void CanvasChallenge::OpenChallengePanelEspecial() {}
float DailyChallenge::GetAmountProgresoChallenge() const {
    return 0;
}

} // namespace brinkfall
