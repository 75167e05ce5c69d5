/*
 * Builds the loading screen on its own layer and writes its progress and texts. buildLoader
 * returns plain pointers to widgets that the layer holds, and LoaderWriter works on the copy kept
 * by the canvas, which must therefore be filled before SetText is used.
 */
#include "game/hud/loader.h"

#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"
#include "game/state/estatica.h"

namespace brinkfall {
namespace {

void addTitle(Widget& screen) {
    Widget& title = screen.add(Place::pinned({0.5f, 0.31f}, 0, 0, 1000, 460));
    addRays(title, Place::centre(0, 0, 1200, 1200), withAlpha(palette::pink, 0.3f));
    Image& logo = title.add<Image>(Place::fill(), art::kit::logo);
    playOnShow(logo, bob(logo, 14, 2.6f));
    addSparkles(title, Place::fill(), 6);
}

} // namespace

Loader buildLoader() {
    Widget& screen = addPierBackdrop(layer(Layer::Loader));
    // Keeps taps from reaching whatever lies under the loading screen.
    screen.blocksPointer = true;
    addTitle(screen);
    addBulbString(screen, 40);

    const ProgressBar bar = addProgressBar(screen, Place::bottom(0, -290, 800, 76), Hue::Gold);
    Loader loader{.root = &screen,
                  .porcentaje = &bar.label,
                  .barra = &bar.fill,
                  .hintBarsa = &screen.add<Label>(Place::bottom(0, -366, 940, 56), "", type::label.sized(40)),
                  .HINTTXT = &screen.add<Label>(Place::bottom(0, -140, 900, 170), "", type::body.sized(40))};
    loader.showProgress(0);
    return loader;
}

// Expects 0 to 100 and does not clamp: 42 writes "42%" and fills 0.42 of the bar.
void Loader::showProgress(int percent) {
    porcentaje->text = std::to_string(percent) + "%";
    barra->fillAmount = float(percent) / 100;
}

// The member pointer chooses which label to write. Writing the percentage this way changes the
// text only; the bar moves through showProgress.
void LoaderWriter::SetText(Label* Loader::*which, std::string text) const {
    (canvas().loader.*which)->text = std::move(text);
}

} // namespace brinkfall
