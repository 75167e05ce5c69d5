/*
 * Builds the page's widgets once and keeps handles to the parts that change. After that, the show
 * methods switch parts on and off and fill in texts and pictures, while two clips do the
 * animating: one stamps the ticks of a finished day and ends in a cheer, the other puts the page
 * back to rest. The week and the tasks must be built before the ticks, because the clips hold on
 * to their tiles and rows.
 */
#include "game/challenge/challenge_view.h"

#include "game/challenge/wrappings.h"
#include "game/kit/kit.h"
#include "game/kit/piece_pictures.h"

namespace brinkfall {
namespace {

constexpr float doneButtonAlpha = 0.45f;

// The ticks clip.
constexpr float firstTickAt = 0.5f;
constexpr float tickInterval = 0.75f;
// The tasks are stamped at 0.5, 1.25 and 2 seconds. A stamp takes 0.35, so the last has settled by
// 2.35, before the day's own tick, and that one by 3.15, before the cheer.
constexpr float dayTickAt = 2.8f;
constexpr float cheerAt = 3.6f;

/// `y` is on the shortest page; a taller one spreads its parts out, but by less than its height, which would part the
/// rows too far.
Place onPage(float y, float width, float height) {
    constexpr float shortestPage = 1764;
    constexpr float share = 0.45f;
    // The two parts cancel out on a page of 1764, where 330 lands at 330. On a page of 2000 it
    // lands near 415, so its distance from the middle grows from 552 to about 585: 6% for a page
    // 13% taller.
    return Place::pinned({0.5f, 0.5f + share * (y / shortestPage - 0.5f)}, 0, (1 - share) * (y - shortestPage / 2),
                         width, height);
}

Picture taskPicture(TaskKind kind) {
    using namespace art::icons;
    // In the order of TaskKind, which indexes it, so a new kind needs its picture at the same
    // place.
    const std::array pictures{
        charmPicture(1, CharmColor::Pink), boosters, counter_pile, plinko, games, level_up, hammer_gold};
    return pictures[indexOf(kind)];
}

DayTile addDayTile(Widget& week, int dayIndex) {
    constexpr int columns = 4;
    constexpr float pitch = 232;
    const bool last = dayIndex == challengeDays - 1;
    // Four tiles are centred on -348, -116, 116 and 348. The last day has the third column of the
    // second row but is two columns wide, so its centre moves to 232, between the third and the
    // fourth.
    const float x = (float(dayIndex % columns) - (last ? 1 : 1.5f)) * pitch;
    Widget& root = week.add(Place::centre(x, dayIndex < columns ? -118 : 126, (last ? 2 : 1) * pitch - 16, 226));
    addCell(root, Place::fill());
    // Holds the glow, the gold tile and the rays together, so that DayTile::show turns them on
    // with one switch.
    Widget& today = root.add();
    addGlow(today, Place::fill(-70));
    today.add<Image>(Place::fill(-4), skin::tile(Hue::Gold));
    addRays(today, Place::centre(0, 20, 220, 220), withAlpha(white, 0.8f));
    if (last) {
        addGlow(root, Place::centre(0, 24, 420, 200));
        root.add<Image>(Place::centre(-128, 44, 116, 116), art::icons::counter_pile);
        root.add<Image>(Place::centre(124, 40, 110, 110), art::icons::hammer_pink);
        addSparkles(root, Place::centre(0, 16, 360, 160));
    }
    const float side = last ? 160 : 140;
    Image& gift = root.add<Image>(Place::centre(0, 24, side, side), texturas_dias[dayIndex].icon);
    Label& label = root.add<Label>(Place::top(0, 38, 190, 50), "", type::button.sized(42));
    Image& tick = root.add<Image>(Place::centre(20, 36, 130, 130), art::icons::check);
    return {root, today, gift, tick, label};
}

TaskRow addTaskRow(Widget& tasks, int index) {
    Widget& root = addCell(tasks, onPage(930 + 270 * float(index), 1000, 246));
    Widget& done = root.add<Image>(Place::fill(), skin::tile(Hue::Teal));
    Widget& medallion = root.add<Image>(Place::left(124, -2, 196, 196), art::kit::medallion);
    Image& icon = medallion.add<Image>(Place::centre(0, -4, 132, 132), Picture{});
    Image& tick = medallion.add<Image>(Place::centre(48, 44, 130, 130), art::icons::check);
    Confetti& sparkles = medallion.add<Confetti>(Place::fill(), sparkleBurst());
    Label& text = root.add<Label>(Place::left(490, -44, 480, 70), "", type::button.sized(52), Align::Left);
    const ProgressBar bar = addProgressBar(root, Place::left(490, 40, 480, 64), Hue::Green);
    // In the same place as the bar; TaskRow::show has exactly one of the two on.
    Label& doneWords = root.add<Label>(Place::left(490, 40, 480, 64), "Done!", type::prize.sized(56), Align::Left);
    // The price of 0 stands until the first paint fills in the real one.
    const TextButton fastTrack = addPriceButton(root, Place::right(-132, 28, 212, 120),
                                                "fastTrackButtons[" + std::to_string(index) + "]", art::icons::tip, 0);
    fastTrack.button.add<Label>(Place::top(0, -32, 220, 46), "Fast track", type::label.sized(36));
    return {root, done, icon, tick, sparkles, text, bar, doneWords, fastTrack};
}

/// The size of a tick that is stamped on at time 0.
float stampScale(float time) {
    constexpr float seconds = 0.35f;
    // Nothing is drawn before the stamp's time. It then shrinks from 2.6 to 1, dipping slightly
    // below 1 on the way because OutBack overshoots, and stays at 1 afterwards.
    return time < 0 ? 0 : blend(2.6f, 1.f, ease(Ease::OutBack, std::min(time / seconds, 1.f)));
}

} // namespace

void DayTile::show(int day, bool done, bool isToday) const {
    label.text = "Day " + std::to_string(day);
    today.active = isToday;
    tick.active = done;
    // A past day's gift is dimmed once done, but today's stays bright under its tick.
    gift.alpha = done && !isToday ? 0.4f : 1;
}

void TaskRow::show(TaskKind kind, bool done) const {
    icon.picture = taskPicture(kind);
    tick.active = doneOverlay.active = doneWords.active = done;
    bar.root.active = fastTrack.button.interactable = !done;
    fastTrack.button.alpha = done ? doneButtonAlpha : 1;
}

ChallengeView::ChallengeView() : page(addPage(layer(Layer::Panels), "Challenge", "challengeBackButton")) {
    buildWeek();
    buildTasks();
    buildNextDayOffer();
    buildTicks();
    tapadorChallenge = &addCover(page.root);
}

// The offer and the task rows take turns in the same space. Today's gift belongs to the cheer of
// the ticks clip, so the page must have been painted for this day before that clip plays. After
// day 7 the next gift is that of index 0.
void ChallengeView::showNextDayOffer(bool show, int dayIndex) const {
    challengePanelAdelantar->active = show;
    tasks_->active = !show;
    todaysGift_->picture = texturas_dias[dayIndex].icon;
    tomorrowsGift_->picture = texturas_dias[(dayIndex + 1) % challengeDays].icon;
}

void ChallengeView::showTimeLeft(const std::string& time) const {
    timerChallenge->text = challengePanelAdelantarTimer2->text = time;
}

void ChallengeView::buildWeek() {
    Widget& week = page.content.add(onPage(330, 1020, 580));
    Widget& days = addPanel(week, Place::fill()).content;
    addBulbRow(week, Place::top(0, 8, 880, 0), 15);
    for (int i = 0; i < challengeDays; ++i)
        challengeDaysPanels.push_back(addDayTile(days, i));

    Widget& clock = page.content.add(onPage(712, 1000, 100));
    timerChallengeDesc = &clock.add<Label>(Place::left(320, 0, 620, 70), "", type::button.sized(46), Align::Left);
    timerChallenge = &addPill(clock, Place::right(-170, 0, 340, 92), "", art::icons::clock).label;
}

void ChallengeView::buildTasks() {
    tasks_ = &page.content.add();
    for (int i = 0; i < tasksPerDay; ++i)
        challengeTaskPanels.push_back(addTaskRow(*tasks_, i));
    // A child of the tasks, so it disappears with them when the offer is shown.
    giftHint =
        &tasks_->add<Label>(onPage(1672, 1000, 60), "Finish all three to open today's gift!", type::body.sized(42));
}

void ChallengeView::buildNextDayOffer() {
    // Reaches from 806 to 1706 on the shortest page, over the three rows and most of the hint
    // below them.
    Widget& offer = addCell(page.content, onPage(1256, 1000, 900), CellLook::Highlighted);
    offer.active = false;
    playOnShow(offer, springIn(offer));
    addRays(offer, Place::centre(0, -90, 700, 700), withAlpha(palette::gold, 0.6f));
    offer.add<Label>(Place::top(0, 84, 900, 100), "All done for today!", type::prize.sized(80));
    tomorrowsGift_ = &offer.add<Image>(Place::centre(0, -100, 340, 340), Picture{});
    playOnShow(*tomorrowsGift_, sway(*tomorrowsGift_));
    addSparkles(offer, Place::centre(0, -100, 540, 380));
    offer.add<Label>(Place::centre(-160, 150, 400, 60), "Your next gift in", type::message, Align::Right);
    challengePanelAdelantarTimer2 = &offer.add<Label>(Place::centre(220, 150, 320, 70), "", type::number, Align::Left);

    // Clear of the fast-track buttons that take its place, so that a double tap buys nothing more.
    const TextButton skip =
        addPriceButton(offer, Place::bottom(0, -104, 460, 136), "challengePanelAdelantarButton", art::icons::tip, 0);
    skip.button.add<Label>(Place::top(0, -36, 700, 54), "Start the next day now", type::label.sized(42));
    challengePanelAdelantar = &offer;
    challengePanelAdelantarButton = &skip.button;
    challengePanelAdelantarValueText = &skip.label;
}

void ChallengeView::buildTicks() {
    Widget& player = page.root.add();
    Widget& cover = addCover(player);
    Widget& cheer = cover.add();
    addShade(cheer, 0.86f);
    Widget& emblem = cheer.add(Place::centre(0, 80, 560, 560));
    addRays(emblem, Place::fill(-380), withAlpha(palette::gold, 0.8f));
    todaysGift_ = &emblem.add<Image>(Place::fill(), Picture{});
    playOnShow(*todaysGift_, sway(*todaysGift_, 7, 0.7f));
    Widget& ribbon = addRibbon(cheer, Place::centre(0, -400, 1040, 260), "CHALLENGE COMPLETE!").root;
    addConfettiOnShow(cheer, Place::centre(0, 0, 0, 0), confettiBurst());

    // A little longer than the wait for the gift box, so that the cover is never lifted before it.
    Clip ticks(ticksSeconds + 0.2f);
    // Nothing in this clip takes the cover down again; the off clip does that when the page is
    // next opened. While this one plays, PaintChallengePanel leaves the tiles and rows alone.
    ticks.track(cover.active, {{0, true}})
        .track(cheer.active, {{0, false}, {cheerAt, true, Ease::Step}})
        .track(cheer.alpha, {{cheerAt, 0}, {cheerAt + 0.25f, 1}})
        .track(emblem.scale, {{cheerAt, 0}, {cheerAt + 0.5f, 1, Ease::OutBack}})
        .track(ribbon.scale, {{cheerAt + 0.15f, 0}, {cheerAt + 0.6f, 1, Ease::OutBack}});
    Clip off(0.01f);
    // Together with the tracks added in the loops below, this undoes what the ticks clip leaves
    // behind or may leave half done. The clip is so short that the page is at rest almost at once.
    off.track(cover.active, {{0, false}});

    for (int i = 0; i < tasksPerDay; ++i) {
        // The clips keep this reference to the element itself, so the rows must not be added to or
        // moved once the ticks are built. The same holds for the day tiles below.
        const TaskRow& row = challengeTaskPanels[i];
        const float at = firstTickAt + tickInterval * float(i);
        // Drives the size alone. Whether the tick is there at all is set by TaskRow::show, so the
        // row must have been painted as done for the stamp to be seen.
        ticks.drive([&row, at](float time) { row.tick.scale = stampScale(time - at); })
            .track(row.doneOverlay.alpha, {{at, 0}, {at + 0.2f, 1}})
            .track(row.root.scale, {{at, 1}, {at + 0.12f, 1.05f}, {at + 0.4f, 1, Ease::OutBack}})
            .at(at + 0.1f, [&row] { row.sparkles.particles.play(); });
        off.track(row.tick.scale, {{0, 1}}).track(row.doneOverlay.alpha, {{0, 1}});
    }
    for (const DayTile& tile : challengeDaysPanels) {
        // Today's tile is looked up while the clip plays, so one clip serves all seven days, and
        // the ticks of earlier days stay at full size.
        ticks.drive([&tile](float time) { tile.tick.scale = tile.today.active ? stampScale(time - dayTickAt) : 1; });
        off.track(tile.tick.scale, {{0, 1}});
    }
    challengePanelAnimation = &player.animation;
    player.animation.add(ticksClip, std::move(ticks));
    player.animation.add(ticksOffClip, std::move(off));
}

} // namespace brinkfall
