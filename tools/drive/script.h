#pragma once

#include <iosfwd>

namespace brinkfall {

class Player;

/// Runs one command a line, up to `quit` or the end of input, and answers each with one line of JSON.
/// Returns whether all of them succeeded.
bool runScript(Player& player, std::istream& commands, std::ostream& answers);

} // namespace brinkfall
