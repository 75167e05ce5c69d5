#include "game/analytics/events.h"

#include <gtest/gtest.h>

namespace brinkfall {
namespace {

/// A key that no analytics event takes fails the test that raised it, rather than going out as a flow's trace.
class StrictEvents : public testing::Environment {
    void SetUp() override {
        EventCatalogue::onUnknownKey = [](std::string_view key) { ADD_FAILURE() << "unknown analytics key " << key; };
    }
};

[[maybe_unused]] testing::Environment* const strictEvents = testing::AddGlobalTestEnvironment(new StrictEvents);

} // namespace
} // namespace brinkfall
