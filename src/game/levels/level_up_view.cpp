/*
 * Builds the level-up window's widgets once, switched off, and changes them from one level-up to
 * the next. The helpers add the parts to the widget tree and hand back references to what changes
 * later, which the controller keeps. The order of creation is also the order of drawing: the
 * backdrop, the card, the crest across the card's top edge, then the double-reward show. For a
 * level-up, resetUnlockArea comes first, and then showUnlock or hideUnlockArea.
 */
#include "game/levels/level_up_view.h"

#include "art/level_up.h"
#include "game/kit/kit.h"
#include "game/levels/level_unlocks.h"
#include "game/levels/level_up_panel.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

// From the top of the card's inside.
constexpr float gridTop = 106;
// Over the plaque the grid spans 106 to 658, and the plaque 696 to 936. Alone it reaches 942,
// still clear of the Continue button, whose top is at 1040 - 140 / 2 = 970.
constexpr float gridHeightOverUnlock = 552;
constexpr float gridHeightAlone = 836;

// The place is given by its centre, so half the height is added to hold the top edge at gridTop: a
// height of 552 gives 106 + 276 = 382.
Place gridPlace(float height) {
    return Place::top(0, gridTop + height / 2, 880, height);
}

Widget& addWindow() {
    Widget& root = layer(Layer::Panels).add();
    root.active = false;
    root.blocksPointer = true;
    Widget& sky = root.add();
    sky.add<Image>(Place::fill(), art::level_up::sky);
    addRays(sky, Place::centre(0, levelRosetteCentre.y + 60, 2300, 2300), withAlpha(palette::bulb, 0.4f));
    ParticleStyle rain = confettiRain();
    rain.perSecond = 30;
    rain.size = 56;
    rain.area.x = 600;
    addConfettiOnShow(sky, Place::top(0, -40, 0, 0), rain);
    addConfettiOnShow(sky, Place::centre(0, -520, 0, 0), confettiBurst());
    playOnShow(sky, fadeIn(sky, 0.3f));
    return root;
}

// Hands back the panel's inside and not the card: later parts are placed in there, while the
// entrance moves the whole card.
Widget& addCard(Widget& root) {
    Widget& card = root.add(Place::centre(0, 190, 920, 1340));
    Widget& inside = addPanel(card, Place::fill()).content;
    inside.add<Label>(Place::top(0, 76, 600, 50), "Your rewards", type::body.sized(38).colored(white));
    playOnShow(card, springIn(card));
    return inside;
}

UnlockArea addUnlockArea(Widget& card) {
    Widget& root = card.add(Place::top(0, 816, 816, 240));
    addCell(root, Place::fill(), CellLook::Empty);
    for (const float x : {-130.f, 0.f, 130.f})
        root.add<Image>(Place::centre(x, 0, 100, 100), art::kit::bolt, withAlpha(palette::purple, 0.22f));

    Widget& plaque = root.add();
    plaque.add<Image>(Place::fill(), skin::tile(Hue::Teal));
    plaque.add<Image>(Place::fill(10, 10, 10, 20), skin::cell(CellLook::Empty), withAlpha(white, 0.55f));
    Widget& inside = plaque.add(Place::fill(12, 12, 12, 22));
    inside.masksChildren = true;
    addRays(inside, Place::left(140, 0, 620, 620), withAlpha(palette::teal, 0.7f));
    Image& icon = plaque.add<Image>(Place::left(152, -10, 210, 210), Picture{});
    playOnShow(icon, sway(icon, 5));
    addSparkles(plaque, Place::left(152, -6, 260, 190), 3);
    Label& title = plaque.add<Label>(Place::right(-280, -14, 470, 80), "", type::title.sized(68));
    Label& caption = plaque.add<Label>(Place::right(-280, 52, 500, 48), "", type::body.colored(white));
    addTag(plaque, Place::topRight(-270, 0, 310, 72), "Unlocked", Hue::Gold);
    playOnShow(plaque, springIn(plaque));

    // Added after the plaque, so that the flash lies over it, and reaching 160 beyond the area on
    // each side.
    Image& glow = root.add<Image>(Place::fill(-160), art::kit::glow, palette::bulb);
    glow.additive = true;
    // Follows the order of UnlockArea's members. The title and the caption are both Labels, so
    // swapping them would still compile.
    return {root, plaque, glow, icon, title, caption};
}

/// The level's rosette between two stars, behind the ribbon. Tells the rosette's number.
Label& addCrest(Widget& root) {
    Widget& crest = root.add();
    Clip entrance(0.8f);
    // `side` mirrors the turn as well as the place: the left star turns from 120 to -16, the right
    // one from -120 to 16.
    for (const float side : {-1.f, 1.f}) {
        Image& star = crest.add<Image>(Place::centre(side * 204, -662, 140, 140), art::icons::star);
        entrance.track(star.scale, {{0.25f, 0}, {0.65f, 1, Ease::OutBack}})
            .track(star.rotation, {{0.25f, side * -120}, {0.8f, side * 16, Ease::OutBack}});
    }
    const Captioned rosette =
        addRosette(crest, Place::centre(0, levelRosetteCentre.y, levelRosetteSide, levelRosetteSide), "");
    playOnShow(rosette.root, pulse(rosette.root, 1.05f, 1.6f));
    const Captioned ribbon = addRibbon(crest, Place::centre(0, -484, 1040, 270), "LEVEL UP!");
    ribbon.label.scale = 1.18f;
    playOnShow(crest, entrance.track(ribbon.root.scale, {{0, 0}, {0.45f, 1, Ease::OutBack}}));
    return rosette.label;
}

Widget& addDoubleRewardAnimation(Widget& window) {
    Widget& root = window.add();
    root.active = false;
    Image& shade = addShade(root);
    const PrizeMessage message = addPrizeMessage(root, art::icons::gift, "Double reward!", doubleRewardSeconds);
    message.amount.text = "x2";
    // At 2.5 seconds long, the shade is full from 0.2 to 2.3 and gone at the end. The capture
    // refers to the message's widget, since the local `message` no longer exists when the clip
    // plays.
    root.animation.add(
        "double",
        Clip(doubleRewardSeconds)
            .at(0, [&message = message.root] { message.animation.play(); })
            .track(shade.alpha, {{0, 0}, {0.2f, 1}, {doubleRewardSeconds - 0.2f, 1}, {doubleRewardSeconds, 0}}));
    return root;
}

} // namespace

// Members are initialised in the order in which the header declares them. `root` and `card` must
// stay ahead of the parts that are built into them, and `levelNumber` after the card, so that the
// crest covers its edge.
CanvasLevelupController::CanvasLevelupController()
    : root(addWindow()), card(addCard(root)), gridLevelUp(card.add<RewardGrid>(gridPlace(gridHeightOverUnlock))),
      unlockedLevelUp(addUnlockArea(card)),
      levelUpPanelButton(addTextButton(card, Place::top(0, 1040, 630, 140), "levelUpPanelButton", "Continue").button),
      dobleRewardButton(
          addVideoButton(card, Place::top(0, 1194, 630, 116), "dobleRewardButton", "Double reward").button),
      levelNumber(addCrest(root)), dobleRewardAnimation(addDoubleRewardAnimation(root)) {
    // LevelUpPanel reaches the widgets through this pointer.
    _CanvasLevelup.csc = this;
}

void CanvasLevelupController::resetUnlockArea() {
    unlockedLevelUp.root.active = true;
    unlockedLevelUp.unlock_anim.active = false;
    unlockedLevelUp.unlock_glow.active = false;
    // The last reveal may have faded the glow out, which would leave the next one unseen.
    unlockedLevelUp.unlock_glow.alpha = 1;
    // Assigns just the Place part of the grid, at once and without a tween; its cells are left as
    // they are.
    static_cast<Place&>(gridLevelUp) = gridPlace(gridHeightOverUnlock);
}

// The plaque is switched on after its texts are set. Its entrance plays on being shown, so
// resetUnlockArea must have switched it off before.
void CanvasLevelupController::showUnlock(const LevelUnlock& unlock) {
    unlockedLevelUp.unlockIconLevelUp.picture = unlock.picture;
    unlockedLevelUp.unlockTextoLevelUp.text = unlock.title;
    unlockedLevelUp.caption.text = unlock.caption;
    unlockedLevelUp.unlock_anim.active = true;
    unlockedLevelUp.unlock_glow.active = true;
}

void CanvasLevelupController::hideUnlockArea() {
    constexpr float growSeconds = 0.35f;
    unlockedLevelUp.root.active = false;
    const Place grown = gridPlace(gridHeightAlone);
    // Size and position run for the same time: the grid gains 284 in height while its centre sinks
    // by 142, which keeps its top edge in place.
    tweens().to(gridLevelUp.size, grown.size, growSeconds);
    tweens().to(gridLevelUp.position, grown.position, growSeconds);
}

} // namespace brinkfall
