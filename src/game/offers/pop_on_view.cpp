#include "game/offers/pop_on_view.h"

#include "art/boosters.h"
#include "game/kit/kit.h"
#include "game/state/texts.h"

namespace brinkfall {
namespace {

constexpr Vec2 cardSize{810, 184};
/// The card's right end stays off screen, even when it overshoots.
constexpr float hiddenEnd = 140;

constexpr std::array prizePictures{art::boosters::walls,       art::boosters::bouncer, art::boosters::surge_counter,
                                   art::boosters::bulldozer,   art::boosters::cascade, art::boosters::rare_charm,
                                   art::boosters::pin_lighter, art::icons::pro_wheel,  art::icons::hammer_gold};

void addClips(const PopOnView& view) {
    constexpr float away = cardSize.x + 40;
    Widget& card = view.offerPanel;
    view.animator.animation.add(view.offerIn, Clip(0.5f).track(card.offset.x, {{0, away}, {0.5f, 0, Ease::OutBack}}));
    view.animator.animation.add(
        view.offerOut, Clip(0.45f).track(card.offset.x, {{0, 0}, {0.45f, away, Ease::InBack}}).at(0.45f, [&card] {
            card.active = false;
        }));
    view.prize.animation.add(view.prizeAppears,
                             Clip(0.7f).track(view.prize.scale, {{0.2f, 0}, {0.7f, 1, Ease::OutBack}}));
    view.prize.animation.add(view.prizeStands, pulse(view.prize, 1.1f, 1.4f));
    playOnShow(view.OkPopOnButton, pulse(view.OkPopOnButton, 1.04f));
}

} // namespace

void PopOnView::showPrize(PopOnPrize shown, int counters) {
    prize.picture = prizePictures[indexOf(shown)];
    prize.scale = 0;
    prizeName.text = FixedTexts::offersPopOn[indexOf(shown)].name;
    bonus.text = "+" + withThousands(counters) + (counters == 1 ? " Counter" : " Counters");
}

PopOnView buildPopOnView() {
    Widget& animator = layer(Layer::Hud).add();
    Widget& dock = animator.add();
    Widget& card = dock.add(Place::right(-cardSize.x / 2, -672, cardSize.x, cardSize.y));
    card.active = false;
    card.add<Image>(Place::fill(96, 0, -hiddenEnd, 0), skin::tile(Hue::Teal)).blocksPointer = true;

    Widget& medal = card.add(Place::left(100, -2, 204, 204));
    addGlow(medal, Place::fill(-70));
    medal.add<Image>(Place::fill(), art::kit::disc, palette::ink);
    Image& timeBar = medal.add<Image>(Place::fill(6), art::kit::disc, palette::teal);
    timeBar.fillDirection = FillDirection::Clockwise;
    medal.add<Image>(Place::fill(16), art::kit::medallion);
    Image& prize = medal.add<Image>(Place::centre(0, -4, 128, 128), Picture());
    addSparkles(medal, Place::fill(), 3);

    Widget& words = card.add(Place::left(396, 0, 380, cardSize.y));
    Label& title = words.add<Label>(Place::top(0, 46, 380, 66), "", type::label.sized(28));
    Label& name = words.add<Label>(Place::top(0, 101, 380, 48), "", type::prize.sized(44));
    Label& bonus = words.add<Amount>(Place::top(0, 142, 380, 36), art::icons::counter, "", type::label).label;

    Button& watch = addVideoButton(card, Place::topRight(-116, 64, 208, 92), "OkPopOnButton", "Watch").button;
    Label& countdown = addPill(card, Place::topRight(-116, 138, 176, 48), "", art::icons::clock).label;

    const PopOnView view{animator, dock, card, title, prize, name, bonus, timeBar, countdown, watch};
    addClips(view);
    return view;
}

} // namespace brinkfall
