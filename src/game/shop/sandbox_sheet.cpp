#include "game/shop/sandbox_sheet.h"

#include "game/kit/kit.h"
#include "game/state/services.h"
#include "platform/platform.h"

namespace brinkfall {
namespace {

constexpr float sheetHeight = 640;
/// The sheet reaches below the screen, which hides its lower corners.
constexpr float hiddenFoot = 80;

void addNote(Widget& parent, Place place, std::string text) {
    Image& rim = parent.add<Image>(place, skin::capsule(Hue::Teal, place.size.y));
    rim.add<Image>(Place::fill(7), skin::pill(place.size.y - 14));
    rim.add<Label>(Place::fill(20, 0, 20, 2), std::move(text), type::small.sized(30).colored(rgb(0xC8FFF6)));
}

} // namespace

void addSandboxNote(Widget& parent, Place place) {
    if (platform().store->sandbox())
        addNote(parent, place, "Sandbox store: nothing is charged");
}

void buildSandboxSheet() {
    SandboxSheet* store = platform().store->sandbox();
    if (!store)
        return;
    Widget& watcher = layer(Layer::System).add();
    Widget& root = watcher.add();
    root.active = false;
    Image& shade = addShade(root, 0.55f);
    Image& sheet = root.add<Image>(Place::bottom(0, hiddenFoot - sheetHeight / 2, 1040, sheetHeight), skin::cell());
    playOnShow(root, Clip(0.3f)
                         .track(sheet.offset.y, {{0, 160}, {0.3f, 0, Ease::OutCubic}})
                         .track(shade.alpha, {{0, 0}, {0.2f, 1}}));

    addNote(sheet, Place::top(0, 76, 560, 64), "Sandbox: nothing is charged");
    sheet.add<Image>(Place::topLeft(140, 230, 170, 170), art::icons::shop);
    Label& title = sheet.add<Label>(Place::topLeft(620, 190, 720, 70), "", type::button, Align::Left);
    Label& price = sheet.add<Label>(Place::topLeft(620, 270, 720, 80), "", type::prize.sized(68), Align::Left);
    Button& cancel =
        addTextButton(sheet, Place::top(-240, 440, 440, 136), "sandboxCancel", "Cancel", Hue::Silver).button;
    Button& buy = addTextButton(sheet, Place::top(240, 440, 440, 136), "sandboxBuy", "Buy").button;
    TarvoMono::SetButtonEvent(cancel, [store] { store->answer(false); });
    TarvoMono::SetButtonEvent(buy, [store] { store->answer(true); });

    watcher.onFrame = [store, &root, &title, &price](float) {
        const Product* product = store->asking();
        root.active = product != nullptr;
        if (product) {
            title.text = product->title;
            price.text = product->localizedPrice;
        }
    };
}

} // namespace brinkfall
