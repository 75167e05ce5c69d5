/*
 * Builds the three sub-menu dialogs from a table that gives each feature its look. A row is made
 * twice in one place, as an open button and as a locked cell, so the logic can swap them by
 * `active` alone. The constructor builds the dialogs, hangs bars, pills and badges on the finished
 * rows, sets the shared `csc` pointers and only then wires the taps. The claw and challenge
 * controllers are members, so the global pointers to them last only as long as this object.
 */
#include "game/menus/sub_menus.h"

#include "art/charms.h"
#include "game/kit/kit.h"
#include "game/menus/badges.h"

namespace brinkfall {
namespace {

// `looks` is indexed by the feature's number, so a new feature needs its entry at the same
// position as in the enum.
struct RowLook {
    const char* buttonName;
    Picture picture;
    Hue hue;
    const char* title;
    const char* detail; ///< Empty where the row shows a bar or a countdown there.
};

/// In the order of Feature.
constexpr std::array<RowLook, 8> looks{{
    {"charmsButton", art::charms::cat_pink, Hue::Blue, "Charms", "Complete sets to power up"},
    {"cardCollectionButton", art::icons::collection, Hue::Purple, "Cards", "Fill your album"},
    {"piggyBankButton", art::icons::piggy_bank, Hue::Teal, "Piggy Banks", "Smash them for prizes"},
    {"dailyChallengeButton", art::icons::calendar, Hue::Blue, "Daily Challenge", ""},
    {"trophiesButton", art::icons::challenge, Hue::Purple, "Trophies", "Visit your trophy room"},
    {"proSpinnerButton", art::icons::pro_wheel, Hue::Pink, "Pro Spinner", "Spin for the biggest prizes"},
    {"garraButton", art::icons::claw, Hue::Blue, "Prize Claw", ""},
    {"eventsButton", art::icons::events, Hue::Coral, "Events", ""},
}};

constexpr Vec2 rowSize{760, 220};
constexpr float rowPitch = 244;
// The picture is 176 wide around x = 124 and ends at 212, which leaves 28 before the text.
constexpr float textLeft = 240;

// The open and the locked look share these places, so nothing shifts when one replaces the other.
// In a row 220 high the title takes 30 to 110 and the detail 116 to 176.
Place titlePlace() {
    return Place::fill(textLeft, 30, 30, 110);
}

Place detailPlace() {
    return Place::fill(textLeft, 116, 30, 44);
}

Place picturePlace() {
    return Place::left(124, -4, 176, 176);
}

FeatureButton addRow(Widget& list, Place place, const RowLook& look) {
    const TextStyle titleStyle = type::title.sized(64);
    Button& button = list.add<Button>(place, look.buttonName);
    button.add<Image>(Place::fill(), skin::tile(look.hue));
    button.add<Image>(Place::left(124, -4, 230, 230), art::kit::glow, withAlpha(white, 0.7f));
    button.add<Image>(picturePlace(), look.picture);
    button.add<Label>(titlePlace(), look.title, titleStyle, Align::Left);
    button.add<Label>(detailPlace(), look.detail, type::label.sized(36), Align::Left);

    Image& locked = addCell(list, place, CellLook::Empty);
    locked.active = false;
    Image& picture = locked.add<Image>(picturePlace(), look.picture, withAlpha(white, 0.55f));
    picture.greyed = true;
    locked.add<Image>(Place::left(180, 48, 84, 84), art::icons::lock);
    locked.add<Label>(titlePlace(), look.title, titleStyle, Align::Left).alpha = 0.55f;
    Label& lockText = locked.add<Label>(detailPlace(), "", type::body, Align::Left);

    // Added after both looks, so it lies over whichever is active.
    Widget& cover = addCover(list, place);
    cover.add<Image>(Place::fill(), skin::cell(), withAlpha(palette::night, 0.6f));
    Widget& arrow = addTutorialArrow(list, Place::top(rowSize.x / 2 - 90, place.position.y, 0, 0), 90);
    // The inner braces fill the `MenuButton` base in the order button, cover, arrow.
    return {{&button, &cover, &arrow}, &locked, &lockText};
}

// A child of the open button, so the badge disappears while the row is locked.
Widget* addBadgeTo(const FeatureButton& row) {
    return &addBadge(*row.button, Place::topRight(-14, 14, 68, 68)).root;
}

} // namespace

CanvasSubmenuController::CanvasSubmenuController() {
    using enum Feature;
    // Between them the three lists name each feature once. A feature left out would keep null
    // pointers in its row, which the wiring and the extras would then follow.
    subpanelCollectionMenu =
        buildMenu("COLLECTIONS", "subpanelCollectionMenuCerrar", {Charms, CardCollection, PiggyBank});
    subpanelChallengeMenu = buildMenu("CHALLENGES", "subpanelChallengeMenuCerrar", {DailyChallenge, Trophies});
    subpanelGameMenu = buildMenu("GAMES", "subpanelGameMenuCerrar", {ProSpinner, Garra, Events});
    buildRowExtras();
    _CanvasGarra.csc = &claw_;
    _CanvasChallenge.csc = &challenge_;
    _CanvasSubmenu.csc = this;
    _CanvasSubmenu.SetEventosSubpanelCollection();
}

SubMenu CanvasSubmenuController::buildMenu(std::string title, std::string closeName, std::vector<Feature> features) {
    // Three rows give a height of 244 * 3 + 170 = 902, two give 658. Row centres start at 130 and
    // go on to 374 and 618.
    const Vec2 size{rowSize.x + 100, rowPitch * float(features.size()) + 170};
    const Dialog dialog =
        addDialog(layer(Layer::SubMenus), {.title = std::move(title), .size = size, .closeName = std::move(closeName)});
    float y = rowPitch / 2 + 8;
    for (const Feature feature : features) {
        row(feature) = addRow(dialog.content, Place::top(0, y, rowSize.x, rowSize.y), looks[size_t(feature)]);
        y += rowPitch;
    }
    // The close button gets a cover but no arrow, so its `flecha` stays null. `features` is moved
    // only now, as the loop above still reads it.
    return {&dialog.root, {dialog.close, &addCover(*dialog.close, Place::fill(-10))}, std::move(features)};
}

void CanvasSubmenuController::buildRowExtras() {
    const ProgressBar bar =
        addProgressBar(*row(Feature::DailyChallenge).button, Place::left(textLeft + 230, 36, 450, 52), Hue::Green);
    challenge_.barraRelleno = &bar.root;
    challenge_.lineaRelleno = &bar.fill;
    // Captures `bar` by value, since the local ends with this method while the widgets it refers
    // to live on. The cast cuts decimals off, so 0.999 reads "99% done" and 100 appears only when
    // the bar is full.
    bar.root.onFrame = [bar](float) { bar.label.text = std::to_string(int(bar.fill.fillAmount * 100)) + "% done"; };

    Button& claw = *row(Feature::Garra).button;
    // The countdown and the READY tag share this place, so only one of them should be visible at a
    // time.
    const Place status = Place::left(textLeft + 140, 38, 270, 62);
    const Captioned countdown = addPill(claw, status, "", art::icons::clock);
    claw_.backIcono = &countdown.root;
    claw_.cronometroGarra = &countdown.label;
    claw_.iconoGarraListo = &addTag(claw, status, "READY!", Hue::Green).root;

    CanvasNotificacionController& badges = _CanvasNotificacion.icons;
    badges.iconoSubmenuTrofeos = addBadgeTo(row(Feature::Trophies));
    badges.iconoSubmenuJuegoGarra = addBadgeTo(row(Feature::Garra));
    badges.iconoSubmenuPiggybank = addBadgeTo(row(Feature::PiggyBank));
    badges.iconoSubmenuCartas = addBadgeTo(row(Feature::CardCollection));
    badges.iconoSubmenuCharms = addBadgeTo(row(Feature::Charms));
}

} // namespace brinkfall
