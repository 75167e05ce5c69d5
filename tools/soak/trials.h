#pragma once

#include "drive/player.h"
#include "platform/preferences.h"

// Ways to break the game on purpose. Each plays in the options' folder, and throws when the game does not hold.
namespace brinkfall {

/// Kills a game so many times, at a random moment of play or, every other time, a few frames after the bot spent
/// something; each time the save must load without a warning.
void survivesKills(const PlayerOptions& options, int kills);

/// Sets the keys of the folder's save to each of several bad values, so many keys at a time. The game must start and
/// play, and keep the level unless that is what was spoilt. With several processes each spoils its share of the keys
/// in a copy of the folder.
void survivesBadSavedValues(const PlayerOptions& options, size_t keysAtATime, int processes = 1);

/// Sets the remote keys to zero, negative and huge, so many keys at a time. The game must start and play.
void survivesBadRemoteValues(const PlayerOptions& options, size_t keysAtATime);

} // namespace brinkfall
