#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace brinkfall {

/// No configuration comes near this, and nothing larger is read from a file or a server.
inline constexpr std::size_t maxDocumentBytes = 1 << 20;

bool fileExists(const std::string& file);

/// Nothing when the file is missing, cannot be read or is larger than `maxDocumentBytes`.
std::optional<std::string> readDocument(const std::string& file);

} // namespace brinkfall
