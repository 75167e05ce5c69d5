/*
 * Shows the loader with random hints, starts loading the game scene after a short delay and then,
 * on each frame, turns the load's progress into a percentage for the bar.
 */
#include "game/startup/boot_scene.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

#include <cmath>

namespace brinkfall {
namespace {

constexpr float loadDelay = 0.1f;
constexpr float holdPercent = 40;
constexpr float newHintPercent = 30;

} // namespace

Loading_inicial::Loading_inicial() : loader_(buildLoader()) {
    logDebug("-APP- se inicio INITIAL LOADING");
    loader_.HINTTXT->text = Estatica.ElegirHintRandom();
    loader_.hintBarsa->text = Estatica.ElegirHintBarsaRandom();
    empezar();
}

void Loading_inicial::empezar() {
    showPercent(0);
    jobs().after(loadDelay, [this] {
        logDebug("-APP- se inicio intentar cargar first scene");
        services.sceneLoader->loadGameScene();
        logDebug("-APP- {}", services.sceneLoader->loadProgress());
        // Registered after `loadGameScene`, so the progress that is read belongs to a load that
        // has begun.
        stage().eachFrame([this](float) { showProgress(services.sceneLoader->loadProgress()); });
    });
}

// The bar races to 40 % in the first 0.09 of the load, holds, and reaches 41 % when the load is at 0.9.
void Loading_inicial::showProgress(float progress) {
    logDebug("-APP- debugueando el p {}", progress);
    // At 0.045 `racing` gives 20 %. At 0.5 it is 222 and `steady` only about 22.8, so neither
    // branch draws and the bar keeps its last value. `steady` passes 40 at about 0.878.
    const float racing = progress * 4000 / 9;
    const float steady = progress * 410 / 9;
    if (progress > 0 && racing <= holdPercent) {
        // The threshold is tested first, so the one change is not spent below 30 %. If no frame
        // falls between 0.0675 and 0.09, the hint stays.
        if (racing > newHintPercent && !std::exchange(hintBarsaUsado_, true))
            loader_.hintBarsa->text = Estatica.ElegirHintBarsaRandom();
        showPercent(racing);
    } else if (steady > holdPercent) {
        logDebug("-APP- el p {}", steady);
        logDebug("-APP- el ao {}", progress);
        showPercent(steady);
    }
}

void Loading_inicial::showPercent(float percent) {
    loader_.porcentaje->text = fmt::format("{}%", std::lrint(percent));
    loader_.barra->fillAmount = percent / 100;
}

} // namespace brinkfall
