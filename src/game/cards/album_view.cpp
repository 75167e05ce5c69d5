/*
 * Builds the album's widgets: a tile for each category, and a page with a three by three grid of
 * that category's cards above the prize for the set. The constructors read names, pictures, prizes
 * and levels from _Cartas once and keep pointers to the children that change. Later calls mostly
 * switch between two widgets that share a place, such as progress and completion mark, or empty
 * slot and sticker. The one animated step is growSticker, which sticks a new card over its slot.
 */
#include "game/cards/album_view.h"

#include "art/album.h"
#include "game/cards/card_face.h"
#include "game/kit/kit.h"
#include "game/state/services.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

// Indexed by category, and used for both the tile and the ribbon of its page, so the two match.
constexpr std::array<Hue, cardCategoryCount> hues{Hue::Green, Hue::Blue, Hue::Purple, Hue::Gold, Hue::Pink,
                                                  Hue::Coral, Hue::Blue, Hue::Purple, Hue::Teal, Hue::Coral};

constexpr std::string_view growClip = "stickerAgranda";
constexpr float stickerDelay = 0.067f;
constexpr float cellScale = 0.88f;

/// Three by three, with the rows spreading over a taller screen.
Place cellPlace(int id) {
    // The remainder is the column and the whole quotient the row, and the half centres the cell in
    // its third. Id 5 gives column 2, row 1 and the anchor (0.83, 0.5). Ids must run from 0 to 8
    // to stay in the grid.
    constexpr int side = 3;
    const Vec2 anchor = (Vec2(id % side, id / side) + 0.5f) / float(side);
    return Place::pinned(anchor, 0, 0, CardFace::cardSize.x, CardFace::cardSize.y);
}

Widget& addEmptySlot(Widget& cell, const Carta& card) {
    const Color tint = card.isRare() ? palette::gold : palette::lilac;
    Widget& parent = cell.add();
    parent.add<Image>(Place::fill(6), card.isRare() ? art::album::slot_gold : art::album::slot_purple);
    parent.add<Label>(Place::top(0, 204, 200, 180), std::to_string(card.id + 1), type::display.colored(tint)).alpha =
        0.6f;
    parent.add<Label>(CardFace::namePlace(), std::string(card.nombre), type::label.sized(42).colored(tint));
    return parent;
}

} // namespace

CategoryTile::CategoryTile(Place place, int category)
    : Widget(place), button(add<Button>(Place::fill(), fmt::format("subCategoriasBotones[{}]", category))) {
    const CategoriaCarta& set = _Cartas.categorias[category];
    button.add<Image>(Place::fill(), skin::tile(hues[category]));
    Widget& face = button.add(Place::centre(0, 0, 460, 280));
    face.add<Label>(Place::topStrip(44, 70), std::string(set.nombre), type::title.sized(52));
    Widget& emblem = face.add(Place::left(104, 34, 190, 190));
    addGlow(emblem, Place::fill(-30), withAlpha(white, 0.45f));
    emblem.add<Image>(Place::fill(), set.picture);
    buildProgress(face.add(Place::right(-128, 34, 236, 170)), set.premioCompleto);
    buildLock(set.desbloqueo);
    // A child of the tile rather than of the button, so it keeps its full strength when
    // EnableBlock dims the button.
    badge = &addBadge(*this, Place::topRight(-24, 24, 68, 68)).root;
}

// Builds both states in the same column. SetBarra picks one, while EnableBarra switches the column
// that holds them.
void CategoryTile::buildProgress(Widget& column, int prize) {
    progress_ = &column;
    underWay_ = &column.add();
    underWay_->add<Amount>(Place::topStrip(42, 70), art::icons::counter, withThousands(prize));
    const ProgressBar bar = addProgressBar(*underWay_, Place::bottomStrip(-44, 64));
    fill_ = &bar.fill;
    count_ = &bar.label;

    completeMark_ = &column.add();
    completeMark_->add<Image>(Place::top(0, 48, 110, 110), art::icons::star);
    addTag(*completeMark_, Place::bottomStrip(-34, 60), "Complete", Hue::Gold);
    addSparkles(*completeMark_, Place::fill(), 3);
}

void CategoryTile::buildLock(int level) {
    // The veil turns the grey of the disabled button into the page's purple.
    lock_ = &add();
    lock_->add<Image>(Place::fill(), skin::tile(Hue::Purple), withAlpha(white, 0.3f));
    Widget& notice = lock_->add(Place::centre(102, 34, 240, 190));
    notice.add<Image>(Place::top(0, 46, 92, 92), art::icons::lock);
    notice.add<Label>(Place::bottomStrip(-50, 90), fmt::format("Unlocks\nat Level {}", level), type::label.sized(38));
}

void CategoryTile::SetBarra(int owned) {
    // Four cards of nine give a fill of 0.44 and the text "4/9". From nine on, the mark replaces
    // the bar, whose fill and text are still updated out of sight. The cast to float matters, as a
    // whole division would stay at 0 until the set is full.
    completeMark_->active = owned >= cardsPerCategory;
    underWay_->active = !completeMark_->active;
    fill_->fillAmount = float(owned) / cardsPerCategory;
    count_->text = fmt::format("{}/{}", owned, cardsPerCategory);
}

void CategoryTile::EnableBlock(bool locked) {
    lock_->active = locked;
    button.interactable = !locked;
    // The alpha is set in both directions, so unlocking also undoes the dimming.
    button.alpha = locked ? 0.6f : 1;
}

CardCell::CardCell(Place place, const Carta& card) : Widget(place) {
    // Shrinks the whole cell. The clip below scales the face inside it, so its 1 means the settled
    // size in the grid and it leaves this value alone.
    scale = cellScale;
    slot_ = &addEmptySlot(*this, card);
    CardFace& face = add<CardFace>();
    face.show(card);
    sticker_ = &face;
    const Captioned badge = addRosette(face, Place::topRight(-26, 30, 104, 104), "");
    copiesBadge_ = &badge.root;
    copies_ = &badge.label;

    Confetti& sparks = add<Confetti>(Place::centre(0, 0, 0, 0), sparkleBurst());
    // The sticker swells to 1.35 with a tilt, is level again at 0.5 seconds and back to size at
    // 0.55. The sparks go off on the way down. The callback may hold sparks by reference because
    // the widget is a child of this cell.
    animation.add(growClip, Clip(growSeconds)
                                .track(face.scale, {{0, 1}, {0.25f, 1.35f, Ease::OutCubic}, {0.55f, 1, Ease::OutBack}})
                                .track(face.rotation, {{0, 0}, {0.25f, -6}, {0.5f, 0}})
                                .at(0.35f, [&sparks] { sparks.particles.play(); }));
}

void CardCell::showCopies(int copies) {
    // No copies show the empty slot, one shows the sticker alone, and two or more add the rosette
    // with the number.
    sticker_->active = copies != 0;
    slot_->active = !sticker_->active;
    copiesBadge_->active = copies >= 2;
    copies_->text = std::to_string(copies);
}

void CardCell::growSticker(Action end) {
    // At 1.35 times its size the sticker is wider than its cell and would otherwise pass under its
    // neighbours.
    bringToFront();
    // The slot stays visible until the clip has begun to enlarge the sticker, so the card appears
    // already growing. The job holds this cell, which must therefore live past the delay. The
    // copies rosette is not touched here; showCopies sets it.
    jobs().after(stickerDelay, [this] {
        sticker_->active = true;
        slot_->active = false;
    });
    TarvoMono::PlayAnimation(*this, growClip, std::move(end));
}

CategoryPage::CategoryPage(int category) {
    const CategoriaCarta& set = _Cartas.categorias[category];
    const Page page = addPage(*this, "Cards", fmt::format("subPanelesBotonesAtras[{}]", category));
    // The outer widget alone decides whether the page shows, so the inner root is kept on and a
    // caller has one switch to use.
    active = false;
    page.root.active = true;
    back = &page.back;

    addRibbon(page.content, Place::top(0, 128, 760, 190), std::string(set.nombre), hues[category]);
    // The side mirrors both position and sway, so the two emblems lean in opposite directions.
    for (const float side : {-1.f, 1.f}) {
        Image& emblem = page.content.add<Image>(Place::top(side * 440, 118, 150, 150), set.picture);
        playOnShow(emblem, sway(emblem, side * 5));
    }
    buildFooter(page.content, set.premioCompleto);
    Widget& grid = page.content.add(Place::fill(24, 212, 24, 166));
    // Cells are stored by card id, not by position in the list, so ids within a category must be
    // distinct and below cardsPerCategory. A larger one would write past the array.
    for (const Carta& card : _Cartas.GetCategoriaList(category))
        cells[card.id] = &grid.add<CardCell>(cellPlace(card.id), card);
}

void CategoryPage::buildFooter(Widget& parent, int prize) {
    // The prize plate and the completed tag share this place, and SetCategoriaCompleted shows one
    // of the two.
    const Place place = Place::bottom(0, -88, 900, 116);
    prize_ = &parent.add<Image>(place, skin::plate(place.size.y));
    prize_->add<Label>(Place::fill(50, 10, 330, 14), "Collect all 9 to win", type::onPlate);
    prize_->add<Amount>(Place::right(-190, -2, 280, 92), art::icons::counter_pile, withThousands(prize),
                        type::prize.sized(68));

    completedMark_ = &addTag(parent, place, "Completed!", Hue::Gold).root;
    addSparkles(*completedMark_, Place::fill());
}

void CategoryPage::SetCategoriaCompleted(bool complete) {
    prize_->active = !complete;
    completedMark_->active = complete;
}

} // namespace brinkfall
