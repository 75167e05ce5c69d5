/*
 * Shows rewards in cells that are made once and reused. fill sets their contents and hides them,
 * reveal shows one cell, and doubleAmounts raises those on show. update lays the cells out anew
 * from the grid's current size, so a tween can resize the grid without any further call. `rows_`
 * decides between two stretched rows and fixed ones that scroll.
 */
#include "game/levels/reward_grid.h"

#include "game/kit/kit.h"
#include "game/kit/piece_pictures.h"
#include "game/levels/level_rewards.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr int columns = 3;
constexpr int leastRows = 2;
// Rounded up: 17 kinds would need (17 + 2) / 3 = 6 rows. fill takes at most mostRows * columns
// rewards, which is enough for one group of each kind.
constexpr int mostRows = (specialCounterKindCount + columns - 1) / columns;
constexpr float columnWidth = 276;
constexpr float scrollingRowHeight = 250;
constexpr float gap = 14;
constexpr float wordsHeight = 106;
constexpr float largestIcon = 216;

/// The table's names are those of one reward, but for the Drop Zones.
std::string_view one(const LevelUpTable& row) {
    return row.index == SpecialCounterKind::DropZones ? "Drop Zone" : row.nombre;
}

std::string_view several(const LevelUpTable& row) {
    using enum SpecialCounterKind;
    // Kinds that break out keep the table's name for any amount. With no default here, a compiler
    // can point out a kind that is added later.
    switch (row.index) {
    case Counter: return "Counters";
    case MysteryBox: return "Mystery Boxes";
    case Walls: return "Wall builders";
    case Surge: return "Surge droppers";
    case Bouncer: return "Bouncer builders";
    case Cascade: return "Cascades";
    case Silver: return "Silver Counters";
    case Spinner: return "Spinners";
    case PinLighter: return "Pin Lighters";
    case Bulldozer: return "Bulldozers";
    case Tip: return "Tips";
    case Hammer: return "Hammers";
    case Card: return "Cards";
    case Xp10:
    case Xp20:
    case DropZones:
    case Question: break;
    }
    return row.nombre;
}

} // namespace

RewardGrid::RewardGrid(Place place) : ScrollView(place, Axis::Vertical, 0) {
    for (int i = 0; i < mostRows * columns; ++i)
        cells_.push_back(addRewardCell());
}

RewardGrid::Cell RewardGrid::addRewardCell() {
    // Has no size until update gives it one.
    Widget& root = content.add(Place::top(0, 0, 0, 0));
    addCell(root, Place::fill(), CellLook::Empty)
        .add<Image>(Place::centre(0, 0, 120, 120), art::kit::bolt, withAlpha(palette::purple, 0.22f));

    Image& face = addCell(root, Place::fill());
    Widget& stand = face.add(Place::fill(0, 14, 0, wordsHeight));
    Image& icon = stand.add<Image>(Place::centre(0, 0, 0, 0), Picture{});
    Image& decoration = addGlow(stand, Place::fill(-10), withAlpha(palette::bulb, 0.35f));
    // Puts the icon over the glow; the sparkles, added next, lie over both.
    icon.bringToFront();
    addSparkles(stand, Place::fill(26, 14, 26, 14), 2);
    Label& amount = face.add<Label>(Place::bottom(0, -82, 230, 60), "", type::number.sized(54));
    Label& name = face.add<Label>(Place::bottom(0, -38, 240, 38), "", type::small.colored(white));
    Image& cover = face.add<Image>(Place::fill(), skin::tile(Hue::Gold));
    addConfettiOnShow(face, Place::centre(0, 0, 0, 0), sparkleBurst());

    playOnShow(face, Clip(1)
                         .track(face.scale, {{0, 0.6f}, {0.35f, 1, Ease::OutBack}})
                         .track(cover.alpha, {{0, 1}, {1, 0, Ease::OutCubic}})
                         .track(decoration.alpha, {{0.2f, 0}, {0.8f, 1}})
                         .track(icon.rotation, {{0, -40}, {1, 0, Ease::OutElastic}}));
    amount.animation.add("doubled", pop(amount, 1.7f));
    return {root, face, icon, amount, name};
}

void RewardGrid::Cell::setAmount(int value) {
    amount = value;
    amountText.text = withThousands(value);
    name.text = nounFor(value, one, many);
}

void RewardGrid::fill(std::span<const EventosCantidad> rewards) {
    // Full rows, and at least two: 4 rewards give 2 rows, while 7 give 3, the last with two empty
    // cells.
    rows_ = std::max(leastRows, (int(rewards.size()) + columns - 1) / columns);
    enabled = rows_ > leastRows;
    setProgress(0);
    for (int i = 0; i < std::ssize(cells_); ++i) {
        cells_[i].root.active = i < rows_ * columns;
        cells_[i].face.active = false;
        cells_[i].setAmount(0);
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        cells_[i].icon.picture = specialCounterPicture(rewards[i].evento.index);
        // These are views, so the names must outlive the rewards passed in: doubleAmounts reads
        // them again later.
        cells_[i].one = one(rewards[i].evento);
        cells_[i].many = several(rewards[i].evento);
        cells_[i].setAmount(rewards[i].numero);
    }
}

void RewardGrid::reveal(int cell) {
    cells_.at(cell).face.active = true;
    // The lower edge of the cell's row. Cell 7 is in the third row, which ends at 3 * 250 = 750,
    // so a grid 552 high scrolls to 198; cell 5 ends at 500 and moves nothing.
    const float foot = float(cell / columns + 1) * rowHeight();
    if (enabled && foot > scroll + size.y)
        tweens().to(scroll, foot - size.y, 0.3f);
}

void RewardGrid::doubleAmounts() {
    for (Cell& cell : cells_) {
        // Leaves out empty cells as well as those not revealed yet.
        if (!cell.face.active)
            continue;
        // Going through setAmount also renews the noun: 1 "Tip" becomes 2 "Tips".
        cell.setAmount(2 * cell.amount);
        cell.amountText.animation.play();
    }
}

float RewardGrid::rowHeight() const {
    // Two rows get 276 each from a height of 552, and 418 once the grid has grown to 836.
    return rows_ > leastRows ? scrollingRowHeight : size.y / leastRows;
}

void RewardGrid::update(float seconds) {
    const float height = rowHeight();
    for (int i = 0; i < rows_ * columns; ++i) {
        Cell& cell = cells_[i];
        // The columns stand at -276, 0 and 276. Cell 4 is the middle one of the second row, so
        // with rows of 276 its centre is at 1.5 * 276 = 414.
        cell.root.position = {float(i % columns - 1) * columnWidth, (float(i / columns) + 0.5f) * height};
        cell.root.size = Vec2(columnWidth, height) - gap;
        // The room left by the words and gaps: 276 - 106 - 28 = 142. A row of 418 would leave 284,
        // so there the limit of 216 applies.
        cell.icon.size = Vec2(std::min(height - wordsHeight - 2 * gap, largestIcon));
    }
    setContentLength(float(rows_) * height);
    ScrollView::update(seconds);
}

} // namespace brinkfall
