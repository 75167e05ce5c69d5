#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What the targets share. Each defines the entry point below, which libFuzzer calls, or the replay of its corpus.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace brinkfall::fuzz {

inline std::string_view asText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Aborts with the message when a property of a parser does not hold, so that the fuzzer keeps the input.
void require(bool holds, std::string_view what);

/// Preferences in memory and a seeded generator, for parsers that read the save. Reset for each input.
void freshServices();

/// Works out what the configured tunables decide without a scene: each trophy's target and reward at low and extreme
/// levels, which must never be negative.
void useTunables();

} // namespace brinkfall::fuzz
