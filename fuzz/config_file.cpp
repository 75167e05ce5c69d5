// The configuration file of {"Items":[{"key":...,"value":...}]}, applied to every tunable it names.
#include "harness.h"

#include "app/modules.h"
#include "game/config/apply_values.h"
#include "game/config/key_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    static FirebaseController registry;
    resetModules();
    registry.Start();
    if (const auto elements = parseConfigFile(fuzz::asText(data, size)))
        applyConfigFile(*elements);
    fuzz::useTunables();
    return 0;
}
