/*
 * Tests for a file and reads a small one whole, reporting file-system errors as false or nothing.
 */
#include "platform/files.h"

#include <filesystem>
#include <fstream>

namespace brinkfall {

bool fileExists(const std::string& file) {
    std::error_code ignored;
    return std::filesystem::exists(file, ignored);
}

std::optional<std::string> readDocument(const std::string& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size > maxDocumentBytes)
        return std::nullopt;
    std::string text(size, '\0');
    // A file that shrank after it was measured gives a short read, which fails here.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text)))
        return std::nullopt;
    return text;
}

} // namespace brinkfall
