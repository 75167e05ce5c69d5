#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace brinkfall {

/// Sums up values so that any change to them shows: how a cache knows that what it drew still holds. Add only types
/// without padding, whose bytes are their value.
class Fingerprint {
public:
    template <class T>
    requires(std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>) Fingerprint& add(const T& value) {
        return addBytes(&value, sizeof(T));
    }
    /// An address, for what is known by it.
    Fingerprint& add(const void* address) { return add(std::bit_cast<std::uintptr_t>(address)); }
    /// The values themselves, not where they are.
    template <class T, size_t extent>
    Fingerprint& add(std::span<T, extent> values) {
        add(values.size());
        return addBytes(values.data(), values.size_bytes());
    }

    Fingerprint& addBytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (; size >= 8; size -= 8, bytes += 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes, 8);
            mix(word);
        }
        std::uint64_t rest = 0;
        std::memcpy(&rest, bytes, size);
        mix(rest ^ (std::uint64_t(size) << 56));
        return *this;
    }

    std::uint64_t value() const { return state_; }

private:
    void mix(std::uint64_t word) {
        state_ = (state_ ^ word) * 0x100000001B3ull;
        state_ ^= state_ >> 29;
    }

    std::uint64_t state_ = 0xCBF29CE484222325ull;
};

} // namespace brinkfall
