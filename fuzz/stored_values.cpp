// The save's own texts and numbers, read by the modules that own them: each key in turn holds the input, as a text, an
// integer or a real. Whatever was read must be written back in a form that reads the same.
#include "harness.h"

#include "app/modules.h"
#include "game/boosters/booster_inventory.h"
#include "game/cards/cards.h"
#include "game/challenge/challenge.h"
#include "game/piggy_banks/hammers.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <fmt/format.h>

#include <cstring>

namespace brinkfall {
namespace {

/// Keeps what was committed, so that the keys of a module need not be spelt here.
class Recorder : public PreferenceStore {
public:
    explicit Recorder(StoredValues& values) : values_(values) {}
    Contents load() override { return {values_, std::nullopt}; }
    void write(const StoredChanges& changes, bool) override {
        for (const auto& [key, value] : changes)
            value ? void(values_[key] = *value) : void(values_.erase(key));
    }

private:
    StoredValues& values_;
};

struct Module {
    void (*reset)();
    void (*save)();
    void (*load)();
};

constexpr Module modules[] = {
    {[] { _Cartas = {}; }, [] { _Cartas.Save(); }, [] { _Cartas.Load(); }},
    {[] { _Booster = {}; }, [] { _Booster.Save(); }, [] { _Booster.Load(); }},
    {[] { _Martillos = {}; }, [] { _Martillos.SaveMartillos(); }, [] { _Martillos.LoadMartillos(); }},
    {[] { _Challenge = {}; }, [] { _Challenge.storeStatus(); },
     [] {
         _Challenge.loadDay();
         _Challenge.FixTablaDinamica();
     }},
};

/// The module's keys and values as it saves them.
StoredValues saved(const Module& module, StoredValues values) {
    module.reset();
    Preferences preferences(std::make_unique<Recorder>(values));
    services.preferences = &preferences;
    module.load();
    module.save();
    preferences.commit();
    return values;
}

std::string textOf(const StoredValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

StoredValue valueOf(std::uint8_t type, std::string_view text) {
    std::int64_t integer = 0;
    double real = 0;
    std::memcpy(&integer, text.data(), std::min(text.size(), sizeof integer));
    std::memcpy(&real, text.data(), std::min(text.size(), sizeof real));
    switch (type % 3) {
    case 0: return std::string(text);
    case 1: return integer;
    default: return real;
    }
}

} // namespace
} // namespace brinkfall

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    if (size < 2)
        return 0;
    static const bool once = (resetModules(), true);
    (void)once;
    fuzz::freshServices();
    const Module& module = modules[data[0] % std::size(modules)];
    const StoredValues fresh = saved(module, {});

    StoredValues spoilt = fresh;
    auto key = std::next(spoilt.begin(), data[1] % spoilt.size());
    key->second = valueOf(data[1] / spoilt.size(), fuzz::asText(data + 2, size - 2));

    const StoredValues read = saved(module, spoilt);
    const StoredValues again = saved(module, read);
    // Compared as texts, so that a NaN equals itself.
    for (const auto& [key, value] : again)
        fuzz::require(read.contains(key) && read.at(key).index() == value.index() &&
                          textOf(read.at(key)) == textOf(value),
                      fmt::format("\"{}\" is written back as it was read: \"{}\"", key, textOf(value)));
    fuzz::require(read.size() == again.size(), "no key is lost when what was read is written back");
    return 0;
}
