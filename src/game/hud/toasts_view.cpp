/*
 * Builds one widget for each row of a fixed table when buildToasts() runs, and stores pointers to
 * them for the rest of Toasts to use. A row passes through addToast(), which makes a plate with
 * icon and two texts and gives its root a clip named "toast". The plate can be seen just while
 * that clip plays, so showing a toast means playing its root's animation.
 */
#include "game/hud/toasts.h"

#include "art/boosters.h"
#include "art/charms.h"
#include "art/hud.h"
#include "art/specials.h"
#include "game/kit/kit.h"

namespace brinkfall {
namespace {

struct ToastLook {
    Toast toast;
    Picture picture;
    const char* title;
    const char* detail;
    // Length of the whole clip, entrance and exit included.
    float seconds = 2.2f;
};

// Rows may stand in any order, because buildToasts() files each under its `toast` value. There
// must be exactly toastCount of them: one more does not compile, and one fewer leaves a zeroed row
// with null texts.
constexpr std::array<ToastLook, toastCount> looks{{
    {Toast::Cascade, art::boosters::cascade, "Cascade!", "Free Counters are raining down"},
    {Toast::Bouncer, art::boosters::bouncer, "Bouncer!", "The posts are up"},
    {Toast::Wall, art::boosters::walls, "Walls up!", "Nothing slips off the sides"},
    {Toast::Bulldozer, art::boosters::bulldozer, "Bulldozer!", "Here comes a big push"},
    {Toast::FullCharmSet, art::hud::charm_set, "Full Charm set!", "You have all four colours", 2.6f},
    {Toast::CharmCollected, art::charms::cat_blue, "Charm collected!", "Added to your collection"},
    {Toast::CharmCollectedMysteryBox, art::charms::mystery_box_purple, "Mystery Charm!", "Look what was in the box"},
    {Toast::CharmRescatado, art::hud::lifebuoy, "Charm saved!", "Rescued from the gutter"},
    {Toast::MysteryBox, art::specials::mystery_box, "Mystery Box!", "What could be inside?"},
    {Toast::BoosterCollected, art::icons::boosters, "Booster collected!", "A helping hand for you"},
    {Toast::ExpBonus, art::icons::xp, "XP bonus!", "Closer to the next level"},
    {Toast::BigTipEvent, art::icons::big_tip, "Big Tip!", "What a haul"},
    {Toast::PinLighter, art::boosters::pin_lighter, "Pin Lighter!", "Tap a pin to light it"},
    {Toast::MartilloCollected, art::icons::hammer_gold, "Hammer collected!", "Hammers open Piggy Banks"},
    {Toast::LevelUp, art::icons::level_up, "Level up!", "Rewards are on their way"},
    {Toast::PlinkoTime, art::icons::plinko, "Drop Zone time!", "Aim for the best bucket"},
    {Toast::SpinnerTime, art::icons::games, "Spinner time!", "Give the wheel a whirl"},
    {Toast::DailyChallenge, art::icons::calendar, "Daily Challenge", "Today's tasks are waiting"},
    {Toast::SpinnerRareCharm, art::boosters::rare_charm, "Rare Charm!", "Push it into the Win Zone"},
}};

constexpr Vec2 plateSize{640, 124};
/// Below the pin strips, where the player is aiming.
constexpr float firstSlotY = -236;
// The plates are 124 high, so stacked toasts are 10 apart: slot 0 lies at -236 and slot 1 at -102.
constexpr float slotPitch = 134;

struct ToastView {
    Widget& root;
    Image& icon;
};

ToastView addToast(Widget& parent, const ToastLook& look) {
    const auto [root, body] = addFleeting(parent, Place::centre(0, 0, plateSize.x, plateSize.y));
    body.add<Image>(Place::fill(), skin::plate(plateSize.y));
    Image& icon = body.add<Image>(Place::left(88, -8, 124, 124), look.picture);
    body.add<Label>(Place::fill(166, 12, 36, 60), look.title, type::onPlate.sized(46), Align::Left);
    body.add<Label>(Place::fill(166, 60, 36, 24), look.detail, type::body.sized(30).colored(rgb(0x1659C9)),
                    Align::Left);
    // The clip sits on the root, since addFleeting() watches the root to switch the body on, but
    // it scales and fades the body. The icon's tilt shares the clip and comes to rest at 1.1
    // seconds, well before the exit of even a 2.2 second toast.
    root.animation.add(
        "toast", springInAndOut(body, look.seconds).track(icon.rotation, {{0.1f, -30}, {1.1f, 0, Ease::OutElastic}}));
    return {root, icon};
}

} // namespace

void Toasts::buildToasts() {
    padreMensajesPool = &layer(Layer::Toasts).add();
    for (size_t i = 0; i < slotsMensajes.size(); ++i)
        slotsMensajes[i].pos = {0, firstSlotY + slotPitch * float(i)};
    for (const ToastLook& look : looks) {
        const ToastView view = addToast(*padreMensajesPool, look);
        // This is the address of the widget in the tree, not of the local view, so it stays good
        // after the loop.
        messages_[size_t(look.toast)] = &view.root;
        // These two icons are kept so that their picture can be changed from the one in the table.
        if (look.toast == Toast::CharmCollectedMysteryBox)
            charmCollected_mysteryBox.charm = &view.icon;
        if (look.toast == Toast::CharmCollected)
            collectedCharm = &view.icon;
    }
}

} // namespace brinkfall
