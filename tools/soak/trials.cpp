#include "soak/trials.h"

#include "engine/core/log.h"
#include "game/config/remote_keys.h"
#include "platform/desktop/save_file.h"
#include "soak/bot.h"

#include <algorithm>
#include <climits>
#include <csignal>
#include <fstream>
#include <span>
#include <sys/wait.h>
#include <unistd.h>

namespace brinkfall {
namespace {

constexpr std::string_view levelKey = "actualLevel";
constexpr double secondsOfPlay = 5;

void store(const std::string& folder, const StoredValues& values) {
    SaveFile file(folder);
    StoredChanges changes;
    for (const auto& entry : file.load().values)
        changes[entry.first] = std::nullopt;
    for (const auto& [key, value] : values)
        changes[key] = value;
    file.write(changes, false);
}

/// Runs `trial` on each run of so many keys, and names them if it fails.
void inBatches(const std::vector<std::string>& keys, size_t size,
               const std::function<void(std::span<const std::string>)>& trial) {
    for (size_t first = 0; first < keys.size(); first += size) {
        try {
            trial(std::span(keys).subspan(first, std::min(size, keys.size() - first)));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("With the keys from \"{}\" on spoilt: {}", keys[first], error.what()));
        }
    }
}

} // namespace

void survivesKills(const PlayerOptions& options, int kills) {
    Random random(options.seed);
    PlayerOptions next = options;
    for (int done = 0; done < kills; ++done) {
        next.seed = random.next();
        const pid_t game = fork();
        if (game < 0)
            throw std::runtime_error("The game could not be started.");
        if (game == 0) {
            for (Bot bot(next);;)
                bot.playSensibly(secondsOfPlay);
        }
        usleep(random.range(20'000, 1'200'000));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw std::runtime_error("The game ended by itself.");

        std::string warning;
        listenToLog([&warning](LogLevel, std::string_view line) { warning = line; });
        Player(next).wait(1);
        listenToLog(nullptr);
        if (!warning.empty())
            throw std::runtime_error(fmt::format("After kill {}: {}", done + 1, warning));
    }
}

void survivesBadSavedValues(const PlayerOptions& options, size_t keysAtATime) {
    const StoredValues good = SaveFile(options.dataDir).load().values;
    if (!good.contains(levelKey))
        throw std::runtime_error("The folder holds no save to spoil.");
    std::vector<std::string> keys;
    for (const auto& entry : good)
        keys.push_back(entry.first);

    const StoredValue badValues[] = {"}{|;,&garbage", "", 1e300, -1, INT_MAX, "99999999999999999999,-7"};
    inBatches(keys, keysAtATime, [&](std::span<const std::string> spoilt) {
        for (const StoredValue& bad : badValues) {
            StoredValues values = good;
            for (const std::string& key : spoilt)
                values[key] = bad;
            store(options.dataDir, values);
            Bot bot(options);
            bot.playSensibly(secondsOfPlay);
            const auto level = good.find(levelKey);
            if (values[level->first] == level->second && bot.state().level < std::get<std::int64_t>(level->second))
                throw std::runtime_error("The level was lost.");
        }
    });
    store(options.dataDir, good);
}

void survivesBadRemoteValues(const PlayerOptions& options, size_t keysAtATime) {
    const StoredValues good = SaveFile(options.dataDir).load().values;
    const std::string file = options.dataDir + "/remote_config.json";
    std::vector<std::string> keys;
    for (const RemoteKey& key : remoteKeys())
        keys.emplace_back(key.name);

    inBatches(keys, keysAtATime, [&](std::span<const std::string> spoilt) {
        for (const int bad : {0, -5, INT_MAX}) {
            std::string members;
            for (const std::string& key : spoilt)
                members += fmt::format("{}\"{}\": {}", members.empty() ? "" : ", ", key, bad);
            std::ofstream(file) << '{' << members << '}';
            store(options.dataDir, good);
            Bot(options).playSensibly(2 * secondsOfPlay);
        }
    });
    std::remove(file.c_str());
}

} // namespace brinkfall
