#pragma once

#include "engine/ui/widget.h"
#include "game/cards/cards.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// A category on the album's first page.
class CategoryTile : public Widget {
public:
    CategoryTile(Place place, int category);

    /// Shows or hides the progress.
    void EnableBarra(bool show) { progress_->active = show; }
    /// Shows how many cards are owned, or the mark of a full set.
    void SetBarra(int owned);
    /// Locks or unlocks it.
    void EnableBlock(bool locked);

    Button& button;
    Widget* badge = nullptr;

private:
    void buildProgress(Widget& column, int prize);
    void buildLock(int level);

    Widget* progress_ = nullptr;
    Widget* underWay_ = nullptr;
    Image* fill_ = nullptr;
    Label* count_ = nullptr;
    Widget* completeMark_ = nullptr;
    Widget* lock_ = nullptr;
};

/// A card's place in the album: a named slot, until the card is stuck over it.
class CardCell : public Widget {
public:
    /// How long a sticker takes to settle.
    static constexpr float growSeconds = 0.6f;

    CardCell(Place place, const Carta& card);

    void showCopies(int copies);
    void growSticker(Action end);

private:
    Widget* slot_ = nullptr; ///< The empty slot, which the sticker takes the place of.
    Widget* sticker_ = nullptr;
    Widget* copiesBadge_ = nullptr;
    Label* copies_ = nullptr;
};

/// The nine cells of a category over its prize. It starts switched off.
class CategoryPage : public Widget {
public:
    explicit CategoryPage(int category);

    /// Shows the mark of a full set, or else the prize for it.
    void SetCategoriaCompleted(bool complete);

    Button* back = nullptr;
    std::array<CardCell*, cardsPerCategory> cells{};

private:
    void buildFooter(Widget& parent, int prize);

    Widget* prize_ = nullptr;
    Widget* completedMark_ = nullptr;
};

} // namespace brinkfall
