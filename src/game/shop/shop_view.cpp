/*
 * Builds the shop's whole page once and keeps pointers to the parts that change. The constructor
 * adds the sections to the list in their order on screen and fills one array for each table of
 * `_Store`, index for index. Amounts and prices are left to `ShopPanel::PaintPanel`. The last part
 * is the hidden shade that celebrates a purchase, whose picture and amount `showBought` sets
 * beforehand.
 */
#include "game/shop/shop_view.h"

#include "art/shop.h"
#include "game/kit/piece_names.h"
#include "game/kit/piece_pictures.h"
#include "game/shop/store_tables.h"

namespace brinkfall {
namespace {

// Both rows count from zero: the third and the sixth cell.
constexpr size_t popularRow = 2;
constexpr size_t bestValueRow = 5;
constexpr float boosterPackPitch = 300;
constexpr float boosterPitch = 420;
// `_Store.boosters` must list each kind in one run of this many rows, since `addBooster` derives
// line, column and heading from the index.
constexpr size_t sizesOfEachBooster = 3;

DealBooster addDealBooster(Button& banner, float x) {
    Image& picture = banner.add<Image>(Place::topLeft(x, 246, 104, 104), Picture{});
    return {&picture, &picture.add<Label>(Place::bottomRight(-14, -12, 100, 50), "", type::number.sized(42))};
}

DealRow addDeal(Widget& shelves, size_t index, std::string title, Hue hue, Picture picture) {
    const Banner banner = addBanner(shelves, indexedName("deals", index), std::move(title), hue, picture,
                                    Place::topRight(-170, 250, 256, 100));
    // Within the banner's corner, so that as it sways it keeps off the banner above.
    Image& seal = banner.button->add<Image>(Place::topLeft(66, 66, 124, 124), art::shop::seal);
    seal.add<Label>(Place::fill(20), "DEAL", type::button.sized(36)).rotation = -14;
    playOnShow(seal, sway(seal));

    const TextStyle style = type::number.sized(50);
    // The two amounts are 240 wide and centred 250 apart, which leaves 10 between them. The
    // boosters are 104 wide at 500 and 626, which leaves 22.
    return {banner.button,
            banner.price,
            picture,
            &banner.goods->add<Amount>(Place::centre(-125, 0, 240, 64), art::icons::counter, "", style).label,
            &banner.goods->add<Amount>(Place::centre(125, 0, 240, 64), art::icons::tip, "", style).label,
            {addDealBooster(*banner.button, 500), addDealBooster(*banner.button, 626)}};
}

Widget& addPacks(Widget& shelves, std::array<PackCell, 6>& cells, std::string_view field, std::string title,
                 Picture icon, const std::array<Picture, 6>& piles) {
    // Six cells at three to a line need two lines, so 2 * 410 = 820 of room.
    Widget& section = addSection(shelves, std::move(title), icon, 2 * packPitch);
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i] = addPackCell(section, i, indexedName(field, i), piles[i],
                               i == bestValueRow ? CellLook::Highlighted : CellLook::Normal);
    // On the cell's top edge, clear of the cell above and of the pile below.
    addTag(*cells[popularRow].button, Place::top(0, 10, 200, 50), "POPULAR");
    addTag(*cells[bestValueRow].button, Place::top(0, 10, 240, 50), "BEST VALUE");
    return section;
}

/// The larger the pack, the more boosters spill out of its crate.
void addCrate(Widget& crate, size_t size) {
    struct Spot {
        BoosterKind kind;
        Vec2 position;
        float degrees;
    };
    // The crate shows the first `size` + 2 of these, so the largest size is 3, which uses all five
    // spots and the last crate.
    constexpr Spot frontToBack[] = {
        {BoosterKind::SurgeCounter, {-38, -12}, -10}, {BoosterKind::RareCharm, {40, -14}, 14},
        {BoosterKind::Bouncer, {2, -62}, 4},          {BoosterKind::Walls, {-66, -58}, -18},
        {BoosterKind::Bulldozer, {68, -62}, 16},
    };
    const std::array crates{art::shop::crate_teal, art::shop::crate_blue, art::shop::crate_pink, art::shop::crate_gold};
    // Runs backwards because later children lie in front of earlier ones: size 0 adds the Charm,
    // then the Surge, and the crate goes on last, before both. The test comes ahead of the
    // decrement, so the unsigned index reaches 0 and the loop still ends.
    for (size_t i = size + 2; i-- > 0;) {
        const auto& [kind, position, degrees] = frontToBack[i];
        crate.add<Image>(Place::centre(position.x, position.y, 100, 100), boosterPicture(kind)).rotation = degrees;
    }
    crate.add<Image>(Place::centre(0, 62, 200, 120), crates[size]);
    crate.scale = 0.88f + 0.04f * float(size);
}

PackCell addBoosterPack(Widget& section, size_t index) {
    constexpr float height = boosterPackPitch - 22;
    const float y = headingHeight + boosterPackPitch * float(index / 2) + height / 2;
    const Place place = Place::top(index % 2 ? 255 : -255, y, 492, height);
    Button& button = section.add<Button>(place, indexedName("boostersPacks", index));
    addCell(button, Place::fill(), index == 3 ? CellLook::Highlighted : CellLook::Normal);
    button.add<Image>(Place::left(136, -6, 260, 260), art::kit::rays, withAlpha(palette::bulb, 0.22f));
    addCrate(button.add(Place::left(136, -10, 0, 0)), index);
    Label& amount = button.add<Label>(Place::topRight(-124, 58, 210, 70), "", type::prize.sized(68));
    // Fixed text, to be changed together with the list of words in `boostersNamed`, which decides
    // how many kinds a pack grants.
    button.add<Label>(Place::topRight(-124, 118, 220, 44), "of all seven", type::label);
    return {&button, &amount, &addPriceTag(button, Place::bottomRight(-124, -76, 208, 90)), art::icons::boosters};
}

/// One booster, a pair or a fan of three.
void addBoosterFan(Widget& fan, Picture picture, size_t variant) {
    const auto add = [&](float x, float side, float degrees) {
        fan.add<Image>(Place::centre(x, 0, side, side), picture).rotation = degrees;
    };
    if (variant > 0)
        add(variant == 1 ? -44 : -78, 120, -14);
    if (variant > 1)
        add(78, 120, 14);
    // Added last so that the large upright one lies in front. In a pair it sits at 26, beside the
    // tilted one at -44, and otherwise in the middle.
    add(variant == 1 ? 26 : 0, 156, 0);
}

PackCell addBooster(Widget& section, size_t index) {
    const BoosterKind kind = _Store.boosters[index].tipo;
    const std::string name(boosterName(kind));
    const size_t variant = index % sizesOfEachBooster;
    const float top = headingHeight + boosterPitch * float(index / sizesOfEachBooster);
    if (variant == 0)
        section.add<Label>(Place::top(0, top + 24, 960, 56), name, type::button.sized(44), Align::Left);
    const Place place = Place::top(340 * (float(variant) - 1), top + 230, 322, 340);
    Button& button = section.add<Button>(place, indexedName("boosters", index));
    addCell(button, Place::fill());
    button.add<Image>(Place::top(0, 116, 290, 220), art::kit::rays, withAlpha(palette::bulb, 0.22f));
    addBoosterFan(button.add(Place::top(0, 104, 0, 0)), boosterPicture(kind), variant);
    Label& amount = button.add<Label>(Place::top(0, 196, 290, 66), "", type::number);
    Label& price = addPriceTag(button, Place::bottom(0, -68, 276, 94), art::icons::tip);
    return {&button, &amount, &price, boosterPicture(kind)};
}

} // namespace

ShopView::ShopView() : front(addStorefront("Shop", "botonAtras")) {
    using namespace art::shop;
    Widget& shelves = front.list->content;
    deals[0] = addDeal(shelves, 0, "Pier Starter", Hue::Coral, deal_1);
    deals[1] = addDeal(shelves, 1, "Arcade Ace", Hue::Teal, deal_2);
    deals[2] = addDeal(shelves, 2, "Grand Jackpot", Hue::Pink, deal_3);
    const Banner noAds = addNoAdsBanner(shelves, indexedName("deals", 3));
    // Only these three are set; the amount labels stay null, and `paintDeals` has to go round
    // them.
    deals[3] = {.button = noAds.button, .price = noAds.price, .picture = noAds.art->picture};

    countersSection = &addPacks(shelves, counters, "counters", "Counters", art::icons::counter,
                                {counters_1, counters_2, counters_3, counters_4, counters_5, counters_6});
    tipsSection =
        &addPacks(shelves, tips, "tips", "Tips", art::icons::tip, {tips_1, tips_2, tips_3, tips_4, tips_5, tips_6});

    // Two lines of packs, and 44 more for the note at the bottom.
    boostersSection = &addSection(shelves, "Booster Packs", art::icons::gift, 2 * boosterPackPitch + 44);
    for (size_t i = 0; i < boostersPacks.size(); ++i)
        boostersPacks[i] = addBoosterPack(*boostersSection, i);
    boostersSection->add<Label>(Place::bottom(0, -18, 960, 44), "Any pack also unlocks every Booster", type::body);

    Widget& singles = addSection(shelves, "Boosters", art::icons::boosters, boosterKindCount * boosterPitch + 20);
    for (size_t i = 0; i < boosters.size(); ++i)
        boosters[i] = addBooster(singles, i);
    currencyStoreButton = &addFootButton(shelves, "currencyStoreButton", "More at the Kiosk", art::icons::shop);

    // The shade also keeps a hasty second tap from buying again.
    Image& shade = addShade(layer(Layer::Effects), 0.8f);
    const PrizeMessage prize = addPrizeMessage(shade, {}, "");
    prize.icon.size = Vec2(420);
    prize.heading.text = "THANK YOU!";
    shade.active = false;
    // The prize's own animation is started at time 0 of this one, so that playing "bought" on the
    // shade runs both together.
    shade.animation.add("bought", fadeIn(shade, 0.15f).at(0, [&root = prize.root] { root.animation.play(); }));
    animacionComprar = &shade;
    boughtPicture_ = &prize.icon;
    boughtAmount_ = &prize.amount;
}

void ShopView::showBought(Picture picture, std::string amount) {
    boughtPicture_->picture = picture;
    boughtAmount_->text = std::move(amount);
}

} // namespace brinkfall
