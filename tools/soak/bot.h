#pragma once

#include "drive/player.h"
#include "engine/core/random.h"

#include <deque>
#include <functional>
#include <set>

namespace brinkfall {

/// Plays with nothing but what is on screen. It throws `std::runtime_error`, saying what it saw, when it cannot get
/// back to a running machine, when a bank goes negative or when a piece goes missing from the pools.
class Bot {
public:
    explicit Bot(PlayerOptions options);

    /// Drops Counters; when they run out buys more, taps on or waits for them; looks into a menu or leaves the screen
    /// alone now and then, and sees through whatever opens, scrolling its lists.
    void playSensibly(double seconds);
    /// Taps, double-taps and swipes anywhere, minimises and restarts.
    void playAtRandom(double seconds);
    /// Plays on until the machine runs and takes a tap.
    void getBackToMachine();
    /// Closes the game, and starts it again this much later.
    void restart(double secondsAway);

    /// Whether it pays for what the store sells. One who does not runs out of Counters, and meets what that brings.
    void spendMoney(bool spends) { spends_ = spends; }
    /// Called right after a tap that spent Counters, Tips, a booster or the shake.
    void afterSpending(std::function<void()> hook) { afterSpending_ = std::move(hook); }

    PlayState state() const { return player_->state(); }
    /// The one playing now; a restart makes another.
    Player& player() { return *player_; }
    double secondsPlayed() const { return secondsPlayed_; }
    /// The names of the buttons and 3D things that it has used.
    const std::set<std::string>& used() const { return used_; }
    /// The names of the buttons anywhere in the interface, shown or not, that it has never used.
    std::set<std::string> neverUsed() const;

private:
    bool machineTakesTaps() const;
    void useTheScreen();
    void use(const Spot& target);
    void click(const Spot& button);
    void note(const Spot& spot);
    void noteSpending(const Spot& spot, const PlayState& before);
    void runOutOfCounters();
    void buyCounters();
    void swipe(Vec2 from, Vec2 to);
    void scroll();
    Vec2 anywhere();
    bool chance(float share) { return random_.range(0.f, 1.f) < share; }
    void wait(double seconds);
    void inspect();
    [[noreturn]] void fail(const std::string& what) const;

    PlayerOptions options_;
    Random random_;
    std::unique_ptr<Player> player_;
    std::set<std::string> used_;
    std::deque<std::string> latest_; ///< What it used last, for a failure's message.
    double secondsPlayed_ = 0;
    size_t piecesBuilt_ = 0;
    bool spends_ = true;
    std::function<void()> afterSpending_;
};

} // namespace brinkfall
