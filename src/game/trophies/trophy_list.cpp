/*
 * Builds the scrolling list of trophy rows and fills it from the status that Estatica holds. The
 * rows are made once, in index order, and keep references to their widgets. Task, level and
 * progress start without values, so a row is complete only after paint() has run. Scrolling to a
 * row is a tween on the scroll offset, which a drag or a jump cancels.
 */
#include "game/trophies/trophy_list.h"

#include "engine/core/log.h"
#include "game/kit/kit.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "game/trophies/achievements.h"
#include "game/trophies/trophy_medals.h"

namespace brinkfall {
namespace {

constexpr float rowPitch = 208;
constexpr float listMargin = 16;
constexpr float barHeight = 46;
constexpr float scrollSeconds = 0.3f;
/// The share of the list that is left to scroll when each row is brought into view.
constexpr std::array<float, trophyCount> rowPositions{1, 0.847f, 0.694f, 0.499f, 0.339f, 0.158f, 0.019f, 0, 0, 0};

ScrollView& addScrollView(Widget& page, float top) {
    Widget& area = page.add<Image>(Place{{0, 0.5f}, {1, 1}, {0, top / 2}, {0, -top}}, art::kit::page);
    // The content is 208 * 10 + 2 * 16 = 2112 long: ten rows and a margin at each end.
    ScrollView& view = area.add<ScrollView>(Place::fill(), Axis::Vertical, rowPitch * trophyCount + 2 * listMargin);
    area.add<Image>(Place::topStrip(0, 16), palette::ink).add<Image>(Place::fill(0, 3, 0, 5), palette::brass);
    return view;
}

TrophyRow addRow(Widget& list, int index) {
    const AchievementDescription& trophy = _Achievements._ACHIEVEMENT_DESCRIPTIONS[index];
    // Places count from the row's middle: the first is at 16 + 104 = 120 and the second at 328.
    // Rows are 196 high, which leaves a gap of 12.
    Widget& row = addCell(list, Place::top(0, listMargin + rowPitch * (float(index) + 0.5f), 1020, rowPitch - 12));
    Widget& marker = addCell(row, Place::fill(), CellLook::Highlighted);
    marker.active = false;
    addMedal(row, Place::left(104, 0, 160, 160), trophy.tipoTrofeo);
    row.add<Label>(Place::topLeft(490, 46, 570, 60), std::string(trophy.title), type::title.sized(48), Align::Left);
    Label& description =
        row.add<Label>(Place::topLeft(595, 96, 780, 48), "", type::body.sized(34).colored(white), Align::Left);
    Label& level = row.add<Label>(Place::topRight(-130, 46, 200, 60), "", type::prize.sized(46), Align::Right);

    const ProgressBar progress = addProgressBar(row, Place::topLeft(598, 150, 786, barHeight));
    Image& fill = progress.root.add<Image>(Place(progress.fill), skin::capsule(Hue::Gold, progress.fill.extent().y));
    // The fill was added after the label and would otherwise cover it.
    progress.label.bringToFront();
    Image& flash = row.add<Image>(Place::fill(), skin::plate(60));
    flash.additive = true;
    Widget& cover = row.add<Image>(Place::fill(), skin::cell(), withAlpha(palette::night, 0.72f));
    // Follows the order of TrophyRow's members. Several neighbours share a type, such as fill and
    // flash, so a swap would compile and show the wrong widget.
    return {trophy.tipoTrofeo, marker, description, level, progress, fill, flash, cover};
}

std::string taskText(const AchievementDescription& trophy) {
    constexpr std::string_view blank = "xx";
    std::string text(trophy.description);
    // The search goes on from the inserted number, which holds no "xx", so the loop ends, and a
    // text may name the target more than once.
    for (size_t at = text.find(blank); at != std::string::npos; at = text.find(blank, at))
        text.replace(at, blank.size(), withThousands(Estatica.GetTresholdAchievement(trophy.id)));
    return text;
}

} // namespace

void TrophyRow::paint() const {
    paintProgress();
    paintLevel();
    levelUpFill.active = flash.active = cover.active = false;
}

void TrophyRow::paintProgress() const {
    const int id = _Achievements.describe(kind).id;
    const int target = Estatica.GetTresholdAchievement(id);
    // Progress can run past the target: 130 of 100 shows as 100 / 100 with a full bar. The target
    // must not be negative, since clamp needs its bounds in order.
    const int done = std::clamp(Estatica.GetAchievementStatus(id)->exp, 0, target);
    // A target of 0 gives an empty bar instead of a division by zero.
    progress.fill.fillAmount = target > 0 ? float(done) / float(target) : 0;
    progress.label.text = withThousands(done) + " / " + withThousands(target);
}

void TrophyRow::paintLevel() const {
    const AchievementDescription& trophy = _Achievements.describe(kind);
    level.text = "Level " + std::to_string(Estatica.GetAchievementStatus(trophy.id)->level);
    description.text = taskText(trophy);
}

TrophyList::TrophyList(Widget& page, float top) : verticalTrofeosScroll(addScrollView(page, top)) {
    for (int index = 0; index < trophyCount; ++index)
        minipanelesAchivements.push_back(addRow(verticalTrofeosScroll.content, index));
    // Without this, the tween from ClickTrofeo() would keep pulling the list away from the finger.
    // The callback holds `this`, so the list must stay where it was built.
    verticalTrofeosScroll.onFrame = [this](float) {
        if (verticalTrofeosScroll.isDragged())
            tweens().kill(&verticalTrofeosScroll.scroll);
    };
}

// Other rows keep their markers until clearMarkers() runs.
void TrophyList::ClickTrofeo(int index) {
    logDebug("Click trofeo");
    minipanelesAchivements[index].marker.active = true;
    ScrollView& view = verticalTrofeosScroll;
    view.stopMoving();
    // The table holds the share still left below, so the first row gives 0 and the last three give
    // the whole range. The fourth, at 0.499, scrolls 601.2 of a range of 1200.
    tweens().to(view.scroll, (1 - rowPositions[index]) * view.range(), scrollSeconds, {.ease = Ease::Linear});
}

void TrophyList::jumpTo(int index) {
    tweens().kill(&verticalTrofeosScroll.scroll);
    verticalTrofeosScroll.setProgress(1 - rowPositions[index]);
}

void TrophyList::clearMarkers() {
    for (const TrophyRow& row : minipanelesAchivements)
        row.marker.active = false;
}

} // namespace brinkfall
