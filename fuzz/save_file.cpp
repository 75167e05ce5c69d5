// save.db as it is found on the disk, whole, cut short or overwritten. Whatever it holds, the load must not fail, and
// the save that it leaves behind must load again as it was, with nothing more to tell.
#include "harness.h"

#include "platform/desktop/save_file.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// A folder of this process's own, gone when it ends.
struct Folder {
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }

    const fs::path path = fs::temp_directory_path() / ("brinkfall-fuzz-save-" + std::to_string(getpid()));
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brinkfall;
    static const Folder place;
    const fs::path& folder = place.path;
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove(entry.path());
    std::ofstream(folder / "save.db", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));

    StoredValues loaded;
    {
        SaveFile file(folder.string());
        loaded = file.load().values;
    }
    SaveFile again(folder.string());
    const PreferenceStore::Contents reloaded = again.load();
    fuzz::require(!reloaded.notice, "the save left behind needs no repair");
    fuzz::require(reloaded.values.size() == loaded.size(), "the save left behind holds what was loaded");
    return 0;
}
