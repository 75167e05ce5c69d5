/*
 * Builds the panel's page, its rows and its info dialog, and offers the small setters through
 * which PiggyBankPanel fills them. The constructor creates every widget once and keeps pointers to
 * those that change later; prices and counts hold no real values until PaintPanel first runs. It
 * finishes by registering itself in _CanvasPiggybank.csc and having the buttons wired. The
 * breaking scene is built by buildSmash and buildCheers and hangs beside the page, not inside it.
 */
#include "art/boosters.h"
#include "art/charms.h"
#include "game/kit/kit.h"
#include "game/kit/neon_frame.h"
#include "game/kit/piece_pictures.h"
#include "game/piggy_banks/hammers.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/piggy_banks/piggy_looks.h"

#include <fmt/format.h>

namespace brinkfall {
namespace {

constexpr Color enoughColor = rgb(0x5CF636);
constexpr Color shortColor = rgb(0xE90B93);
// Rows are 260 high, so this leaves 16 between them.
constexpr float rowPitch = 276;

/// Centred `y` below the middle of the page's content as the design lays it out; a taller screen spreads the rows
/// apart instead of leaving bands above and below them.
Place spread(float x, float y, float w, float h) {
    constexpr float designHeight = Canvas::designSize.y - Page::headerHeight;
    // Only the vertical anchor scales with the screen; x and the size stay fixed. A y of 0 gives
    // the anchor 0.5, and half of designHeight gives 1, the bottom edge.
    return Place::pinned({0.5f, 0.5f + y / designHeight}, x, 0, w, h);
}

Place rowPlace(int kind) {
    // The five rows are centred at -540, -264, 12, 288 and 564.
    return spread(0, -540 + rowPitch * float(kind), 1010, 260);
}

} // namespace

// The order matters: the tutorial hand needs the first row's OPEN button, buildInfoPanel needs
// piggybankPanel, and buildCheers needs the scene that buildSmash creates.
CanvasPiggybankController::CanvasPiggybankController() {
    const Page page = addPage(layer(Layer::Panels), "Piggy Banks", "botonAtras");
    piggybankPanel = &page.root;
    botonAtras = &page.back;
    buildStock(page.content);
    for (int kind = 0; kind < piggyKindCount; ++kind)
        buildRow(page.content, kind);
    botonRewardVideoMartilloVerde =
        &addVideoButton(page.content, spread(0, 785, 680, 128), "botonRewardVideoMartilloVerde", "+1 Green Hammer")
             .button;

    piggybankTapadorTutorialA = &addNeonFrame(page.content, rowPlace(0), palette::gold);
    piggybankTapadorTutorialB = &addTutorialHand(*chanchos[0].open, Place::centre(60, 20, 10, 10));
    piggybankTapador = &addShade(page.root);
    piggybankTapadorTutorialA->active = piggybankTapador->active = false;

    buildInfoPanel();
    buildSmash();
    buildCheers();
    _CanvasPiggybank.csc = this;
    // Last, since it dereferences csc and the buttons of every row and of the dialog.
    _CanvasPiggybank.SetEventosBotones();
}

void CanvasPiggybankController::buildStock(Widget& content) {
    for (int color = 0; color < hammerColorCount; ++color) {
        Image& pill = content.add<Image>(spread(-372 + 256 * float(color), -770, 220, 96), skin::pill(96));
        pill.add<Image>(Place::left(36, -6, 140, 140), hammerPicture(HammerColor(color)));
        martillos[color] = &pill.add<Label>(Place::fill(96, 8, 20, 8), "0", type::number);
    }
}

void CanvasPiggybankController::buildRow(Widget& list, int kind) {
    const PiggyLook& look = piggyLooks[kind];
    Row& row = chanchos[kind];
    Image& cell = addCell(list, rowPlace(kind));
    addGlow(cell, Place::left(140, 0, 320, 320), withAlpha(look.glaze, 0.5f));
    Image& piggy = cell.add<Image>(Place::left(140, -6, 250, 250), look.picture);
    // The last number grows from 2 to 2.8 down the list, so that the piggies do not sway in step.
    playOnShow(piggy, sway(piggy, 3, 2 + 0.2f * float(kind)));
    cell.add<Label>(Place::left(530, -76, 500, 70), look.name, type::button, Align::Left);
    row.info =
        &addRoundButton(cell, Place::right(-70, -72, 80, 80), fmt::format("chanchosInfo[{}]", kind), art::icons::info)
             .button;

    float x = 340;
    for (int color = 0; color < hammerColorCount; ++color) {
        // A colour that costs nothing gets no picture and no label, and its null entry is what
        // setPrice tests. Because x advances only for colours that cost, no gap is left: a price
        // in the first and third colours sits at 340 and 482. The matrix is read once here, so it
        // must be filled before the view is built.
        if (_Martillos.martillosMatrix[kind][color] == 0)
            continue;
        cell.add<Image>(Place::left(x, 6, 96, 96), hammerPicture(HammerColor(color)));
        Image& pill = cell.add<Image>(Place::left(x, 80, 132, 56), skin::pill(56));
        row.prices[color] = &pill.add<Label>(Place::fill(10, 2, 10, 2), "", type::label.sized(40));
        x += 142;
    }

    const Place buttonPlace = Place::right(-160, 46, 260, 120);
    row.open = &addTextButton(cell, buttonPlace, fmt::format("chanchos[{}]", kind), "OPEN").button;
    // Lies exactly where the OPEN button does; EnableBotonPiggy shows one or the other.
    row.locked = &cell.add<Image>(buttonPlace, skin::pill(120));
    row.locked->add<Image>(Place::centre(0, 0, 84, 84), art::icons::lock);
}

void CanvasPiggybankController::buildInfoPanel() {
    const Dialog dialog =
        addDialog(*piggybankPanel, {.title = "WHAT'S INSIDE?", .size = {880, 740}, .closeName = "infoPanelCerrar"});
    infoPanel = &dialog.root;
    infoPanelCerrar = dialog.close;
    Widget& pictures = dialog.content.add(Place::topStrip(80, 300));
    addRays(pictures, Place::centre(0, 0, 620, 620));
    // Has no picture until ShowInside picks one.
    infoPanelPrize = &pictures.add<Image>(Place::centre(0, 0, 290, 290), Picture());
    infoPanelCard = &pictures.add<Image>(Place::centre(200, 40, 180, 180), art::icons::cards);
    addSparkles(pictures, Place::centre(0, 0, 520, 300), 3);
    playOnShow(*infoPanelPrize, springIn(*infoPanelPrize, 0.5f));
    playOnShow(*infoPanelCard, springIn(*infoPanelCard, 0.6f));
    infoPanelText = &dialog.content.add<Label>(Place::fill(0, 250, 0, 10), "", type::message);
}

void CanvasPiggybankController::SetCantidadMartillo(int color, int owned) const {
    martillos[color]->text = std::to_string(owned);
}

void CanvasPiggybankController::setPrice(int kind, int color, int owned, int price) const {
    // Having exactly the price counts as enough: 3 of 3 shows "3/3" in enoughColor, 2 of 3 shows
    // "2/3" in shortColor.
    if (Label* label = chanchos[kind].prices[color]) {
        label->text = fmt::format("{}/{}", owned, price);
        label->style = label->style.colored(owned >= price ? enoughColor : shortColor);
    }
}

void CanvasPiggybankController::EnableBotonPiggy(int kind, bool affordable) const {
    chanchos[kind].open->active = affordable;
    chanchos[kind].locked->active = !affordable;
}

void CanvasPiggybankController::ShowInside(PiggyKind kind, std::string_view text) const {
    // In the order of PiggyKind. The Standard piggy shows a mystery box because its charm is drawn
    // only when it is opened.
    constexpr std::array<Picture, piggyKindCount> prizes{art::charms::mystery_box_green, art::icons::boosters,
                                                         art::boosters::rare_charm, art::icons::plinko,
                                                         art::icons::claw};
    infoPanelPrize->picture = prizes[indexOf(kind)];
    // Every piggy but the plain one adds a card.
    const bool withCard = kind != PiggyKind::Standard;
    infoPanelCard->active = withCard;
    // Makes room for the card. The prize, 290 wide, then spans -235 to 55, and the card 110 to
    // 290; alone, the prize stays in the middle.
    infoPanelPrize->offset.x = withCard ? -90 : 0;
    infoPanelText->text = text;
}

// Only shows or hides; ShowInside must have filled the dialog first.
void CanvasPiggybankController::EnableInfoPanel(bool show) const {
    infoPanel->active = show;
}

} // namespace brinkfall
