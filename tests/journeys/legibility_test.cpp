/*
 * Runs one test case per screen: it opens the screen and expects the player to find no cramped
 * text, and a failure prints what the screen shows.
 */
#include "support/screens.h"

namespace brinkfall {
namespace {

using testing::IsEmpty;

class Legibility : public ScreenJourney, public testing::WithParamInterface<Screen> {};

TEST_P(Legibility, NoTextShrinksTooSmallToRead) {
    open(GetParam());
    EXPECT_THAT(player().crampedTexts(), IsEmpty()) << player().describeScreen();
}

INSTANTIATE_TEST_SUITE_P(Screens, Legibility, testing::ValuesIn(screens),
                         [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

} // namespace
} // namespace brinkfall
