/*
 * Builds the out-of-Counters offers, the welcome-back panel and the "YOU GOT" messages, and keeps
 * pointers to the parts that are used later. The two offers come from one builder and differ only
 * in their OfferText. The won messages share one shade, and the double message chains two single
 * ones with a clip of its own.
 */
#include "game/hud/counter_notices.h"

#include "game/kit/kit.h"

namespace brinkfall {
namespace {

// Both how long the Counters message lasts and when the Tips message starts, so one follows the
// other without a gap or an overlap.
constexpr float tipsFollowAfter = 2.8f;

Image& addHeroPicture(Widget& content, Picture picture) {
    Widget& hero = content.add(Place::top(0, 200, 320, 320));
    // Added before the picture, to lie behind it.
    addRays(hero, Place::fill(-110), withAlpha(palette::bulb, 0.35f));
    return hero.add<Image>(Place::fill(), picture);
}

struct OfferText {
    std::string name; ///< Of the panel; its buttons are named after it.
    Picture picture;
    std::string message;
    std::string answer;
    std::string_view loopClip;
};

struct OfferView {
    Widget* root;
    Button* ok;
    Button* close;
};

// The name prefixes both buttons: "noMoreCoinsAnimation" gives "noMoreCoinsAnimationOK" and
// "noMoreCoinsAnimationCerrar".
OfferView addOutOfCountersOffer(const OfferText& text) {
    const Dialog dialog = addDialog(
        layer(Layer::Dialogs), {.title = "OUT OF COUNTERS", .size = {860, 880}, .closeName = text.name + "Cerrar"});
    Image& picture = addHeroPicture(dialog.content, text.picture);
    dialog.content.add<Label>(Place::top(0, 460, 720, 150), text.message, type::message);
    Button& ok = addTextButton(dialog.content, Place::bottom(0, -74, 560, 140), text.name + "OK", text.answer).button;
    playOnShow(ok, pulse(ok, 1.05f));
    // The entrance and the loop are only registered here, each under its own name, and have to be
    // played by name. The button's pulse starts by itself on show.
    dialog.root.animation.add(outOfCountersEntryClip, dialog.entrance());
    dialog.root.animation.add(text.loopClip, bob(picture));
    return {&dialog.root, &ok, dialog.close};
}

WonMessage addWonMessage(Widget& parent, Picture picture, std::string currency, float seconds) {
    const PrizeMessage prize = addPrizeMessage(parent, picture, std::move(currency), seconds);
    prize.heading.text = "YOU GOT";
    // One amount, in slot 0; the double message fills slot 1 as well.
    return {{{&prize.amount}}, &prize.root, &prize.heading};
}

/// The Counters first, then the Tips.
WonMessage addDoubleWonMessage(Widget& parent) {
    Widget& root = parent.add();
    const WonMessage counters = addWonMessage(root, art::icons::counter_pile, "Counters", tipsFollowAfter);
    const WonMessage tips = addWonMessage(root, art::icons::tip_pile, "Tips", 2.7f);
    // Lasts 5.5 s: 2.8 of Counters and 2.7 of Tips. The callbacks copy the root pointers, because
    // the two WonMessage locals are gone by the time they run.
    root.animation.add("both", Clip(5.5f)
                                   .at(0, [first = counters.root] { first->animation.play(); })
                                   .at(tipsFollowAfter, [second = tips.root] { second->animation.play(); }));
    // Slot 0 is the Counters amount and slot 1 the Tips. Only the Counters heading is handed out,
    // so a change to youGot leaves the Tips heading as it is.
    return {{{counters.textos[0], tips.textos[0]}}, &root, counters.youGot};
}

} // namespace

void TextosAnim::setText(size_t index, std::string_view text) {
    // `at` throws on an index out of range instead of writing through a stray pointer.
    textos.at(index)->text = text;
}

// The view refers to the label's own text: read it before that text is set again.
std::string_view TextosAnim::getText(size_t index) const {
    return textos.at(index)->text;
}

void CounterNotices::buildCounterNotices() {
    const OfferView shop = addOutOfCountersOffer({"noMoreCoinsAnimation", art::icons::counter_pile,
                                                  "More are on their way,\nor you can top up right now!",
                                                  "Get Counters", outOfCountersLoopClip});
    noMoreCoinsAnimation = shop.root;
    noMoreCoinsAnimationOK = shop.ok;
    noMoreCoinsAnimationCerrar = shop.close;

    const OfferView boosters = addOutOfCountersOffer({"noMoreCoinsAnimation2V7", art::icons::boosters,
                                                      "A Booster could get\nthings moving again!", "Use a Booster",
                                                      outOfCountersBoosterLoopClip});
    noMoreCoinsAnimation2V7 = boosters.root;
    noMoreCoinsAnimation2V7OK = boosters.ok;
    noMoreCoinsAnimation2V7Cerrar = boosters.close;

    buildWelcomeBack();

    // The parent of all three messages. It starts inactive and must be activated for any of them
    // to be seen; it then fades in over 0.15 s.
    wonMessages = &addShade(layer(Layer::Effects), 0.85f);
    wonMessages->active = false;
    playOnShow(*wonMessages, fadeIn(*wonMessages, 0.15f));
    countersMSG = addWonMessage(*wonMessages, art::icons::counter_pile, "Counters", 2.9f);
    tipsMSG = addWonMessage(*wonMessages, art::icons::tip_pile, "Tips", 3.2f);
    countersYTipsMSG = addDoubleWonMessage(*wonMessages);
}

void CounterNotices::buildWelcomeBack() {
    const Dialog dialog = addDialog(layer(Layer::Dialogs), {.title = "WELCOME BACK!", .size = {860, 980}});
    Image& pile = addHeroPicture(dialog.content, art::icons::counter_pile);
    // Unlike the offers' pictures, this one bobs whenever it is shown, with no clip to play by
    // name.
    playOnShow(pile, bob(pile));
    addSparkles(pile, Place::fill(-50));
    panelWelcomeBack = &dialog.root;
    // Empty until the number of Counters is filled in, which has to be done before the panel is
    // shown.
    panelWelcomeBackText = &dialog.content.add<Label>(Place::top(0, 450, 600, 150), "", type::prize.sized(140));
    dialog.content.add<Label>(Place::top(0, 575, 720, 70), "Counters came in while you were away",
                              type::message.sized(42));
    panelWelcomeBackButtonOK =
        &addTextButton(dialog.content, Place::bottom(0, -74, 480, 140), "panelWelcomeBackButtonOK", "Collect").button;
}

} // namespace brinkfall
