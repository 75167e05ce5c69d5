#pragma once

#include "game/challenge/challenge.h"
#include "game/kit/buttons.h"
#include "game/kit/page.h"
#include "game/kit/parts.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// Ticks off the three tasks and then the day, and swallows all taps meanwhile...
inline constexpr std::string_view ticksClip = "v4-challenges-ticks";
/// ...and this one takes that show away.
inline constexpr std::string_view ticksOffClip = "v4-challenges-ticks-todoapagado";
inline constexpr float ticksSeconds = 5.8f;

struct DayTile {
    Widget& root;
    Widget& today;
    Image& gift;
    Image& tick;
    Label& label;

    void show(int day, bool done, bool isToday) const;
};

struct TaskRow {
    Widget& root;
    Widget& doneOverlay;
    Image& icon;
    Image& tick;
    Confetti& sparkles;
    Label& text;
    ProgressBar bar;
    Label& doneWords; ///< In place of the bar.
    TextButton fastTrack;

    void show(TaskKind kind, bool done) const;
};

struct ChallengeView : Pinned {
    ChallengeView();

    /// Shows the offer in place of the tasks, or the tasks.
    void showNextDayOffer(bool show, int dayIndex) const;
    void showTimeLeft(const std::string& time) const;

    Page page;
    std::vector<DayTile> challengeDaysPanels;
    std::vector<TaskRow> challengeTaskPanels;
    Label* timerChallengeDesc = nullptr;
    Label* timerChallenge = nullptr;

    Widget* challengePanelAdelantar = nullptr; ///< The offer to start the next day at once.
    Widget* giftHint = nullptr;                ///< Asks for all of the day's tasks while some are left.
    Button* challengePanelAdelantarButton = nullptr;
    Label* challengePanelAdelantarValueText = nullptr;
    Label* challengePanelAdelantarTimer2 = nullptr;

    Animation* challengePanelAnimation = nullptr;
    Widget* tapadorChallenge = nullptr; ///< Covers the page during its introduction.

private:
    void buildWeek();
    void buildTasks();
    void buildNextDayOffer();
    void buildTicks();

    Widget* tasks_ = nullptr;
    Image* todaysGift_ = nullptr;
    Image* tomorrowsGift_ = nullptr;
};

} // namespace brinkfall
