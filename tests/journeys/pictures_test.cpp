#include "engine/render/renderer.h"
#include "game/offers/pop_on_offer.h"
#include "game/state/panel_flows.h"
#include "support/quiz_player.h"

#include <algorithm>
#include <thread>

namespace brinkfall {
namespace {

using PicturesJourney = Journey;

/// A frame laid together from the renderer's layers may round a level away from the same frame drawn whole; a missing
/// picture is far more than that.
bool looksTheSame(const Bitmap& shown, const Bitmap& whole) {
    constexpr int rounding = 2;
    return shown.size == whole.size && std::ranges::equal(shown.pixels, whole.pixels, [](glm::u8vec4 a, glm::u8vec4 b) {
               return glm::all(glm::lessThanEqual(glm::abs(glm::ivec4(a) - glm::ivec4(b)), glm::ivec4(rounding)));
           });
}

/// The game's frames do not wait long for pictures still being decoded; they must arrive as they would have looked.
TEST_F(PicturesJourney, PicturesThatLagBehindTheFirstFramesArriveUnchanged) {
    options.size = {270, 480};
    saveVeteran(1);
    start();
    click("menuCollectionButton");
    wait(1);

    // Nothing moves between these draws, so two in a row, well apart, are the same once all has arrived. A frame held
    // back for its pictures shows the one before.
    Bitmap settled = player().draw(Renderer::Pictures::MayLag).capture();
    for (bool changed = true; changed;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const Renderer& renderer = player().draw(Renderer::Pictures::MayLag);
        Bitmap later = renderer.capture();
        changed = renderer.held() || later.pixels != settled.pixels;
        settled = std::move(later);
    }
    EXPECT_TRUE(looksTheSame(settled, player().draw(Renderer::Pictures::All).capture()));
}

/// The script driver's screenshots draw with every picture, however many are new at once.
TEST_F(PicturesJourney, AFrameThatWaitsForPicturesHasAllOfThemTheFirstTime) {
    options.size = {270, 480};
    saveVeteran(1);
    start();
    click("menuCollectionButton");
    wait(1);
    const Bitmap first = player().draw(Renderer::Pictures::All).capture();
    EXPECT_TRUE(looksTheSame(first, player().draw(Renderer::Pictures::All).capture()));
}

/// However many pictures a screen brings at once, the first frame that shows it has them all, and so has each after:
/// until they are in, the frame before stays on show. Each case opens as a player would meet it, frames drawn as the
/// game draws them from the machine on.
TEST_F(PicturesJourney, NoFrameOfAnOpeningScreenLacksItsPictures) {
    struct Opening {
        const char* screen;
        Action open;
    };
    const Opening openings[] = {
        {"the shop", [] { _Flow.Flow(_Flow.mainmenu_shop, 0); }},
        {"the booster bank", [] { _Flow.Flow(_Flow.mainmenu_boosterinventory, 0); }},
        {"a pop-on offer", [] { _CanvasPopon.PopOnOfferPool(PopOnOfferCode::AfterWalls); }},
        {"the question's intro", [] { QuizPlayer::tipIntoTray(SpecialCounterKind::Question); }},
    };
    for (const auto& [screen, open] : openings) {
        SCOPED_TRACE(screen);
        saveVeteran(8);
        options.size = {270, 480};
        start();
        player().draw(Renderer::Pictures::All);
        open();
        int drawn = 0;
        for (int frame = 0; frame < 90; ++frame) {
            player().runFrame();
            const Renderer& renderer = player().draw(Renderer::Pictures::MayLag);
            if (renderer.held())
                continue;
            ++drawn;
            const Bitmap shown = renderer.capture();
            ASSERT_TRUE(looksTheSame(shown, player().draw(Renderer::Pictures::All).capture())) << "frame " << frame;
        }
        EXPECT_GT(drawn, 30);
        quit();
    }
}

} // namespace
} // namespace brinkfall
