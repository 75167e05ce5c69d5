#include "soak/trials.h"

#include "engine/core/log.h"
#include "game/config/remote_keys.h"
#include "platform/desktop/save_file.h"
#include "soak/bot.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <set>
#include <span>
#include <sys/wait.h>
#include <unistd.h>

namespace brinkfall {
namespace {

constexpr std::string_view levelKey = "actualLevel";
constexpr double secondsOfPlay = 5;
constexpr int framesAfterSpending = 30;
constexpr int spendingPatienceMs = 120'000;
constexpr auto garbage = "}{|;,&garbage";
/// The stored keys that are judged only when they are used, and those never read, as docs/configuration.md lists them.
/// A few seconds of play need not use them.
constexpr std::string_view judgedWhenUsed[] = {"IndexPreguntaActual",
                                               "QV_VL_Postponed",
                                               "QV_VL_PostponeTime",
                                               "alreadyShared",
                                               "cartas_tutorialMostrado",
                                               "_TIEMPO_QUE_QUEDA_TIMER_GARRA",
                                               "rewarded_video_perDay_cont",
                                               "aday",
                                               "amonth",
                                               "personalizedAds"};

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

/// Plays with each run of so many keys set to each of several bad values. The game must start and play, keep the
/// level unless that is what was spoilt, and warn of garbage in a key unless it is judged only when used. Keys that
/// take it silently are listed, and so are other keys that are gone from the save afterwards.
void spoilEachKey(const PlayerOptions& options, const StoredValues& good, const std::vector<std::string>& keys,
                  size_t keysAtATime) {
    const StoredValue badValues[] = {garbage, "", 1e300, -1, INT_MAX, "99999999999999999999,-7"};
    std::vector<std::string> silent;
    std::set<std::string> gone;
    inBatches(keys, keysAtATime, [&](std::span<const std::string> spoilt) {
        for (const StoredValue& bad : badValues) {
            StoredValues values = good;
            for (const std::string& key : spoilt)
                values[key] = bad;
            store(options.dataDir, values);
            bool warned = false;
            listenToLog([&](LogLevel level, std::string_view line) {
                warned = warned || (level == LogLevel::Warning && line.find(spoilt.front()) != line.npos);
            });
            auto bot = std::make_unique<Bot>(options);
            bot->playSensibly(secondsOfPlay);
            const int levelReached = bot->state().level;
            bot.reset();
            listenToLog(nullptr);
            if (bad == StoredValue(std::string(garbage)) && !warned)
                silent.push_back(spoilt.front());
            const auto level = good.find(levelKey);
            if (values[level->first] == level->second && levelReached < std::get<std::int64_t>(level->second))
                throw std::runtime_error("The level was lost.");
            const StoredValues after = SaveFile(options.dataDir).load().values;
            for (const auto& entry : good)
                if (!after.contains(entry.first) && std::ranges::count(spoilt, entry.first) == 0)
                    gone.insert(entry.first);
        }
    });
    store(options.dataDir, good);
    fmt::print("{} keys spoilt; garbage was taken without a warning by {} of them: {}\n", keys.size(), silent.size(),
               fmt::join(silent, " "));
    fmt::print("Keys gone from the save after a game with another spoilt: {}\n", fmt::join(gone, " "));
    std::fflush(stdout);
    std::erase_if(silent, [](const std::string& key) { return std::ranges::count(judgedWhenUsed, key) > 0; });
    if (!silent.empty())
        throw std::runtime_error(fmt::format("Garbage was taken without a warning by {}.", fmt::join(silent, " ")));
}

/// Runs `trial` in so many processes at once, each on a copy of the folder and on its share of the keys.
void inProcesses(const PlayerOptions& options, const std::vector<std::string>& keys, int processes,
                 const std::function<void(const PlayerOptions&, const std::vector<std::string>&)>& trial) {
    if (processes <= 1)
        return trial(options, keys);
    std::vector<pid_t> children;
    for (int part = 0; part < processes; ++part) {
        PlayerOptions copy = options;
        copy.dataDir = fmt::format("{}.part{}", options.dataDir, part);
        std::filesystem::remove_all(copy.dataDir);
        std::filesystem::copy(options.dataDir, copy.dataDir, std::filesystem::copy_options::recursive);
        std::vector<std::string> share;
        for (size_t i = size_t(part); i < keys.size(); i += size_t(processes))
            share.push_back(keys[i]);
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("The trial could not be split.");
        if (child == 0) {
            try {
                trial(copy, share);
                _exit(0);
            } catch (const std::exception& error) {
                logError("{}", error.what());
                _exit(1);
            }
        }
        children.push_back(child);
    }
    int failed = 0;
    for (const pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed > 0)
        throw std::runtime_error(fmt::format("{} of {} parts of the trial failed.", failed, processes));
}

} // namespace

void survivesKills(const PlayerOptions& options, int kills) {
    Random random(options.seed);
    PlayerOptions next = options;
    for (int done = 0; done < kills; ++done) {
        next.seed = random.next();
        // Every other kill comes a few frames after something was spent, when its cost and what it buys are newest.
        const bool afterSpending = done % 2 == 1;
        const int framesAfter = random.range(0, framesAfterSpending);
        int playing[2];
        if (pipe(playing) != 0)
            throw std::runtime_error("The game could not be started.");
        const pid_t game = fork();
        if (game < 0)
            throw std::runtime_error("The game could not be started.");
        if (game == 0) {
            close(playing[0]);
            Bot bot(next);
            bot.getBackToMachine();
            // Tells the trial that play has begun, so that the kill comes during play and not during the start.
            if (write(playing[1], "p", 1) != 1)
                _exit(1);
            if (afterSpending)
                bot.afterSpending([&bot, framesAfter, ready = playing[1]] {
                    for (int frame = 0; frame < framesAfter; ++frame)
                        bot.player().runFrame();
                    // Waits for the kill where it stands.
                    if (write(ready, "s", 1) != 1)
                        _exit(1);
                    for (;;)
                        pause();
                });
            for (;;)
                bot.playSensibly(secondsOfPlay);
        }
        close(playing[1]);
        char started = 0;
        const bool played = read(playing[0], &started, 1) == 1;
        pollfd spent{.fd = playing[0], .events = POLLIN};
        if (played && afterSpending && (poll(&spent, 1, spendingPatienceMs) != 1 || read(playing[0], &started, 1) != 1))
            throw std::runtime_error(fmt::format("Before kill {} nothing was spent.", done + 1));
        close(playing[0]);
        if (played && !afterSpending)
            usleep(random.range(0, 2'000'000));
        kill(game, SIGKILL);
        int status = 0;
        waitpid(game, &status, 0);
        if (!played || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            throw std::runtime_error(fmt::format("Before kill {} the game ended by itself.", done + 1));

        std::string warning;
        listenToLog([&warning](LogLevel, std::string_view line) { warning = line; });
        Player(next).wait(1);
        listenToLog(nullptr);
        if (!warning.empty())
            throw std::runtime_error(fmt::format("After kill {}: {}", done + 1, warning));
    }
}

void survivesBadSavedValues(const PlayerOptions& options, size_t keysAtATime, int processes) {
    const StoredValues good = SaveFile(options.dataDir).load().values;
    if (!good.contains(levelKey))
        throw std::runtime_error("The folder holds no save to spoil.");
    std::vector<std::string> keys;
    for (const auto& entry : good)
        keys.push_back(entry.first);
    inProcesses(options, keys, processes, [&](const PlayerOptions& part, const std::vector<std::string>& share) {
        spoilEachKey(part, good, share, keysAtATime);
    });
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
