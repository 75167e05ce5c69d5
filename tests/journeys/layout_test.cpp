#include "support/screens.h"

namespace brinkfall {
namespace {

using testing::IsEmpty;

const auto shapes = testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}, glm::ivec2{720, 960});

std::string nameOf(glm::ivec2 shape) {
    return std::to_string(shape.x) + "x" + std::to_string(shape.y);
}

class Layout : public Journey, public testing::WithParamInterface<glm::ivec2> {};

// Every panel is built with the game, so one start lays all of them out, whether they show yet or not.
TEST_P(Layout, NothingStraysFromItsPanelOrOffTheScreen) {
    options.size = GetParam();
    saveVeteran(8);
    start();
    EXPECT_THAT(player().strayWidgets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout, shapes,
                         [](const testing::TestParamInfo<glm::ivec2>& info) { return nameOf(info.param); });

// Which of a panel's parts show is decided as it opens, so each is judged open.
class Overlaps : public ScreenJourney, public testing::WithParamInterface<std::tuple<Screen, glm::ivec2>> {};

TEST_P(Overlaps, NoTextOrButtonLiesOnAnotherThatDoesNotHoldIt) {
    options.size = std::get<1>(GetParam());
    open(std::get<0>(GetParam()));
    EXPECT_THAT(player().overlappingWidgets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Screens, Overlaps, testing::Combine(testing::ValuesIn(screens), shapes),
                         [](const testing::TestParamInfo<std::tuple<Screen, glm::ivec2>>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
                         });

} // namespace
} // namespace brinkfall
