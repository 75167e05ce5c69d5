/*
 * Picks taps from the buttons and targets that the player reports, and checks the game's banks and
 * pools as it goes. Both ways of playing run until `secondsPlayed_` reaches an end, and only
 * `wait` moves that clock, so a pass must sooner or later wait. `wait` also runs `inspect`, which
 * throws through `fail`. `use` and `click` share an order: note the name, remember the state, act,
 * report spending, wait.
 */
#include "soak/bot.h"

#include "engine/ui/button.h"
#include "game/machine/piece_pool.h"
#include "game/state/services.h"

#include <fmt/core.h>

#include <algorithm>

namespace brinkfall {
namespace {

constexpr double patienceSeconds = 600;
constexpr double secondsBetweenDrops = 0.5;
constexpr double idleSeconds = 70;
constexpr double secondsAwayForCounters = 6 * 3600;

bool nameHolds(const Spot& spot, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words, [&](std::string_view word) { return spot.name.find(word) != std::string::npos; });
}

bool leadsOut(const Spot& button) {
    // Some words lack their first letter so that either case matches: "ack" finds "back" and
    // "Back", and any other name with these letters.
    return nameHolds(button, {"ack", "lose", "ancel", "Atras", "errar", "Negar", "ontinue"});
}

/// What spends a booster of the bank, or the shake's charge; the rest of what spends shows in the banks.
bool spendsStock(const Spot& spot) {
    return nameHolds(spot, {"surgeCounterButton", "wallsButton", "cascadeButton", "rareCharmButton", "bouncerButton",
                            "bulldozerButton", "bulldozerWallsButton", "shakeButton"});
}

bool paysMoney(const Spot& button) {
    return button.name == "sandboxBuy";
}

bool undoesProgress(const Spot& button) {
    // A name that also holds "Cancel" or "Keep" is taken as the way out of a reset and stays
    // allowed.
    return nameHolds(button, {"reset", "Reset"}) && !nameHolds(button, {"Cancel", "Keep"});
}

void addButtons(const Widget& widget, std::set<std::string>& names) {
    if (const auto* button = dynamic_cast<const Button*>(&widget))
        names.insert(button->name);
    for (const auto& child : widget.children())
        addButtons(*child, names);
}

} // namespace

// Members are built in the header's order, so `options_` is filled before the seed and the player
// are taken from it.
Bot::Bot(PlayerOptions options)
    : options_(std::move(options)), random_(options_.seed), player_(std::make_unique<Player>(options_)) {}

void Bot::playSensibly(double seconds) {
    for (const double end = secondsPlayed_ + seconds; secondsPlayed_ < end;) {
        // On return neither targets nor buttons are empty, which `front` and `pick` below rely on.
        getBackToMachine();
        if (state().counters == 0) {
            runOutOfCounters();
        } else if (chance(0.001f)) {
            // What a player who looks away is offered.
            wait(idleSeconds);
        } else if (chance(0.015f)) {
            const std::vector<Spot> buttons = player_->buttons();
            click(random_.pick(buttons));
        } else {
            use(player_->targets().front());
        }
    }
}

void Bot::playAtRandom(double seconds) {
    for (const double end = secondsPlayed_ + seconds; secondsPlayed_ < end;) {
        std::vector<Spot> spots = player_->buttons();
        // Or it would spend its life at the first level.
        if (chance(0.97f))
            std::erase_if(spots, undoesProgress);
        // Six entries for each target raise its odds: with 12 buttons and one target, a pick takes
        // the target 6 times in 18.
        for (const Spot& target : player_->targets())
            spots.insert(spots.end(), 6, target);
        const Vec2 point = spots.empty() || chance(0.15f) ? anywhere() : random_.pick(spots).position;

        if (chance(0.002f))
            restart(random_.range(0.f, 100'000.f));
        else if (chance(0.01f))
            player_->background(random_.range(0.f, 20'000.f));
        else if (chance(0.15f))
            swipe(point, anywhere());
        else
            for (int taps = chance(0.3f) ? 2 : 1; taps > 0; --taps)
                player_->tap(point);
        wait(chance(0.1f) ? 2 : random_.range(0.f, 0.6f));
    }
}

void Bot::getBackToMachine() {
    // Each branch of `useTheScreen` waits, so the limit is reached even when nothing on the screen
    // responds.
    for (const double limit = secondsPlayed_ + patienceSeconds; !machineTakesTaps(); useTheScreen())
        if (secondsPlayed_ > limit)
            fail("stuck");
}

void Bot::restart(double secondsAway) {
    // The old game's clock must be read before that game is destroyed.
    options_.startMs = player_->clock().nowMs() + std::int64_t(secondsAway * 1000);
    options_.seed = random_.next();
    // Destroyed first, since `make_unique` alone would build the new game while the old one still
    // lives on the same folder.
    player_.reset();
    player_ = std::make_unique<Player>(options_);
    // Zero makes `inspect` take a fresh count instead of comparing the new game with the old.
    piecesBuilt_ = 0;
}

std::set<std::string> Bot::neverUsed() const {
    std::set<std::string> names;
    addButtons(stage().canvas, names);
    std::erase_if(names, [this](const std::string& name) { return used_.contains(name); });
    return names;
}

bool Bot::machineTakesTaps() const {
    // Only the glass or the pin lighter's pins can be targets while the machine is free.
    return state().free && !player_->targets().empty() && !player_->buttons().empty();
}

void Bot::useTheScreen() {
    const std::vector<Spot> targets = player_->targets();
    std::vector<Spot> buttons = player_->buttons();
    std::erase_if(buttons, undoesProgress);
    if (!spends_)
        std::erase_if(buttons, paysMoney);
    // Narrowed only if some button leads out, so this step cannot empty the list.
    if (chance(0.3f) && std::ranges::any_of(buttons, leadsOut))
        std::erase_if(buttons, [](const Spot& button) { return !leadsOut(button); });

    // With both kinds on screen, 10% of passes scroll, 72% (0.9 × 0.8) use a target and 18% click
    // a button. With targets alone, a target is used each time.
    if (!buttons.empty() && chance(0.1f))
        scroll();
    else if (!targets.empty() && (buttons.empty() || chance(0.8f)))
        use(random_.pick(targets));
    else if (!buttons.empty())
        click(random_.pick(buttons));
    else
        wait(0.25);
}

void Bot::use(const Spot& target) {
    note(target);
    const PlayState before = state();
    const Vec2 at = target.position;
    if (target.name == "wheel") {
        swipe(at + Vec2(0.15f, -0.06f), at + Vec2(0.15f, 0.1f));
        wait(1);
        player_->tap(at);
    } else if (target.name == "clawButton") {
        player_->press(at);
        wait(random_.range(0.3f, 1.5f));
        player_->release();
    } else {
        // A glass at x 0.5 is thus tapped between 0.25 and 0.75; other things are tapped exactly
        // where they are.
        const float reach = target.name == "glass" || target.name == "plinko" ? 0.25f : 0;
        player_->tap(at + Vec2(random_.range(-reach, reach), 0));
    }
    // Before the wait, so that the hook runs while the spending is still fresh, which the trial
    // with kills needs.
    noteSpending(target, before);
    wait(secondsBetweenDrops);
}

void Bot::click(const Spot& button) {
    note(button);
    const PlayState before = state();
    player_->tap(button.position);
    noteSpending(button, before);
    // An answer of the quiz counts only once it has been left alone.
    wait(nameHolds(button, {"question"}) ? 2 : 0.7);
}

void Bot::noteSpending(const Spot& spot, const PlayState& before) {
    // Going from 40 to 39 Counters is spending, from 40 to 45 is not. A stock button counts by its
    // name, whether or not anything was taken.
    const bool spent = state().counters < before.counters || state().tips < before.tips || spendsStock(spot);
    if (spent && afterSpending_)
        afterSpending_();
}

// Called before the tap, so a failure that the tap brings names it as the last one used. `used_`
// outlives restarts; `latest_` keeps the last 30 names, repeats included.
void Bot::note(const Spot& spot) {
    used_.insert(spot.name);
    latest_.push_back(spot.name);
    if (latest_.size() > 30)
        latest_.pop_front();
}

void Bot::runOutOfCounters() {
    // A bot that pays buys in 50% of cases, taps on in 30% and stays away in 20%; one that does
    // not pay taps on in 60% and stays away in 40%.
    if (spends_ && chance(0.5f))
        buyCounters();
    else if (chance(0.6f))
        // Every second tap on an empty bank brings its notice.
        for (int taps = 0; taps < 2 && !player_->targets().empty(); ++taps)
            use(player_->targets().front());
    else
        // Until the bank has refilled, which the game greets on the way back.
        restart(secondsAwayForCounters);
}

void Bot::buyCounters() {
    // The order is the route through the store. These clicks go straight to the player, so they
    // are not entered in `used_` or `latest_`.
    for (const char* button : {"botonPlus", "counters[2]", "sandboxBuy", "panelIA1Button"}) {
        player_->click(button);
        wait(2);
    }
}

void Bot::swipe(Vec2 from, Vec2 to) {
    constexpr int steps = 6;
    player_->press(from);
    // Starts at 1, since the press is already at `from`, and ends at 6/6, which is exactly `to`.
    for (int step = 1; step <= steps; ++step)
        player_->move(glm::mix(from, to, float(step) / steps));
    player_->release();
}

void Bot::scroll() {
    // Lists keep some of their buttons out of sight until they are flicked through, mostly towards their ends.
    const float from = chance(0.75f) ? 0.8f : 0.2f;
    for (int flicks = random_.range(1, 7); flicks > 0; --flicks) {
        swipe({0.5f, from}, {0.5f, 1 - from});
        wait(0.3);
    }
}

Vec2 Bot::anywhere() {
    return {random_.range(0.f, 1.f), random_.range(0.f, 1.f)};
}

void Bot::wait(double seconds) {
    player_->wait(seconds);
    // Counted before the check, so that a failure's message includes this wait.
    secondsPlayed_ += seconds;
    inspect();
}

void Bot::inspect() {
    const PlayState now = state();
    if (now.counters < 0 || now.tips < 0)
        fail("a bank is negative");
    // A piece may move from one pool to another, but the sum must stay the same throughout a game.
    const size_t pieces = _Pool.ingameCoins.size() + _Pool.freeCoins.size() + _Pool.freeBigCoins.size() +
                          _Pool.freeCharms.size() + _Pool.freeSpecialCounters.size() + _Pool.freeMartillos.size();
    // The first count after a start is only stored. Later even one piece fewer, such as 199 after
    // 200, is a failure.
    if (now.started && piecesBuilt_ != 0 && pieces != piecesBuilt_)
        fail(fmt::format("the pools hold {} pieces of {}", pieces, piecesBuilt_));
    piecesBuilt_ = now.started ? pieces : 0;
}

void Bot::fail(const std::string& what) const {
    std::string trail;
    for (const std::string& name : latest_)
        trail += ' ' + name;
    throw std::runtime_error(
        fmt::format("After {:.0f} s: {}. Last used:{}. {}", secondsPlayed_, what, trail, player_->describeScreen()));
}

} // namespace brinkfall
