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
#include <map>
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
/// The journal of what the player is owed, with a record of each kind too large, negative, unknown, badly written and
/// twice the same side game. However it is read, it must not make the player rich.
constexpr std::string_view journalKey = "owedJournal";
constexpr int spoiltAmount = 2'000'000'000;
const std::string spoiltJournal = fmt::format(
    "1,0,0,{0};2,0,0,{0};5,1,0,{0};5,4,0,{0};0,6,0,{0};3,0,99999,1;4,1,0,3;4,1,0,3;4,0,0,{0};2,0,0,-7;9,9,9,9;1,x",
    spoiltAmount);
/// The stored keys that are judged only when they are used, and those never read, as docs/configuration.md lists them.
/// A few seconds of play need not use them.
constexpr std::string_view judgedWhenUsed[] = {"IndexPreguntaActual",
                                               "QV_VL_Postponed",
                                               "QV_VL_PostponeTime",
                                               "alreadyShared",
                                               "cartas_tutorialMostrado",
                                               "_TIEMPO_QUE_QUEDA_TIMER_GARRA",
                                               "garraGamePrimeraVez",
                                               "rewarded_video_perDay_cont",
                                               "aday",
                                               "amonth",
                                               "personalizedAds",
                                               "PLAYER_RVS_NUMBER"};

/// The remote keys that may take any number, as docs/configuration.md lists them.
constexpr std::string_view takeAnyNumber[] = {"_ACTUAL_REGENERATION_LIMIT",
                                              "_COUNTER_REGENERATE_ONLINE_TIME",
                                              "_COUNTER_REGENERATE_OFFLINE_TIME",
                                              "_PIN_LIGHT_TIME",
                                              "_RARE_WEIGHT",
                                              "_GDPR_SESSIONS_SHOW",
                                              "_IDFA_SESSIONS_SHOW",
                                              "_SET_1_COUNTERS",
                                              "_SET_2_COUNTERS",
                                              "_SET_3_COUNTERS",
                                              "_CLAW_SCORE_ON_COUNTERS",
                                              "_GDPR",
                                              "_IDFA_panel_enabled",
                                              "_NOTCH_ACTIVATE",
                                              "_LIMIT_SHOW_FAMILY_COMPLETE_LEVEL",
                                              "_SPENDER_WELCOME_RULE",
                                              "DROPZONE_ADSVIEW",
                                              "SPINNER_ADSVIEW",
                                              "_SPIN_VIDEO_ADD_LIMIT",
                                              "_POP_ON_RV_NUMBER_VIEW",
                                              "_POP_ON_CANCEL_WALL_BOUNCER_COUNTERS",
                                              "FireBaseVersion",
                                              "_RATE_POPUP_REACHEDLEVEL_NEW",
                                              "_SHARE_POPUP_REACHEDLEVEL_NEW",
                                              "_PACK1_BOOSTERS",
                                              "_PACK2_BOOSTERS",
                                              "_PACK3_BOOSTERS"};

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
/// level unless that is what was spoilt, and warn of garbage in each key unless it is judged only when used. Keys that
/// take it silently are listed, and so are other keys that are gone from the save afterwards.
void spoilEachKey(const PlayerOptions& options, const StoredValues& good, const std::vector<std::string>& keys,
                  size_t keysAtATime) {
    const std::vector<StoredValue> badValues = {garbage, "", 1e300, -1, INT_MAX, "99999999999999999999,-7"};
    std::vector<std::string> silent;
    std::set<std::string> gone;
    inBatches(keys, keysAtATime, [&](std::span<const std::string> spoilt) {
        std::vector<StoredValue> tried = badValues;
        if (std::ranges::count(spoilt, journalKey) > 0)
            tried.emplace_back(spoiltJournal);
        for (const StoredValue& bad : tried) {
            StoredValues values = good;
            for (const std::string& key : spoilt)
                values[key] = bad;
            store(options.dataDir, values);
            std::set<std::string_view> named;
            listenToLog([&](LogLevel level, std::string_view line) {
                for (const std::string& key : spoilt)
                    if (level == LogLevel::Warning && line.find(fmt::format("\"{}\"", key)) != line.npos)
                        named.insert(key);
            });
            auto bot = std::make_unique<Bot>(options);
            bot->playSensibly(secondsOfPlay);
            const int levelReached = bot->state().level;
            const bool spoiltJournalRead = bad == StoredValue(spoiltJournal);
            if (spoiltJournalRead &&
                (bot->state().counters >= spoiltAmount / 2 || bot->state().tips >= spoiltAmount / 2))
                throw std::runtime_error(fmt::format("The spoilt journal made the player rich: {} Counters, {} Tips",
                                                     bot->state().counters, bot->state().tips));
            bot.reset();
            listenToLog(nullptr);
            if (bad == StoredValue(std::string(garbage)))
                for (const std::string& key : spoilt)
                    if (!named.contains(key))
                        silent.push_back(key);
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

/// Plays with each run of so many remote keys set to zero, to a negative number and to a huge one. The game must start
/// and play, and warn of one of them in each key that cannot take any number. Keys that warn of none are listed.
void spoilEachRemoteKey(const PlayerOptions& options, const StoredValues& good, const std::vector<std::string>& keys,
                        size_t keysAtATime) {
    const std::string file = options.dataDir + "/remote_config.json";
    constexpr int badValues[] = {0, -5, INT_MAX};
    std::map<std::string, std::vector<int>> silent;
    inBatches(keys, keysAtATime, [&](std::span<const std::string> spoilt) {
        for (const int bad : badValues) {
            std::string members;
            for (const std::string& key : spoilt)
                members += fmt::format("{}\"{}\": {}", members.empty() ? "" : ", ", key, bad);
            std::ofstream(file) << '{' << members << '}';
            store(options.dataDir, good);
            std::set<std::string_view> named;
            listenToLog([&](LogLevel level, std::string_view line) {
                for (const std::string& key : spoilt)
                    if (level == LogLevel::Warning && line.find(fmt::format("\"{}\"", key)) != line.npos)
                        named.insert(key);
            });
            Bot(options).playSensibly(2 * secondsOfPlay);
            listenToLog(nullptr);
            for (const std::string& key : spoilt)
                if (!named.contains(key))
                    silent[key].push_back(bad);
        }
    });
    std::remove(file.c_str());
    // Most keys take 0 within their limits.
    std::erase_if(silent, [&](const auto& entry) { return entry.second.size() < std::size(badValues); });
    std::vector<std::string> unexpected;
    fmt::print("{} remote keys spoilt; {} took each bad value without a warning:", keys.size(), silent.size());
    for (const auto& [key, values] : silent) {
        fmt::print(" {}", key);
        if (std::ranges::count(takeAnyNumber, key) == 0)
            unexpected.push_back(key);
    }
    fmt::print("\n");
    std::fflush(stdout);
    if (!unexpected.empty())
        throw std::runtime_error(
            fmt::format("A bad value was taken without a warning by {}.", fmt::join(unexpected, " ")));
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
    // A save that owes nothing spoils the journal too.
    if (!good.contains(std::string(journalKey)))
        keys.emplace_back(journalKey);
    inProcesses(options, keys, processes, [&](const PlayerOptions& part, const std::vector<std::string>& share) {
        spoilEachKey(part, good, share, keysAtATime);
    });
}

void survivesBadRemoteValues(const PlayerOptions& options, size_t keysAtATime, int processes) {
    const StoredValues good = SaveFile(options.dataDir).load().values;
    std::vector<std::string> keys;
    for (const RemoteKey& key : remoteKeys())
        keys.emplace_back(key.name);
    inProcesses(options, keys, processes, [&](const PlayerOptions& part, const std::vector<std::string>& share) {
        spoilEachRemoteKey(part, good, share, keysAtATime);
    });
}

} // namespace brinkfall
