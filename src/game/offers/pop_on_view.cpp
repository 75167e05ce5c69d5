#include "game/offers/pop_on_view.h"

#include "art/boosters.h"
#include "game/kit/kit.h"
#include "game/state/texts.h"

namespace brinkfall {
namespace {

constexpr Vec2 cardSize{680, 236};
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
    bonus.text = "+" + withThousands(counters);
}

PopOnView buildPopOnView() {
    Widget& animator = layer(Layer::Hud).add();
    Widget& dock = animator.add();
    Widget& card = dock.add(Place::right(-cardSize.x / 2, -680, cardSize.x, cardSize.y));
    card.active = false;
    addCell(card, Place::fill(110, 0, -hiddenEnd, 0), CellLook::Highlighted).blocksPointer = true;

    Widget& medal = card.add(Place::left(120, -4, 240, 240));
    addGlow(medal, Place::fill(-70));
    medal.add<Image>(Place::fill(), art::kit::disc, palette::ink);
    Image& timeBar = medal.add<Image>(Place::fill(7), art::kit::disc, palette::teal);
    timeBar.fillDirection = FillDirection::Clockwise;
    medal.add<Image>(Place::fill(18), art::kit::medallion);
    Image& prize = medal.add<Image>(Place::centre(0, -8, 144, 144), Picture());
    addSparkles(medal, Place::fill(), 3);
    Label& countdown = addPill(medal, Place::bottom(0, -18, 150, 54), "").label;

    constexpr float columnX = -220;
    Label& title = card.add<Label>(Place::topRight(columnX, 46, 372, 66), "", type::label.sized(28));
    Label& name = card.add<Label>(Place::topRight(columnX, 104, 410, 50), "", type::prize.sized(46));
    Button& watch = addVideoButton(card, Place::topRight(-286, 176, 270, 92), "OkPopOnButton", "Watch").button;
    Label& bonus =
        card.add<Amount>(Place::topRight(-80, 172, 130, 54), art::icons::counter, "", type::number.sized(46)).label;

    const PopOnView view{animator, dock, card, title, prize, name, bonus, timeBar, countdown, watch};
    addClips(view);
    return view;
}

} // namespace brinkfall
