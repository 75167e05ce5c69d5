#include "support/journey.h"

namespace brinkfall {
namespace {

using testing::IsEmpty;

class Layout : public Journey, public testing::WithParamInterface<glm::ivec2> {};

// Every panel is built with the game, so one start lays all of them out, whether they show yet or not.
TEST_P(Layout, NothingStraysFromItsPanelOrOffTheScreen) {
    options.size = GetParam();
    saveVeteran(8);
    start();
    EXPECT_THAT(player().strayWidgets(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Shapes, Layout,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}, glm::ivec2{720, 960}),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

} // namespace
} // namespace brinkfall
