// The remote configuration as it is downloaded, a flat JSON object, applied to every tunable it names.
#include "harness.h"

#include "app/modules.h"
#include "game/config/apply_values.h"
#include "game/config/key_registry.h"
#include "platform/desktop/json_remote_config.h"

namespace brinkfall {
namespace {

/// Holds the values of one download, in force at once.
class Downloaded final : public RemoteConfig {
public:
    explicit Downloaded(RemoteValues values) : values_(std::move(values)) {}

    void checkDependencies(std::function<void(const std::optional<std::string>&)>) override {}
    void requestInstallation(std::function<void(const Installation&)>) override {}
    void setDefaults(RemoteValues) override {}
    void fetch(std::function<void(bool)>) override {}
    std::int64_t lastFetchMs() const override { return 0; }
    bool activate() override { return false; }
    bool holds(std::string_view key) const override { return values_.contains(key); }
    std::optional<std::string> value(std::string_view key) const override {
        const auto entry = values_.find(key);
        return entry == values_.end() ? std::nullopt : std::optional(entry->second);
    }

private:
    RemoteValues values_;
};

} // namespace
} // namespace brinkfall

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    static FirebaseController registry;
    resetModules();
    registry.Start();
    if (auto values = parseRemoteValues(fuzz::asText(data, size)))
        applyServiceValues(Downloaded(std::move(*values)));
    fuzz::useTunables();
    return 0;
}
