/*
 * Puts the sandbox store's question on the screen. Screens leave the look of their products in a
 * shared table through showOnSandboxSheet. A watcher widget asks the store each frame which
 * product it is asking about, shows the sheet while there is one and fills it from the table. The
 * buttons only pass the answer to the store; the sheet hides once the store has stopped asking.
 */
#include "game/shop/sandbox_sheet.h"

#include "game/kit/kit.h"
#include "game/state/services.h"
#include "platform/platform.h"

#include <map>

namespace brinkfall {
namespace {

constexpr float sheetHeight = 700;
/// The sheet reaches below the screen, which hides its lower corners.
constexpr float hiddenFoot = 80;
// Goods beyond the fourth are kept in the table but not shown.
constexpr size_t mostGoods = 4;

struct SheetLook {
    Picture picture;
    std::vector<SheetGood> goods;
};

// The table is made on first use and belongs to no screen, so looks may be told before the sheet
// is built.
std::map<std::string, SheetLook, std::less<>>& looks() {
    static std::map<std::string, SheetLook, std::less<>> byProduct;
    return byProduct;
}

void addNote(Widget& parent, Place place) {
    Image& rim = parent.add<Image>(place, skin::capsule(Hue::Teal, place.size.y));
    // The inset of 7 on each side takes 14 off the height: a note of 64 gets an inner pill of 50.
    rim.add<Image>(Place::fill(7), skin::pill(place.size.y - 14));
    rim.add<Label>(Place::fill(20, 0, 20, 2), "Sandbox store: nothing is charged",
                   type::small.sized(30).colored(rgb(0xC8FFF6)));
}

} // namespace

void addSandboxNote(Widget& parent, Place place) {
    if (platform().store->sandbox())
        addNote(parent, place);
}

void showOnSandboxSheet(std::string_view productId, Picture picture, std::vector<SheetGood> goods) {
    // A later call for the same product replaces its look.
    looks().insert_or_assign(std::string(productId), SheetLook{picture, std::move(goods)});
}

void buildSandboxSheet() {
    SandboxSheet* store = platform().store->sandbox();
    if (!store)
        return;
    // The frame handler sits on this outer widget because it switches root off, and must still run
    // to switch it on again.
    Widget& watcher = layer(Layer::System).add();
    Widget& root = watcher.add();
    root.active = false;
    Image& shade = addShade(root, 0.55f);
    // The centre lies at 80 - 350 = -270 from the bottom edge, so the lowest 80 of the 700 hang
    // below the screen.
    Image& sheet = root.add<Image>(Place::bottom(0, hiddenFoot - sheetHeight / 2, 1040, sheetHeight), skin::cell());
    playOnShow(root, Clip(0.3f)
                         .track(sheet.offset.y, {{0, 160}, {0.3f, 0, Ease::OutCubic}})
                         .track(shade.alpha, {{0, 0}, {0.2f, 1}}));

    addNote(sheet, Place::top(0, 76, 600, 64));
    Widget& hero = sheet.add(Place::topLeft(170, 290, 260, 260));
    addRays(hero, Place::fill(-40), withAlpha(palette::bulb, 0.3f));
    Image& picture = hero.add<Image>(Place::fill(), art::icons::shop);
    Label& title = sheet.add<Label>(Place::topLeft(660, 190, 700, 70), "", type::button, Align::Left);
    Label& price = sheet.add<Label>(Place::topLeft(660, 268, 700, 80), "", type::prize.sized(68), Align::Left);
    Widget& contents = sheet.add(Place::topLeft(660, 360, 700, 64));
    std::array<Amount*, mostGoods> goods{};
    // Four slots of 175 fill the 700 of the row, with centres at 87.5, 262.5, 437.5 and 612.5.
    for (size_t i = 0; i < mostGoods; ++i)
        goods[i] = &contents.add<Amount>(Place::left(87.5f + 175 * float(i), 0, 170, 56), Picture(), "",
                                         type::number.sized(40));
    Button& cancel =
        addTextButton(sheet, Place::top(-240, 500, 440, 136), "sandboxCancel", "Cancel", Hue::Silver).button;
    Button& buy = addTextButton(sheet, Place::top(240, 500, 440, 136), "sandboxBuy", "Buy").button;
    TarvoMono::SetButtonEvent(cancel, [store] { store->answer(false); });
    TarvoMono::SetButtonEvent(buy, [store] { store->answer(true); });

    // The array of goods is local and therefore copied; the references are to widgets in the tree,
    // which outlive this call.
    watcher.onFrame = [store, &root, &title, &price, &picture, goods](float) {
        const Product* product = store->asking();
        root.active = product != nullptr;
        if (!product)
            return;
        title.text = product->title;
        price.text = product->localizedPrice;
        const auto look = looks().find(product->id);
        // A product that no screen has described still gets its title and price, with the general
        // shop picture and no goods. `look` may be followed only when this is true.
        const bool known = look != looks().end();
        picture.picture = known ? look->second.picture : art::icons::shop;
        for (size_t i = 0; i < goods.size(); ++i) {
            const bool shown = known && i < look->second.goods.size();
            goods[i]->active = shown;
            if (shown) {
                goods[i]->icon.picture = look->second.goods[i].icon;
                goods[i]->label.text = look->second.goods[i].amount;
            }
        }
    };
}

} // namespace brinkfall
