/*
 * Builds the main menu's widgets and keeps pointers to them in the controller, through which the
 * menu's logic reaches them. The constructor lays out the button bar first, then the covers and
 * arrows over controls that the HUD already owns, then the info panel and two prize messages. Only
 * then does it publish itself as `_CanvasMainmenu.csc` and ask for the taps to be wired. The bar
 * starts below the screen, and the info panel and its shade start inactive; the bar and the panel
 * move by clips registered here under the names in the header.
 */
#include "game/menus/main_menu.h"

#include "art/hud.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"
#include "game/menus/badges.h"

namespace brinkfall {
namespace {

constexpr float barHeight = 230;
constexpr float buttonSize = 156;
constexpr float buttonPitch = 172;

MenuButton addBarButton(Widget& bar, int column, std::string name, Picture icon, std::string caption) {
    // Six columns spread evenly about the bar's middle: column 0 lands at -2.5 * 172 = -430 and
    // column 5 at +430. A button of 156 on a pitch of 172 leaves a gap of 16.
    const Place place = Place::bottom((float(column) - 2.5f) * buttonPitch, -138, buttonSize, buttonSize);
    Button& button = addMedallionButton(bar, place, std::move(name), icon).button;
    button.add<Label>(Place::bottom(0, 28, buttonPitch, 44), std::move(caption), type::label);
    // The cover and the ring are siblings of the button in the same place, not its children, so a
    // highlight can switch them without touching the button.
    Widget& cover = addCover(bar, place);
    cover.add<Image>(Place::fill(-2), art::kit::disc, withAlpha(palette::night, 0.65f));
    return {&button, &cover, &addTutorialRing(bar, place, {.length = 120})};
}

// Hangs the badge on the button itself, so it moves and hides with it. The control must have a
// button, which `level` does not.
Widget* addBadgeTo(const MenuButton& control) {
    return &addBadge(*control.button, Place::topRight(-26, 14, 56, 56)).root;
}

/// The arrow points up at it from below, where the marquee's words leave it room.
MenuButton coverHudControl(Widget& control, Button* button, Vec2 aim = Vec2(0)) {
    // The negative margin lets the cover reach 24 units past the control on each side. `button`
    // may be null and is only stored.
    return {button, &addCover(control, Place::fill(-24)),
            &addTutorialRing(control, Place::fill(), {.degrees = 180, .at = aim, .length = 76})};
}

// The number starts blank; its label is returned so that the count can be written in later.
CardsBanner::Version addCardsVersion(Widget& banner, Picture picture, std::string words) {
    Widget& root = banner.add();
    root.add<Image>(Place::left(176, -10, 150, 150), picture);
    Label& number = root.add<Label>(Place::left(300, -6, 100, 100), "", type::prize.sized(92));
    root.add<Label>(Place::fill(352, 16, 40, 28), std::move(words), type::onPlate, Align::Left);
    return {&root, &number};
}

CardsBanner addCardsBanner() {
    // Its left end stays off the screen.
    Image& banner = layer(Layer::Effects).add<Image>(Place::left(270, 200, 680, 144), skin::plate(144));
    // The plate is 680 wide around x = 270, so it spans -70 to 610. Shifted by -750 it spans -820
    // to -140, wholly off the left edge.
    banner.offset.x = CardsBanner::hiddenX;
    banner.active = false;
    return {&banner, addCardsVersion(banner, art::icons::cards, "new card!"),
            addCardsVersion(banner, art::icons::collection, "new cards!")};
}

} // namespace

CanvasMainMenuController::CanvasMainMenuController() {
    buildButtons();
    buildHudCovers();
    buildInfoPanel();
    gotHammerAnimation = &addPrizeMessage(layer(Layer::Effects), art::icons::hammer_green, "+1 Hammer", 1.2f).root;
    mensajeCartas = addCardsBanner();
    // The global menu reaches the widgets through `csc`, so this must come before the wiring call.
    _CanvasMainmenu.csc = this;
    _CanvasMainmenu.SetEventosBotonesMainMenu();
}

// The pointers lead into this object and last as long as it does. The list must have as many
// entries as the array's size: a shorter one would compile and leave null pointers at the end.
std::array<MenuButton*, 10> CanvasMainMenuController::controls() {
    return {&shakeButton,
            &shopButton,
            &challengeMenuButton,
            &menuCollectionButton,
            &boosterInvertoryButton,
            &gameCollectionButton,
            &settingsButton,
            &level,
            &counters,
            &tips};
}

void CanvasMainMenuController::buildButtons() {
    // The strip and the bar in it are separate widgets, so a lift of the strip and the slide of
    // the bar add up instead of overwriting each other.
    mainMenuPanel = &layer(Layer::MainMenu).add(Place::bottomStrip(-barHeight / 2, barHeight));
    Widget& bar = mainMenuPanel->add<Image>(Place::fill(), art::hud::menu_shelf);
    // Keeps taps that miss the buttons from reaching what lies behind the bar.
    bar.blocksPointer = true;
    mainMenuAnimation = &bar;

    // Far enough down to be off the screen even when a banner has lifted the strip.
    constexpr float away = 2 * barHeight;
    // Starts at the first key of the entry clip and the last key of the exit clip, 2 * 230 = 460,
    // so that neither clip begins with a jump.
    bar.offset.y = away;
    bar.animation.add(menuInClip, Clip(0.5f).track(bar.offset.y, {{0, away}, {0.5f, 0, Ease::OutCubic}}));
    bar.animation.add(menuOutClip, Clip(0.35f).track(bar.offset.y, {{0, 0}, {0.35f, away, Ease::InCubic}}));

    shakeButton = addBarButton(bar, 0, "shakeButton", art::kit::glow, "Shake");
    shopButton = addBarButton(bar, 1, "shopButton", art::icons::shop, "Shop");
    challengeMenuButton = addBarButton(bar, 2, "challengeMenuButton", art::icons::challenge, "Challenge");
    menuCollectionButton = addBarButton(bar, 3, "menuCollectionButton", art::icons::collection, "Collection");
    boosterInvertoryButton = addBarButton(bar, 4, "boosterInvertoryButton", art::icons::boosters, "Boosters");
    gameCollectionButton = addBarButton(bar, 5, "gameCollectionButton", art::icons::games, "Games");
    // The dial is built onto the shake button, so that button has to exist by now.
    canvas().buildShakeDial(*shakeButton.button);

    CanvasNotificacionController& badges = _CanvasNotificacion.icons;
    badges.iconoBotonChallenge = addBadgeTo(challengeMenuButton);
    badges.iconoBotonColeccion = addBadgeTo(menuCollectionButton);
    badges.iconoBotonGames = addBadgeTo(gameCollectionButton);
}

void CanvasMainMenuController::buildHudCovers() {
    Hud& hud = canvas();
    mainMenuEstaticoPanel = hud.topStrip;
    // The arrow points at the rosette's outer side, by the screen's edge, where it covers none of the marquee's words.
    const Widget& rosette = *hud.levelText->parent();
    // Turns the rosette's position, measured from its anchor, into one measured from the panel's
    // middle. Anchored to the left edge (0) at 100 in a panel 400 wide, it gives 100 - 200 = -100;
    // a rosette 160 wide then puts the aim at -140.
    const float rosetteX = rosette.position.x + (rosette.anchorMin.x - 0.5f) * hud.levelPanel->size.x;
    level = coverHudControl(*hud.levelPanel, nullptr, {rosetteX - 0.25f * rosette.size.x, 0});
    // Covers the plus button's parent, so the whole counter is blocked and not just the plus. The
    // gear below is its own button, so its cover and ring become the button's children.
    counters = coverHudControl(*hud.botonPlus->parent(), hud.botonPlus);
    tips = coverHudControl(*hud.botonPlusTips->parent(), hud.botonPlusTips);
    settingsButton = coverHudControl(*hud.settingsGear, hud.settingsGear);
}

void CanvasMainMenuController::buildInfoPanel() {
    // Added to the layer before the panel, so that it lies behind it.
    backBlockPanel = &addShade(layer(Layer::Info));
    backBlockPanel->active = false;
    playOnShow(*backBlockPanel, fadeIn(*backBlockPanel));

    // A panel under a ribbon, as every notice is; the pictures, the words and the button keep inside its frame.
    constexpr Vec2 size{900, 860};
    constexpr float ribbonWidth = size.x + 130;
    Widget& panel = layer(Layer::Info).add(Place::centre(0, 260, size.x, size.y));
    panel.active = false;
    panel.animation.add(infoPanelInClip, springIn(panel));
    panel.animation.add(infoPanelOutClip, springOut(panel));
    Widget& inside = addPanel(panel, Place::fill()).content;
    addRibbon(panel, Place::top(0, 20, ribbonWidth, ribbonWidth / 4), "GOOD TO KNOW");
    infoIcon = &inside.add<Image>(Place::top(0, 220, 124, 124), art::icons::info);
    // All three medallions start hidden at the same spot, so showing several means moving them
    // apart. `infoPictures` holds the inner image, whose parent is the medallion that has to be
    // switched on.
    for (Image*& picture : infoPictures) {
        Image& medallion = inside.add<Image>(Place::top(0, 230, 200, 200), art::kit::medallion);
        medallion.active = false;
        picture = &medallion.add<Image>(Place::fill(34), Picture());
        playOnShow(*picture, springIn(*picture, 0.5f));
    }
    panelInfo = &panel;
    // The words start at 350, below medallions that end at 330, and stop 190 above the foot, clear
    // of a button that reaches up to 142.
    textPanelInfo = &inside.add<Label>(Place::fill(36, 350, 36, 190), "", type::message.sized(50));
    botonPanelinfo = &addTextButton(inside, Place::bottom(0, -76, 340, 132), "botonPanelinfo", "OK").button;
}

} // namespace brinkfall
