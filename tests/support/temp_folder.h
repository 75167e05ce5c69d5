/*
 * Gives a test its own directory under the system's temporary path, with helpers to write and read
 * files by name, and removes it with all its contents at the end.
 */
#pragma once

#include "engine/core/action.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace brinkfall {

/// A new, empty folder that is deleted with this object.
class TempFolder : Pinned {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "brinkfall-XXXXXX") {
        // mkdtemp overwrites the six X in place, so path_ then holds the real name.
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("No temporary folder");
    }
    ~TempFolder() { std::filesystem::remove_all(path_); }

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    // The stream is a temporary, so the file is closed when the statement ends.
    void write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }
    /// Empty for a missing file.
    std::string read(const std::string& name) const {
        std::ifstream stream(file(name));
        return {std::istreambuf_iterator(stream), {}};
    }

private:
    std::string path_;
};

} // namespace brinkfall
