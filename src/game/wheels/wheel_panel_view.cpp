/*
 * Builds the interface over one wheel and plays the prompt that asks for a swipe. addWheelPanel
 * puts the prompts and the cheer straight on the side-games layer rather than under the bar, so
 * showing or hiding the bar leaves them alone. The swipe prompt's clips sit on its root, under the
 * names that showSwipePrompt and dismissSwipePrompt play.
 */
#include "game/wheels/wheel_panel_view.h"

#include "art/wheels.h"
#include "game/kit/kit.h"

namespace brinkfall {
namespace {

constexpr std::string_view promptEntryClip = "anim-panelspiner-entra";
constexpr std::string_view promptLoopClip = "anim-panelspiner";
constexpr std::string_view promptExitClip = "anim-panelspiner-sacar";

Widget& addSwipePrompt(Widget& parent, std::string note) {
    Widget& root = parent.add();
    // Only the root is switched off. The note and the hand are on beneath it, so activating the
    // root brings up the whole prompt.
    root.active = false;
    addPrompt(root, "Swipe to spin!", std::move(note)).root.active = true;
    Image& arrow = root.add<Image>(Place::centre(340, 400, 300, 300), art::wheels::swipe_arrow);
    addTutorialHand(root, Place::centre(340, 170, 0, 0), {-190, 250}).active = true;

    root.animation.add(promptEntryClip, fadeIn(root));
    root.animation.add(promptLoopClip, pulse(arrow, 1.08f, 1.4f));
    // Switches the root off 0.25 seconds in, so dismissing the prompt takes no second call.
    root.animation.add(promptExitClip, fadeOut(root).at(0.25f, [&root] { root.active = false; }));
    return root;
}

Widget& addExtraSpinCheer(Widget& parent) {
    const auto [root, body] = addFleeting(parent, Place::centre(0, -20, 900, 200));
    body.add<Image>(Place::fill(-200), art::kit::glow, palette::night);
    addConfettiOnShow(body, Place::centre(0, 0, 0, 0), confettiBurst());
    body.add<Label>(Place::fill(), "EXTRA SPIN!", type::prize.sized(140)).rotation = -5;
    root.animation.add("extraSpin", springInAndOut(body, 1.4f));
    return root;
}

} // namespace

void WheelPanel::showSwipePrompt() const {
    spinerNOcanvas.active = true;
    spinerNOcanvas.animation.play(promptEntryClip);
    // Queued rather than played, so the arrow's pulse waits for the entry clip to end.
    spinerNOcanvas.animation.queue(promptLoopClip);
}

void WheelPanel::dismissSwipePrompt() const {
    spinerNOcanvas.animation.play(promptExitClip);
}

std::unique_ptr<WheelPanel> addWheelPanel(std::string title, Hue hue, std::string note) {
    const SideGameBar bar = addSideGameBar(std::move(title), hue);
    // The prompts belong to the wheel, which may show before its overlay does.
    Widget& wheel = layer(Layer::SideGames);
    return std::make_unique<WheelPanel>(WheelPanel{bar, addSwipePrompt(wheel, std::move(note)),
                                                   addPrompt(wheel, "Tap to stop!", "Good luck!").root,
                                                   addExtraSpinCheer(wheel)});
}

} // namespace brinkfall
