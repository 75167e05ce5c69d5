/*
 * Builds the full-screen offers' widgets from a table of looks and hands back pointers to the
 * parts that CanvasOffers fills in later, such as the price and the amounts. A label that an offer
 * doesn't use stays null, and paintOffer tests for that. Boosters are complete here, since a sale
 * holds one of each.
 */
#include "art/shop.h"
#include "game/kit/kit.h"
#include "game/kit/piece_pictures.h"
#include "game/offers/sale_screens.h"
#include "game/shop/sandbox_sheet.h"

namespace brinkfall {
namespace {

struct OfferLook {
    const char* backName;
    const char* acceptName;
    const char* title;
    const char* pitch;
    Hue hue;
    Color light;
    Picture art;
};

// The rows keep the order of Offer, since buildOfferScreen picks by index; a new offer needs its
// row in the same place.
const OfferLook looks[] = {
    {"botonBackInterestitialSales1", "botonAceptarInterestialSales1", "SEASIDE TREAT",
     "Three scoops of luck in one cone!", Hue::Pink, palette::pink, art::shop::offer_cone},
    {"botonBackInterestitialSales2", "botonAceptarInterestialSales2", "CASTLE KEEP",
     "Raise the walls and keep every win!", Hue::Blue, palette::teal, art::shop::offer_castle},
    {"botonBackWelcomeOffer1", "botonAceptarWelcomeOffer1", "WELCOME GIFT", "Start the day with full pockets!",
     Hue::Coral, palette::gold, art::shop::offer_gift},
    {"botonBackWelcomeOffer2", "botonAceptarWelcomeOffer2", "TREASURE SHIP", "Your ship has come in!", Hue::Purple,
     palette::blue, art::shop::offer_ship},
};

/// One of three things in a sale, in column -1, 0 or 1.
Label& addGood(Widget& shelf, float column, Picture picture, std::string caption) {
    // Columns are 310 apart and cells 290 wide, which leaves a gap of 20: column -1 spans -455 to
    // -165, and column 0 starts at -145.
    Image& cell = addCell(shelf, Place::centre(column * 310, 0, 290, 300));
    cell.add<Image>(Place::top(0, 96, 150, 150), picture);
    cell.add<Label>(Place::top(0, 252, 260, 44), std::move(caption), type::label.sized(36));
    // A booster keeps this "x1"; for Counters and Tips paintOffer writes the amount over it.
    return cell.add<Label>(Place::top(0, 198, 260, 70), "x1", type::number.sized(64));
}

/// A booster that a sale holds one of.
void addBooster(Widget& shelf, float column, BoosterKind kind, std::string caption, OfferScreen& screen) {
    const Label& amount = addGood(shelf, column, boosterPicture(kind), std::move(caption));
    screen.boosters.push_back({boosterPicture(kind), amount.text});
}

/// A welcome offer's Counters, writ large.
Label& addOnlyGood(Widget& shelf) {
    Image& cell = addCell(shelf, Place::centre(0, 0, 760, 280), CellLook::Highlighted);
    cell.add<Label>(Place::bottom(0, -66, 600, 60), "Counters", type::button);
    return cell.add<Amount>(Place::top(0, 104, 680, 140), art::icons::counter, "", type::prize.sized(140)).label;
}

void addGoods(Widget& shelf, Offer offer, OfferScreen& screen) {
    // Returning here leaves tips null and boosters empty, as Counters are all that a welcome offer
    // sells.
    if (offer == Offer::Welcome1 || offer == Offer::Welcome2) {
        screen.counters = &addOnlyGood(shelf);
        return;
    }
    if (offer == Offer::Sale1)
        screen.counters = &addGood(shelf, -1, art::icons::counter_pile, "Counters");
    else
        addBooster(shelf, -1, BoosterKind::Walls, "Walls", screen);
    screen.tips = &addGood(shelf, 0, art::icons::tip_pile, "Tips");
    addBooster(shelf, 1, BoosterKind::RareCharm, "Rare Charm", screen);
}

void addHero(Widget& card, const OfferLook& look) {
    Widget& hero = card.add(spreadY(0, -230, 960, 720));
    addGlow(hero, Place::centre(0, 0, 1200, 1100), withAlpha(look.light, 0.55f));
    addRays(hero, Place::centre(0, 0, 1300, 1300), withAlpha(palette::bulb, 0.4f));
    Image& picture = hero.add<Image>(Place::fill(), look.art);
    playOnShow(picture, bob(picture, 16, 2.4f));
    addSparkles(hero, Place::fill(40), 7);
    addConfettiOnShow(hero, Place::centre(0, 0, 0, 0), confettiBurst());
}

} // namespace

OfferScreen buildOfferScreen(Offer offer) {
    const OfferLook& look = looks[indexOf(offer)];
    Widget& root = layer(Layer::Dialogs).add();
    // Switched off until showOffer, so that the effects tied to showing start when the player sees
    // the screen.
    root.active = false;
    root.blocksPointer = true;
    addPierBackdrop(root);
    Widget& card = root.add();
    addHero(card, look);
    addRibbon(card, spreadY(0, -650, 1000, 250), look.title, look.hue);
    card.add<Label>(spreadY(0, 185, 960, 70), look.pitch, type::button.sized(52));
    // The caption is empty because it doubles as the price label, which paintOffer writes.
    const TextButton accept = addTextButton(card, spreadY(0, 690, 600, 170), look.acceptName, "");
    playOnShow(accept.button, pulse(accept.button, 1.05f));
    addSandboxNote(card, spreadY(0, 840, 580, 60));
    addBulbString(root, 0);
    playOnShow(root, springIn(card));

    // The back button hangs on the root and not on the card, so the card's spring leaves it alone;
    // showOffer slides it in by its own offset.
    OfferScreen screen{.root = &root,
                       .back = &addBackButton(root, Place::topLeft(84, 96, 116, 116), look.backName),
                       .accept = &accept.button,
                       .price = &accept.label,
                       .art = look.art};
    // The shelf has no size of its own, so the cells' places count from a single point.
    addGoods(card.add(spreadY(0, 410, 0, 0)), offer, screen);
    return screen;
}

} // namespace brinkfall
