/*
 * Plays the whole game in a test: it prepares the files in the data folder, boots a Player on
 * them, and runs frames until a condition holds or a button takes a click. The helpers that write
 * or read the save open it themselves, so they need the game closed, while those that wait, look
 * or click need a booted one. quit() and kill() end the game and move the start time in `options`
 * on, from which the next boot goes on.
 */
#include "support/journey.h"

#include "game/state/progress.h"
#include "platform/desktop/save_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace brinkfall {
namespace {

std::optional<Vec2> find(const std::vector<Spot>& spots, std::string_view name) {
    const auto spot = std::ranges::find(spots, name, &Spot::name);
    return spot == spots.end() ? std::nullopt : std::optional(spot->position);
}

} // namespace

void Journey::save(const StoredValues& values) {
    SaveFile file(options.dataDir);
    file.load();
    // Each value becomes a change that sets its key; an empty optional would remove the key, as
    // saveNoTable() does.
    file.write({values.begin(), values.end()}, false);
}

void Journey::saveVeteran(int level, const StoredValues& more) {
    // Taken from the time the game will start at, not from the machine's clock, so that the marks
    // below count as today's in the game. Day 5 and month 3 give "d5m3".
    const LocalTime now = ManualClock(options.startMs).localTime();
    const std::string today = fmt::format("d{}m{}", now.day, now.month);
    save({{"actualLevel", level},
          {"JUEGO_CARGADO_PRIMERA_VEZ", 1},
          {"UpdateActualizacionV8", "activado"},
          {"dailySpinnerHoy", today},
          {"welcomeOfferHoy", today},
          {"PreguntaRespondidaHoy", today},
          {"PrimeraVezMartillo", "aparecido"},
          {"gamePhysics", ""},
          {"indexTutorial", 4},
          {"tutorialesNoLinealesCompletos", R"({"Items":[0,1,2,3,4,5,6,7,8]})"}});
    // Written second, so a key in `more` replaces the one above, as the "gamePhysics" of
    // saveAboutToReach() does.
    save(more);
}

void Journey::saveAboutToReach(int level) {
    std::string column;
    // Seven entries joined by semicolons, in which the number after "5.5&1.03&" falls in steps of
    // 0.335 from 3.3 to about 1.29.
    for (int i = 0; i < 7; ++i)
        column += fmt::format("{}normalCoin|0|none|5.5&1.03&{}|90&0&0|0&0&0|True|True", i ? ";" : "", 3.3 - 0.335 * i);
    // One point short of the level: for 9 it saves level 8 with the `exp` of entry 9 less 1.
    saveVeteran(level - 1, {{"totalExp", LevelProgress().levelTable[level].exp - 1}, {"gamePhysics", column}});
}

void Journey::saveNoTable() {
    SaveFile file(options.dataDir);
    file.load();
    file.write({{"gamePhysics", std::nullopt}}, false);
}

void Journey::configure(const std::string& json) {
    folder.write("remote_config.json", json);
}

std::optional<StoredValue> Journey::saved(const std::string& key) {
    const StoredValues values = SaveFile(options.dataDir).load().values;
    const auto value = values.find(key);
    return value == values.end() ? std::nullopt : std::optional(value->second);
}

void Journey::boot() {
    player_ = std::make_unique<Player>(options);
}

void Journey::start() {
    boot();
    // Enough Tips bring up the pro spinner at the start.
    waitUntil([this] { return state().started || canClick("proSpinnerPayToPlayButtonCancel"); });
    if (!state().started)
        click("proSpinnerPayToPlayButtonCancel");
    waitUntilFree();
}

void Journey::quit(double secondsAway) {
    // The clock has to be read before the player is destroyed. 1.5 seconds away add 1500 ms.
    options.startMs = player_->clock().nowMs() + std::int64_t(secondsAway * 1000);
    player_.reset();
}

void Journey::kill() {
    namespace fs = std::filesystem;
    // Every frame commits what it changed, so the files hold all that a kill would leave. SQLite rebuilds the rest.
    const fs::path copy = folder.path() + ".killed";
    fs::remove_all(copy);
    fs::create_directory(copy);
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path()))
        if (!file.path().string().ends_with("-shm"))
            fs::copy(file.path(), copy / file.path().filename(), fs::copy_options::recursive);
    // Closing comes after the copying, so whatever it still stores is thrown away with the old
    // folder.
    quit();
    fs::remove_all(folder.path());
    fs::rename(copy, folder.path());
}

// Counts frames, not real time, at 60 to the second. The condition is checked first, so one that
// already holds runs no frame; a limit of 2 seconds throws after 121 frames.
void Journey::waitUntil(const std::function<bool()>& holds, double limitSeconds) {
    for (int frames = 0; !holds(); ++frames) {
        if (frames > limitSeconds * 60)
            throw std::runtime_error(
                fmt::format("Still waiting after {} s. {}", limitSeconds, player_->describeScreen()));
        player_->runFrame();
    }
}

void Journey::waitUntilFree(double limitSeconds) {
    waitUntil([this] { return state().free; }, limitSeconds);
}

bool Journey::canClick(std::string_view button) const {
    return find(player_->buttons(), button).has_value();
}

bool Journey::sees(std::string_view words) const {
    return std::ranges::any_of(player_->texts(),
                               [&](const std::string& text) { return text.find(words) != text.npos; });
}

void Journey::click(std::string_view button) {
    try {
        // The condition is itself the click: it is tried before each frame and the wait ends with
        // the first that is taken.
        waitUntil([&] { return player_->click(button); });
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("No button {}: {}", button, error.what()));
    }
}

Vec2 Journey::target(std::string_view name) {
    waitUntil([&] { return find(player_->targets(), name).has_value(); });
    // No frame runs between the wait and this second search, so the target is still there.
    return *find(player_->targets(), name);
}

} // namespace brinkfall
