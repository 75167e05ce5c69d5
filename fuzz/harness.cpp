#include "harness.h"

#include "game/state/modules.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <fmt/core.h>

#include <cstdlib>
#include <memory>

namespace brinkfall::fuzz {

void require(bool holds, std::string_view what) {
    if (holds)
        return;
    fmt::print(stderr, "Property broken: {}\n", what);
    std::abort();
}

void freshServices() {
    static std::unique_ptr<Preferences> preferences;
    static Random random(1);
    preferences = std::make_unique<Preferences>();
    random = Random(1);
    services.preferences = preferences.get();
    services.random = &random;
}

} // namespace brinkfall::fuzz
