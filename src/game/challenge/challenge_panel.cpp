/*
 * Paints the challenge page and handles what is bought on it. Painting also moves the day along:
 * its last step marks a task whose counter has reached its need and paints again, until none is
 * left or the day is done. Play and purchases meet in claimIfDayIsDone, which hands a finished day
 * to the machine. The two task lists are read side by side under the same row number: `listaTasks`
 * for what is done, `_LISTA_TASK_ESTATICA` for kind, need and price.
 */
#include "game/challenge/challenge_panel.h"

#include "game/analytics/events.h"
#include "game/audio/sound_player.h"
#include "game/challenge/challenge_view.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/format.h"
#include "game/machine/machine_script.h"
#include "game/menus/challenge_entry.h"
#include "game/menus/main_menu.h"
#include "game/state/bank.h"
#include "game/state/services.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

constexpr float reopenDelay = 0.25f;

TaskRows todaysRows() {
    return rowsOfDay(_Challenge.GetDayChellengeIndex());
}

int fastTrackPrice(int row) {
    const TaskGUI& task = _Challenge._LISTA_TASK_ESTATICA[row];
    return _Challenge.GetPrecioFastTask(task.costFastTrack, task.taskType);
}

/// True if that finished the day, whose prize is then claimed.
bool claimIfDayIsDone() {
    // Callers repaint only on false. With the day done, a repaint could swap the task rows for the
    // next-day offer before their ticks have been played.
    const bool done = _Challenge.todayIsDone();
    if (done) {
        // The ticks of the tasks are played before the gift comes, under no call to finish them.
        canvas().challengeView->giftHint->active = false;
        machine().ClaimPremioChallenge(todaysRows());
    }
    return done;
}

// The balance is not checked here, so the caller must have done it. The mark and the payment both
// come before the save, so that it is not taken between them.
void payForTask(int row, std::string_view event) {
    const int price = fastTrackPrice(row);
    TaskGUI& task = _Challenge.listaTasks[row];
    task.status = true;
    _Bank.tipsBank -= price;
    play().SaveGame();
    _Firebaseevento.Evento(event, task);
    _Firebaseevento.EventoSpend(events::spendVirtualCurrency, price, fmt::format("T{}D{}", task.taskNumber, task.day));
}

void payForNextDay(int price) {
    _Bank.tipsBank -= price;
    play().SaveGame();
    machine().StartChallengeTimer(true);
}

/// `afterShop` runs only if the day has not run out in the meantime, and with it what was to be bought.
void sendToShop(Action afterShop) {
    _Sound.PlayOneShot(Sound::Refusal);
    // The start is copied, as it identifies the day: a new day writes another one, and then the
    // row and price held by `afterShop` would belong to the wrong day. The shop is closed either
    // way.
    const auto back = [dayStart = _Challenge.challengeTimerDate, afterShop = std::move(afterShop)] {
        canvas().CloseCurrencyStoreGUI();
        if (dayStart == _Challenge.challengeTimerDate)
            afterShop();
    };
    canvas().OpenCurrencyStore(back, false);
}

void paintDays(const ChallengeView& view) {
    const int today = _Challenge.GetDayChellengeIndex();
    // On day 10 today's index is 2, so the tiles run from day 8 to day 14.
    const int firstDay = _Challenge.actualChallengeDay - today;
    for (int i = 0; i < challengeDays; ++i)
        view.challengeDaysPanels[i].show(firstDay + i, _Challenge.CompletoTodosLosTask(i), i == today);
}

void paintTask(const TaskRow& view, int row) {
    const TaskGUI& task = _Challenge._LISTA_TASK_ESTATICA[row];
    view.show(task.taskType, _Challenge.listaTasks[row].status);
    view.text.text = CanvasChallenge::GetTaskDescription(task);
    view.bar.fill.fillAmount = CanvasChallenge::GetTaskProgreso(task);
    view.bar.label.text = withThousands(_Challenge.countTowards(task)) + "/" + withThousands(task.GetCantidadNeed());
    view.fastTrack.label.text = withThousands(fastTrackPrice(row));
}

} // namespace

void CanvasChallenge::buildChallengePanel() {
    challengeView = std::make_shared<ChallengeView>();
    challengePanel = &challengeView->page.root;
    TarvoMono::SetButtonEvent(challengeView->page.back, [this] {
        _Sound.SonidoClickBoton();
        CloseChallengePanel();
    });
    TarvoMono::SetButtonEvent(*challengeView->challengePanelAdelantarButton, [this] { buyNextDay(); });
    for (int i = 0; i < tasksPerDay; ++i)
        TarvoMono::SetButtonEvent(challengeView->challengeTaskPanels[i].fastTrack.button,
                                  [this, i] { buyFastTrack(todaysRows()[i]); });
}

void CanvasChallenge::PaintChallengePanel(bool force, bool withoutNextDayOffer) {
    if (!force && !challengeIsUnlocked())
        return;
    _Firebaseevento.Evento(events::screenView, "Challenge");
    _CanvasChallenge.SetRellenoBarra(_Challenge.GetAmountProgresoChallenge());
    const ChallengeView& view = *challengeView;
    // The clip is animating these same rows and tiles. A task reached meanwhile is marked by a
    // later repaint, since its counter is kept.
    if (view.challengePanelAnimation->isPlaying(ticksClip))
        return;

    const int today = _Challenge.GetDayChellengeIndex();
    const bool done = _Challenge.todayIsDone();
    paintDays(view);
    view.timerChallengeDesc->text = done ? "Next challenge in" : "Time to complete Challenge:";
    view.showNextDayOffer(done && !withoutNextDayOffer, today);
    view.giftHint->active = !done;
    view.challengePanelAdelantarButton->active = today != challengeDays - 1 || _Challenge._CHALLENGE_INFINITO;
    view.challengePanelAdelantarValueText->text = withThousands(_Challenge.GetPrecioDesbloqueoDiaChallenge());
    for (int i = 0; i < tasksPerDay; ++i)
        paintTask(view.challengeTaskPanels[i], todaysRows()[i]);
    // Last, because it may paint the whole page again, and a step after it would run once more for
    // the outer, older pass.
    markReachedTask();
}

// Marks the first one; its repaint finds the next.
void CanvasChallenge::markReachedTask() {
    for (const int row : todaysRows()) {
        TaskGUI& task = _Challenge.listaTasks[row];
        // The count is capped at the need, so a reached task gives exactly 1 and the comparison is
        // not upset by rounding.
        if (task.status || GetTaskProgreso(_Challenge._LISTA_TASK_ESTATICA[row]) < 1)
            continue;
        // Set before the repaint below, which would otherwise find this same task again without
        // end.
        task.status = true;
        // The day logic reads the stored list back, and must not find a paid day open again.
        _Challenge.storeStatus();
        _Firebaseevento.Evento(events::taskCompleted, task);
        if (!claimIfDayIsDone())
            PaintChallengePanel();
        return;
    }
}

std::string CanvasChallenge::GetTaskDescription(const TaskGUI& task) {
    // The need follows the day after the first week: on day 8 a tip task reads 160 counters,
    // whatever its row holds.
    const int need = task.GetCantidadNeed();
    const std::string n = withThousands(need);
    const std::string_view times = need == 1 ? "time" : "times";
    switch (task.taskType) {
    case TaskKind::Charm: return fmt::format("Collect {} charms", n);
    case TaskKind::Boost: return fmt::format("Use {} boosters", n);
    case TaskKind::Spin: return fmt::format("Spin {} {}", n, times);
    case TaskKind::TipCounter: return fmt::format("Tip {} counters", n);
    case TaskKind::PlayMinigame: return need == 1 ? "Play drop zone" : fmt::format("Play {} drop zones", n);
    case TaskKind::LevelUp: return fmt::format("Level up {} {}", n, times);
    default: return {};
    }
}

void CanvasChallenge::buyFastTrack(int row) {
    if (_Challenge.listaTasks[row].status)
        return;
    if (_Bank.tipsBank < fastTrackPrice(row))
        return sendToShop([this, row] {
            // Checked afresh, because the player may come back without enough Tips, or the task
            // may have been finished in the meantime.
            if (_Challenge.listaTasks[row].status || _Bank.tipsBank < fastTrackPrice(row))
                return;
            payForTask(row, events::taskBoughtAfterTopUp);
            if (!claimIfDayIsDone())
                OpenChallengePanel();
        });
    _Sound.PlayOneShot(Sound::Click);
    payForTask(row, events::taskBought);
    if (!claimIfDayIsDone())
        PaintChallengePanel();
}

void CanvasChallenge::buyNextDay() {
    const int price = _Challenge.GetPrecioDesbloqueoDiaChallenge();
    // The price can be held through the visit to the shop, since sendToShop drops the purchase if
    // the day has changed.
    if (_Bank.tipsBank < price)
        return sendToShop([price] {
            if (_Bank.tipsBank >= price)
                payForNextDay(price);
        });
    _Sound.PlayOneShot(Sound::Click);
    payForNextDay(price);
}

// A claim waits for this as well, through the machine's check that the screen is free.
bool CanvasChallenge::challengePanelMayOpen() const {
    return !Estatica.b_OtherGameSpecialCounterActived && Estatica.b_CanClick &&
           !_CanvasMainmenu.csc->challengeMenuButton.tapador->active;
}

void CanvasChallenge::OpenChallengePanel(bool withoutRepaint) {
    if (!challengePanelMayOpen())
        return;
    // Lifts the cover that the ticks clip puts up and brings the ticks back to full size, or the
    // page would open covered after a prize.
    challengeView->challengePanelAnimation->play(ticksOffClip);
    play().PauseGame();
    challengePanel->active = true;
    if (!withoutRepaint)
        PaintChallengePanel();
}

// Forced, so it paints even before the challenge is unlocked. The cover stays up until the info
// panel is closed; a moment later the page is closed and opened again in the ordinary way, which
// ends the introduction.
void CanvasChallenge::OpenChallengePanelEspecial() {
    PaintChallengePanel(true);
    challengeView->challengePanelAnimation->play(ticksOffClip);
    challengePanel->active = challengeView->tapadorChallenge->active = b_EspecialChallengeOpen = true;

    const auto handOver = [this] {
        challengeView->tapadorChallenge->active = false;
        jobs().after(reopenDelay, [this] {
            // The player may have been quicker.
            if (!b_EspecialChallengeOpen)
                return;
            CloseChallengePanel();
            OpenChallengePanel();
        });
    };
    _CanvasMainmenu.OpenInfoPanel(Estatica.challenger_textos_ayuda[0],
                                  [handOver] { _CanvasMainmenu.CloseInfoPanel(handOver); });
}

void CanvasChallenge::CloseChallengePanel() {
    play().ResumeGame();
    challengePanel->active = false;
    canvas().HabilitarPoolAnimation();
    // Clearing the flag also tells a pending handover that the player has already closed the page,
    // so it does not open again.
    if (std::exchange(b_EspecialChallengeOpen, false))
        canvas().ApagarDesbloqueoFeatures();
}

} // namespace brinkfall
