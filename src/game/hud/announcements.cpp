/*
 * Builds the curtains, side-game intros, run cheers and reward card once, and keeps pointers to
 * them for later play. Each builder adds its widgets under a layer or parent, composes one timed
 * Clip and registers it on the widget it returns. The intros and the lone curtains share
 * addCurtain, which drives both halves and the logo from a single closed amount. The reward card
 * nests two animations, the outer one starting the inner.
 */
#include "game/hud/announcements.h"

#include "art/hud.h"
#include "game/kit/kit.h"

namespace brinkfall {
namespace {

// Part of each curtain clip's length: a clip that ended at `parts` would cut off the opening.
constexpr float curtainOpening = 0.5f;

/// Adds a curtain to `parent` and its motion to `clip`: drawn from `starts`, shut from `shut` until `parts`.
void addCurtain(Widget& parent, Clip& clip, float starts, float shut, float parts) {
    Image& left = parent.add<Image>(Place{.anchorMax = {0.5f, 1}, .size = {2, 0}}, art::hud::curtain);
    Image& right = parent.add<Image>(Place{.anchorMin = {0.5f, 0}, .size = {2, 0}}, art::hud::curtain);
    // Both halves use one picture; the right one is mirrored.
    right.stretch.x = -1;
    // Keeps presses from reaching what lies behind the curtain.
    left.blocksPointer = right.blocksPointer = true;
    Image& logo = parent.add<Image>(Place::centre(0, -60, 800, 368), art::kit::logo);

    // The times are copied and the widgets held by reference, since the clip runs long after this
    // function has returned.
    clip.drive([=, &left, &right, &logo](float time) {
        // `shut` must be later than `starts`, as their difference is the divisor. With 0, 0.27 and
        // 0.45, time 0.135 is halfway and OutQuad makes it 0.75 closed; at 0.7 the opening is
        // halfway, InQuad gives 0.25, and the curtain is again 0.75 closed.
        const float closing = ease(Ease::OutQuad, glm::clamp((time - starts) / (shut - starts), 0.f, 1.f));
        const float opening = ease(Ease::InQuad, glm::clamp((time - parts) / curtainOpening, 0.f, 1.f));
        const float closed = closing - opening;
        // At 1 the halves meet in the middle; at 0 each has moved out by its full width. The left
        // one mirrors the right, so they cannot drift apart.
        right.offset.x = (1 - closed) * right.extent().x;
        left.offset.x = -right.offset.x;
        // The logo stays at scale 0 until the curtain is more than 0.6 closed, and is full size
        // only when it is shut.
        logo.scale = glm::smoothstep(0.6f, 1.f, closed);
    });
}

Widget& addLoneCurtain(std::string_view clipName, float starts, float shut, float parts) {
    const auto [root, body] = addFleeting(layer(Layer::Curtains), Place::fill());
    Clip clip(parts + curtainOpening);
    addCurtain(body, clip, starts, shut, parts);
    root.animation.add(clipName, std::move(clip));
    return root;
}

/// A lit banner sweeps in with the game's name; the curtain is shut at `takeover`.
Widget& addIntro(std::string_view clipName, Picture picture, std::string title, float takeover) {
    const auto [root, body] = addFleeting(layer(Layer::Curtains), Place::fill());
    // The show has a widget of its own, so that it can be switched off at `takeover` while the
    // curtain, its sibling, plays on.
    Widget& show = body.add();
    Image& shade = addShade(show, 0.55f);
    Widget& emblem = show.add(Place::centre(0, -270, 440, 440));
    addRays(emblem, Place::fill(-300), withAlpha(palette::gold, 0.8f));
    Image& icon = emblem.add<Image>(Place::fill(), picture);
    Image& banner = show.add<Image>(Place::centre(0, 100, 1600, 300), art::hud::banner);
    banner.rotation = -4;
    addBulbRow(banner, Place::topStrip(22, 0), 22);
    addBulbRow(banner, Place::bottomStrip(-22, 0), 22);
    Label& words = banner.add<Label>(Place::centre(0, 0, 980, 180), std::move(title), type::prize);

    const float parts = takeover + 0.12f;
    Clip clip(parts + curtainOpening);
    // The Step key hides the whole show at once, which goes unseen because the curtain has shut by
    // then.
    clip.track(show.active, {{0, true}, {takeover, false, Ease::Step}})
        .track(shade.alpha, {{0, 0}, {0.25f, 1}})
        .track(banner.stretch.y, {{0, 0}, {0.3f, 1, Ease::OutBack}})
        // An overshoot over so long a sweep would leave the title well off centre for a good part of its show: it
        // comes to rest without one, and then pops.
        .track(words.offset.x, {{0.1f, -1300}, {0.45f, 0, Ease::OutCubic}})
        .track(words.scale, {{0.45f, 1}, {0.55f, 1.12f, Ease::OutQuad}, {0.75f, 1, Ease::OutBack}})
        .track(emblem.scale, {{0.15f, 0}, {0.6f, 1, Ease::OutBack}})
        .track(icon.rotation, {{0.2f, -40}, {1.4f, 0, Ease::OutElastic}});
    // Added after the show, to lie over it. For a takeover of 1.9 the curtain starts at 1.55, is
    // shut at 1.85, parts at 2.02 and is gone at 2.52, where the clip ends.
    addCurtain(body, clip, takeover - 0.35f, takeover - 0.05f, parts);
    root.animation.add(clipName, std::move(clip));
    return root;
}

/// An amount that jumps out of the Win Zone, under a word of praise.
Widget& addRunCheer(Widget& parent, float x, Picture picture, std::string amount, std::string praise) {
    constexpr float seconds = 1.3f;
    const auto [root, body] = addFleeting(parent, Place::centre(x, 540, 360, 110));
    // A dark glow behind the amount sets it off from the machine.
    body.add<Image>(Place::fill(-60, -110, -60, -90), art::kit::glow, palette::night);
    body.add<Amount>(Place::fill(), picture, std::move(amount), type::display.sized(96));
    body.add<Label>(Place::top(0, -38, 460, 80), std::move(praise), type::prize.sized(68)).rotation = -4;
    // The rise from 70 to -70 is added to the spring's own clip, so both last the same 1.3 s.
    root.animation.add("run",
                       springInAndOut(body, seconds).track(body.offset.y, {{0, 70}, {seconds, -70, Ease::OutCubic}}));
    return root;
}

/// What a trophy or a full set of cards pays, on a card of its own over a shade: its words would run through the rows
/// and emblems of the room or the album. It shows while `root` plays its default clip.
struct RewardCard {
    Widget& root;
    Label& amount;
};
RewardCard addRewardCard(std::string title, Picture picture, std::string caption) {
    // Shared by the card's clip and the shade's, so that they end together.
    constexpr float seconds = 2.75f;
    Image& shade = addShade(layer(Layer::Effects));
    // Inactive until it is played, so that an idle shade neither shows nor gets in the way.
    shade.active = false;
    const auto [root, body] = addFleeting(shade, Place::centre(0, 0, 0, 0));
    addRays(body, Place::centre(0, -40, 1300, 1300), withAlpha(palette::gold, 0.8f));
    addConfettiOnShow(body, Place::centre(0, -100, 0, 0), confettiBurst());
    Widget& card = body.add(Place::centre(0, 0, 700, 640));
    Widget& inside = addPanel(card, Place::fill()).content;
    addRibbon(card, Place::top(0, -10, 840, 210), std::move(title), Hue::Gold);
    Image& icon = inside.add<Image>(Place::top(0, 230, 300, 300), picture);
    addSparkles(icon, Place::fill(20), 4);
    // Starts empty: the amount must be set before each showing.
    Label& amount = inside.add<Label>(Place::top(0, 440, 620, 150), "", type::prize.sized(130));
    inside.add<Label>(Place::top(0, 542, 620, 76), std::move(caption), type::title.sized(64));

    root.animation.add("prize", springInAndOut(body, seconds)
                                    .track(icon.rotation, {{0, -25}, {0.9f, 0, Ease::OutElastic}})
                                    .track(amount.scale, {{0.15f, 0}, {0.5f, 1, Ease::OutBack}}));
    // The outer clip starts the card's own at time 0, so playing the shade is enough. The shade is
    // opaque from 0.2 to 2.5 s and fades out by 2.75.
    shade.animation.add(
        "won", Clip(seconds).track(shade.alpha, {{0, 0}, {0.2f, 1}, {seconds - 0.25f, 1}, {seconds, 0}}).at(0, [&root] {
            root.animation.play();
        }));
    return {shade, amount};
}

// Tested from the highest down, as a run of 7 also passes the lower limits. Runs of 1 and 2 get no
// word, 3 and 4 "Nice!", 5 and 6 "Great!".
const char* praiseFor(size_t run) {
    return run >= 7 ? "Superb!" : run >= 5 ? "Great!" : run >= 3 ? "Nice!" : "";
}

} // namespace

void Announcements::buildAnnouncements(Widget& toasts) {
    spinnerTime = &addIntro(spinnerTimeClip, art::icons::games, "SPINNER TIME!", 1.9f);
    plinkoTime = &addIntro(plinkoTimeClip, art::icons::plinko, "DROP ZONES!", 1.9f);
    // Shares its clip name with spinnerTime; they do not clash, as each name is registered on its
    // own widget.
    proSpinnerCortina = &addIntro(spinnerTimeClip, art::icons::pro_wheel, "TIME TO SPIN!", 1.7f);
    questionOfTheDayTime = &addIntro("question", art::icons::question, "THE BIG QUESTION", 2.15f);

    animCerrarCortina = &addLoneCurtain(curtainClip, 0, 0.27f, 0.45f);
    cortinaLevelUpAnimation = &addLoneCurtain(curtainClip, 0, 0.55f, 0.8f);
    // With a start of -1 and shut at 0, the closing is already complete on the first frame. It
    // parts at 0.25 and is open at 0.75.
    cortinaBugaAds = &addLoneCurtain(adCurtainClip, -1, 0, 0.25f);

    for (size_t run = 1; run <= counters.size(); ++run)
        counters[run - 1] = &addRunCheer(toasts, 0, art::icons::counter, "+" + std::to_string(run), praiseFor(run));
    // Gives "+1", "+2", "+3" and then "4+", since the last also serves longer runs. They sit 310
    // to the side, clear of the Counter cheers at 0.
    for (size_t run = 1; run <= tipRuns.size(); ++run) {
        const std::string amount = run < tipRuns.size() ? "+" + std::to_string(run) : std::to_string(run) + "+";
        tipRuns[run - 1] = &addRunCheer(toasts, 310, art::icons::tip, amount, "");
    }

    const auto [shade, amount] = addRewardCard("YOU WON!", art::icons::counter_pile, "Counters");
    mensajePremioTrofeos = &shade;
    mensajePremioTrofeosText = &amount;
}

} // namespace brinkfall
