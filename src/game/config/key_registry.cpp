/*
 * Gives uniform access to settings of different types, each reached through a pointer in its
 * RemoteKey. The constructor records every present value as the default and makes a setter for
 * each key. A setter checks the type, brings the value within the limits and then writes it to the
 * target and to the copy. After a batch of sets, orderRanges must run to mend crossed ranges.
 */
#include "game/config/key_registry.h"

#include "engine/core/log.h"
#include "game/state/tuning.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace brinkfall {
namespace {

BoxedValue read(const RemoteKey::Target& target) {
    if (const auto* whole = std::get_if<int*>(&target))
        return **whole;
    if (const auto* real = std::get_if<float*>(&target))
        return **real;
    if (const auto* price = std::get_if<WholePrice>(&target))
        return static_cast<int>(*price->price);
    return *std::get<std::string*>(target);
}

// A target of none of these kinds is passed over in silence, whereas read would throw for it.
void write(const RemoteKey::Target& target, const BoxedValue& value) {
    if (const auto* whole = std::get_if<int*>(&target))
        **whole = std::get<int>(value);
    else if (const auto* real = std::get_if<float*>(&target))
        **real = std::get<float>(value);
    else if (const auto* price = std::get_if<WholePrice>(&target))
        *price->price = static_cast<float>(std::get<int>(value));
    else if (const auto* text = std::get_if<std::string*>(&target))
        **text = std::get<std::string>(value);
}

// Not-a-number keeps the present value, since clamp cannot order it. Other numbers move to the
// nearer limit: 150 for a key of 0 to 100 becomes 100.
template <class Number>
BoxedValue limited(const RemoteKey& key, Number number, std::string_view written) {
    const BoxedValue safe = std::isnan(number)
                                ? read(key.target)
                                : static_cast<Number>(std::clamp<double>(number, key.limits.min, key.limits.max));
    // A float holds only some seven digits of what was written.
    if (safe != BoxedValue(number))
        logWarning("Remote \"{}\" cannot be {}; using {}", key.name,
                   written.empty() ? toText(number) : std::string(written.substr(0, 80)), toText(safe));
    return safe;
}

BoxedValue limited(const RemoteKey& key, const std::string& text, std::string_view) {
    if (static_cast<double>(text.size()) <= key.limits.max)
        return text;
    logWarning("Remote \"{}\" is longer than {} letters; skipped", key.name, key.limits.max);
    return read(key.target);
}

void set(const RemoteKey& key, const BoxedValue& value, std::string_view written) {
    // Checked before anything is written, so a refused value leaves the key as it was. An int is
    // not accepted for a float key.
    if (value.index() != read(key.target).index())
        throw std::invalid_argument(fmt::format("\"{}\" takes a value of another type", key.name));
    const BoxedValue safe = std::visit([&](const auto& held) { return limited(key, held, written); }, value);
    write(key.target, safe);
    write(key.copy, safe);
}

} // namespace

std::string toText(const BoxedValue& value) {
    return std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
}

FirebaseController::FirebaseController() : keys_(remoteKeys()) {
    // The setters hold references into `keys_`, so that vector must not change after this loop.
    for (const RemoteKey& key : keys_) {
        const BoxedValue current = read(key.target);
        const auto setter = [&key](const BoxedValue& value, std::string_view written) { set(key, value, written); };
        variablesFirebase.push_back({key.name, {static_cast<TipoVariable>(current.index()), current, setter}});
    }
}

FirebaseController::~FirebaseController() {
    // A registry that was started later stays published when an older one is destroyed.
    if (_.firebase == this)
        _.firebase = nullptr;
}

void FirebaseController::Start() {
    _.firebase = this;
}

const VariableFirebase* FirebaseController::find(std::string_view key) const {
    for (const auto& [name, variable] : variablesFirebase) {
        if (name == key)
            return &variable;
    }
    return nullptr;
}

void FirebaseController::orderRanges() const {
    for (size_t i = 0; i + 1 < keys_.size(); ++i) {
        const RemoteKey& low = keys_[i];
        const RemoteKey& high = keys_[i + 1];
        // With a minimum of 5 and a maximum of 3, the minimum becomes 3. Both keys need the same
        // type, because variants of different types compare by their index.
        if (low.limits.atMostNextKey && read(low.target) > read(high.target)) {
            logWarning("Remote \"{}\" is above \"{}\"; using {}", low.name, high.name, toText(read(high.target)));
            write(low.target, read(high.target));
        }
    }
}

} // namespace brinkfall
