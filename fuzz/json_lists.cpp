// The {"Items":[...]} lists of the save and of the question bank: what reads must write back as it read.
#include "harness.h"

#include "game/challenge/challenge.h"
#include "game/state/json_helper.h"
#include "game/state/records.h"
#include "game/tutorial/tutorial.h"

namespace brinkfall {
namespace {

template <class Element>
void roundTrip(std::string_view text) {
    const auto list = JsonHelper.FromJson<Element>(text);
    if (!list)
        return;
    const std::string written = JsonHelper.ToJson(*list);
    const auto again = JsonHelper.FromJson<Element>(written);
    fuzz::require(again && JsonHelper.ToJson(*again) == written, "a list reads back as it was written");
}

} // namespace
} // namespace brinkfall

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    const std::string_view text = fuzz::asText(data, size);
    roundTrip<int>(text);
    roundTrip<TaskGUI>(text);
    roundTrip<AchievementStatus>(text);
    roundTrip<FamiliaCompletaCharmVariable>(text);
    roundTrip<Question>(text);
    roundTrip<Tutorial_Manager::Phase>(text);
    roundTrip<TaskGUI>(JsonLists::fixJson(text));
    return 0;
}
