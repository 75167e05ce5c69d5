#include "engine/render/renderer.h"
#include "game/offers/pop_on_offer.h"
#include "game/state/panel_flows.h"
#include "game/state/services.h"
#include "platform/paths.h"
#include "support/quiz_player.h"
#include "support/screens.h"

#include <algorithm>
#include <thread>

namespace brinkfall {
namespace {

using PicturesJourney = Journey;

/// A frame laid together from the renderer's layers may round a level away from the same frame drawn whole; a missing
/// picture is far more than that. So is a stale part of a layer, but shapes that merely touch, or lie in one plane, may
/// be drawn in another order, which changes a few pixels at their edge: `strays` of them may differ more.
bool looksTheSame(const Bitmap& shown, const Bitmap& whole, long strays = 0) {
    constexpr int rounding = 2;
    if (shown.size != whole.size)
        return false;
    const auto differ = [](glm::u8vec4 a, glm::u8vec4 b) {
        return glm::any(glm::greaterThan(glm::abs(glm::ivec4(a) - glm::ivec4(b)), glm::ivec4(rounding)));
    };
    long differing = 0;
    for (size_t i = 0; i < shown.pixels.size(); ++i)
        differing += differ(shown.pixels[i], whole.pixels[i]);
    return differing <= strays;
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

class KeptInLayers : public ScreenJourney, public testing::WithParamInterface<Screen> {};

/// What the renderer keeps from frame to frame, and what it draws anew between, lay together into the screen as a
/// renderer that has kept nothing draws it.
TEST_P(KeptInLayers, LookAsTheScreenDrawnWhole) {
    options.size = {270, 480};
    open(GetParam());
    for (int frame = 0; frame < 45; ++frame) {
        player().runFrame();
        player().draw(Renderer::Pictures::All);
    }
    const Bitmap kept = player().draw(Renderer::Pictures::All).capture();
    Renderer whole(findAssets());
    whole.draw(stage(), options.size, Renderer::Pictures::All);
    EXPECT_TRUE(looksTheSame(kept, whole.capture(), 8));
}

INSTANTIATE_TEST_SUITE_P(Screens, KeptInLayers, testing::ValuesIn(screens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brinkfall
