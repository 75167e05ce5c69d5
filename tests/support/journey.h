#pragma once

#include "drive/player.h"
#include "platform/preferences.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace brinkfall {

/// Plays the real game from its boot scene in a folder of its own. Set a situation up before start(), with save() and
/// configure(). A helper that cannot do what it is asked throws, and so fails the test, saying what was on screen.
class Journey : public testing::Test {
protected:
    /// Writes into the save. The game must not be running.
    void save(const StoredValues& values);
    /// A save of someone who is past the tutorial, at this level index, and has already seen today's openers. The table
    /// is empty, so that nothing is won by itself.
    void saveVeteran(int level, const StoredValues& more = {});
    /// A veteran one point of experience short of a level index, whose first stroke of the plate wins a Counter.
    void saveAboutToReach(int level);
    /// Takes the table out of the save, so that the next start lays the first heap.
    void saveNoTable();
    /// Writes remote_config.json.
    void configure(const std::string& json);
    /// The value that the save holds. The game must not be running.
    std::optional<StoredValue> saved(const std::string& key);

    /// Starts the game, and returns at once.
    void boot();
    /// Starts the game and waits until the machine runs freely.
    void start();
    /// Closes the game; the next start finds the wall clock this much later.
    void quit(double secondsAway = 0);
    /// Stops the game as a kill would, with the files as the last frame left them.
    void kill();

    Player& player() { return *player_; }
    PlayState state() const { return player_->state(); }
    void wait(double seconds) { player_->wait(seconds); }
    void waitUntil(const std::function<bool()>& holds, double limitSeconds = 30);
    void waitUntilFree(double limitSeconds = 30);

    bool canClick(std::string_view button) const;
    /// Whether any visible text holds these words.
    bool sees(std::string_view words) const;
    /// These wait until the button or the 3D target takes a tap.
    void click(std::string_view button);
    Vec2 target(std::string_view name);

    TempFolder folder;
    PlayerOptions options{.dataDir = folder.path()};

private:
    std::unique_ptr<Player> player_;
};

} // namespace brinkfall
