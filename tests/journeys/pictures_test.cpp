#include "engine/render/renderer.h"
#include "support/journey.h"

#include <thread>

namespace brinkfall {
namespace {

using PicturesJourney = Journey;

/// The game's frames leave out pictures that are still being decoded; they must arrive as they would have looked.
TEST_F(PicturesJourney, PicturesThatLagBehindTheFirstFramesArriveUnchanged) {
    options.size = {270, 480};
    saveVeteran(1);
    start();
    click("menuCollectionButton");
    wait(1);

    // Nothing moves between these draws, so two in a row, well apart, are the same once all has arrived.
    Bitmap settled = player().draw(Renderer::Pictures::MayLag).capture();
    for (bool changed = true; changed;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Bitmap later = player().draw(Renderer::Pictures::MayLag).capture();
        changed = later.pixels != settled.pixels;
        settled = std::move(later);
    }
    EXPECT_TRUE(settled.pixels == player().draw(Renderer::Pictures::All).capture().pixels);
}

/// The script driver's screenshots draw with every picture, however many are new at once.
TEST_F(PicturesJourney, AFrameThatWaitsForPicturesHasAllOfThemTheFirstTime) {
    options.size = {270, 480};
    saveVeteran(1);
    start();
    click("menuCollectionButton");
    wait(1);
    const Bitmap first = player().draw(Renderer::Pictures::All).capture();
    EXPECT_TRUE(first.pixels == player().draw(Renderer::Pictures::All).capture().pixels);
}

} // namespace
} // namespace brinkfall
