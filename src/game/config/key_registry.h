#pragma once

#include "engine/core/action.h"
#include "game/config/remote_keys.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace brinkfall {

/// The type of a remote key.
enum class TipoVariable { Int, Float, String };

/// Its alternatives are in the order of `TipoVariable`.
using BoxedValue = std::variant<int, float, std::string>;

/// The text of a value in a configuration, with a decimal point whatever the locale.
std::string toText(const BoxedValue& value);

/// The record of one remote key.
struct VariableFirebase {
    TipoVariable tipo;
    /// The default: what the target held when the registry was built.
    BoxedValue Get;
    /// Stores the value, within the key's limits. A value beyond them is warned of as `written`, the text that it was
    /// read from, when there is one. Throws `std::invalid_argument` for a value of another type.
    void Set(const BoxedValue& value, std::string_view written = {}) const { setter(value, written); }

    std::function<void(const BoxedValue&, std::string_view written)> setter;
};

/// The registry of everything that remote configuration may change.
class FirebaseController : Pinned {
public:
    FirebaseController();
    ~FirebaseController();

    /// Publishes the registry as `_.firebase`.
    void Start();

    /// None for a key that is not registered. Keys are case-sensitive.
    const VariableFirebase* find(std::string_view key) const;
    /// Ends a batch of values: lowers each minimum that now lies above its maximum, with a warning.
    void orderRanges() const;

    /// In registration order.
    std::vector<std::pair<std::string_view, VariableFirebase>> variablesFirebase;

private:
    std::vector<RemoteKey> keys_;
};

} // namespace brinkfall
