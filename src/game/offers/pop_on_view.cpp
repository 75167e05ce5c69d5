#include "game/offers/pop_on_view.h"

#include "art/boosters.h"
#include "game/kit/kit.h"
#include "game/kit/piece_names.h"
#include "game/state/texts.h"

namespace brinkfall {
namespace {

constexpr Vec2 cardSize{960, 220};
/// From the window's middle, so over the pusher's plate in every shape: below the marquee and the pin boards, above
/// the pile.
constexpr float cardY = -45;

/// The prize grows from this as the card lands, so that the medallion is never empty.
constexpr float prizeFirstScale = 0.35f;
constexpr std::array prizePictures{art::boosters::walls,       art::boosters::bouncer, art::boosters::surge_counter,
                                   art::boosters::bulldozer,   art::boosters::cascade, art::boosters::rare_charm,
                                   art::boosters::pin_lighter, art::icons::pro_wheel,  art::icons::hammer_gold};

void addClips(const PopOnView& view) {
    Widget& card = view.offerPanel;
    // It springs up in place and sinks away, so that it never sweeps across the machine.
    view.animator.animation.add(view.offerIn, Clip(0.5f)
                                                  .track(card.scale, {{0, 0.6f}, {0.5f, 1, Ease::OutBack}})
                                                  .track(card.offset.y, {{0, 60}, {0.5f, 0, Ease::OutCubic}})
                                                  .track(card.alpha, {{0, 0}, {0.2f, 1, Ease::OutQuad}}));
    view.animator.animation.add(view.offerOut, Clip(0.4f)
                                                   .track(card.scale, {{0, 1}, {0.4f, 0.7f, Ease::InBack}})
                                                   .track(card.offset.y, {{0, 0}, {0.4f, 50, Ease::InQuad}})
                                                   .track(card.alpha, {{0.15f, 1}, {0.4f, 0, Ease::InQuad}})
                                                   .at(0.4f, [&card] { card.active = false; }));
    view.prize.animation.add(view.prizeAppears,
                             Clip(0.5f).track(view.prize.scale, {{0, prizeFirstScale}, {0.5f, 1, Ease::OutBack}}));
    view.prize.animation.add(view.prizeStands, pulse(view.prize, 1.1f, 1.4f));
    playOnShow(view.OkPopOnButton, pulse(view.OkPopOnButton, 1.04f));
}

} // namespace

void PopOnView::showPrize(PopOnPrize shown, int counters) {
    prize.picture = prizePictures[indexOf(shown)];
    prize.scale = prizeFirstScale;
    // A title that offers one of two leaves the name of the one drawn to the tag; any other title already says it.
    const std::string_view name = FixedTexts::offersPopOn[indexOf(shown)].name;
    prizeTag.active = !PopOnPanel.text.ends_with(" : " + std::string(name));
    // The title's words are the offer's own; the tag calls a booster what the Booster Bank does.
    const std::optional<BoosterKind> booster = boosterOf(shown);
    prizeName.text = booster ? boosterName(*booster) : name;
    bonus.text = "+" + counted(counters, "Counter", "Counters");
}

PopOnView buildPopOnView() {
    Widget& animator = layer(Layer::Hud).add();
    Widget& dock = animator.add();
    Widget& card = dock.add(Place::centre(0, cardY, cardSize.x, cardSize.y));
    card.active = false;
    // Three columns inside the frame: the prize over its name, the offer, and the way to take it.
    Widget& inside = addPanel(card, Place::fill()).content;
    Widget& medal = inside.add(Place::left(120, -8, 150, 150));
    medal.add<Image>(Place::fill(), art::kit::disc, palette::ink);
    Image& timeBar = medal.add<Image>(Place::fill(5), art::kit::disc, palette::teal);
    timeBar.fillDirection = FillDirection::Clockwise;
    medal.add<Image>(Place::fill(12), art::kit::medallion);
    Image& prize = medal.add<Image>(Place::centre(0, -3, 96, 96), Picture());
    addSparkles(medal, Place::fill(), 3);
    const Captioned tag = addTag(inside, Place::left(120, 58, 236, 52), "", Hue::Coral);

    // The title names the offer; the picture tells which of two it is.
    Widget& words = inside.add(Place::left(463, 0, 430, 150));
    Label& title = words.add<Label>(Place::centre(0, -34, 430, 84), "", PopOnView::titleStyle);
    Label& bonus =
        words.add<Amount>(Place::centre(0, 42, 430, 46), art::icons::counter, "", PopOnView::bonusStyle).label;

    // Room on every side for the button's pulse.
    Button& watch = addVideoButton(inside, Place::right(-116, -28, 210, 96), "OkPopOnButton", "Watch").button;
    Label& countdown = addPill(inside, Place::right(-116, 52, 170, 50), "", art::icons::clock).label;

    const PopOnView view{animator, dock, card, title, prize, tag.root, tag.label, bonus, timeBar, countdown, watch};
    addClips(view);
    return view;
}

} // namespace brinkfall
