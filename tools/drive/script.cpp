/*
 * Turns lines of text into calls on a Player and their results into JSON. For each line runScript
 * takes the first word as the command, and run reads the rest from the same Arguments, so words
 * must be taken in the order they are written. Readers and commands report failure by throwing
 * std::runtime_error, which becomes that line's answer while the script goes on with the next.
 */
#include "drive/script.h"

#include "drive/player.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace brinkfall {
namespace {

using Json = nlohmann::ordered_json;

// At 60 frames a second this is 600 million frames, which still fits the long that Player::wait
// counts in, even where a long has 32 bits.
constexpr double longestWait = 1e7;
// About 317 years, in either direction: a negative absence turns the clock back.
constexpr double longestAbsence = 1e10;

/// What follows a command's name. Each reader throws with a message for the script's author.
class Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Gives an empty string when nothing is left, which number refuses and runScript takes for a
    // blank line.
    std::string word() {
        std::string text;
        words_ >> text;
        return text;
    }

    /// The rest of the line, which may hold spaces.
    std::string rest(const std::string& what) {
        std::string text;
        if (!std::getline(words_ >> std::ws, text))
            throw std::runtime_error("expected " + what);
        // Cuts trailing blanks and the carriage return of a script with Windows line ends: "click
        // Start game \r" yields "Start game".
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    double number(double min, double max, const std::string& what) {
        std::istringstream text(word());
        double value = 0;
        // The whole word has to be the number: "12s" is refused because reading stops before its
        // end.
        if (!(text >> value) || !text.eof() || value < min || value > max)
            throw std::runtime_error("expected " + what);
        return value;
    }

    // The braces matter: they guarantee that X is read before Y, which the arguments of an
    // ordinary call would not.
    Vec2 position() { return {number(0, 1, "X from 0 to 1"), number(0, 1, "Y from 0 to 1")}; }

private:
    std::istringstream words_;
};

Json toJson(const std::vector<Spot>& spots) {
    // Starts as an array so that no spots give [] and not null.
    Json list = Json::array();
    for (const Spot& spot : spots)
        list.push_back({{"name", spot.name}, {"x", spot.position.x}, {"y", spot.position.y}});
    return list;
}

Json toJson(const PlayState& s) {
    return {{"counters", s.counters}, {"tips", s.tips},       {"level", s.level}, {"exp", s.exp},
            {"pieces", s.pieces},     {"dropped", s.dropped}, {"won", s.won},     {"lost", s.lost},
            {"started", s.started},   {"paused", s.paused},   {"free", s.free},   {"view", s.view}};
}

void click(Player& player, const std::string& name) {
    if (!player.click(name))
        throw std::runtime_error("no tap would reach a button named " + name);
}

/// Waits until a tap would reach the button, then taps it.
void awaitAndClick(Player& player, const std::string& name) {
    // Up to 1800 frames, 30 seconds of play. The first try comes before any frame, so a button
    // already in reach is tapped at once.
    for (int frames = 0; frames < 30 * 60; ++frames, player.runFrame())
        if (player.click(name))
            return;
    // One last try after the final frame, which throws the usual message if it fails too.
    click(player, name);
}

Json run(Player& player, const std::string& command, Arguments& arguments) {
    // Queries return their result here and run no frame; the actions below end in an empty object,
    // which adds nothing to the answer.
    if (command == "buttons")
        return {{"buttons", toJson(player.buttons())}};
    if (command == "targets")
        return {{"targets", toJson(player.targets())}};
    if (command == "texts")
        return {{"texts", player.texts()}};
    if (command == "overlaps")
        return {{"overlaps", player.overlappingWidgets()}};
    if (command == "state")
        return toJson(player.state());

    // "scroll 3" turns the wheel by -3 notches at a fixed point, halfway across and 0.6 of the way
    // down. "quit" does nothing here but is accepted, so that it gets an answer before the loop in
    // runScript ends.
    if (command == "wait")
        player.wait(arguments.number(0, longestWait, "a number of seconds, 0 or more"));
    else if (command == "tap")
        player.tap(arguments.position());
    else if (command == "press")
        player.press(arguments.position());
    else if (command == "move")
        player.move(arguments.position());
    else if (command == "release")
        player.release();
    else if (command == "click")
        click(player, arguments.rest("a button's name"));
    else if (command == "await")
        awaitAndClick(player, arguments.rest("a button's name"));
    else if (command == "scroll")
        player.turnWheel({0.5f, 0.6f}, float(-arguments.number(-100, 100, "a number of notches")));
    else if (command == "key")
        player.pressKey(arguments.rest("a key's name"));
    else if (command == "background")
        player.background(arguments.number(-longestAbsence, longestAbsence, "a number of seconds"));
    else if (command == "screenshot")
        player.screenshot(arguments.rest("a file's name"));
    else if (command != "quit")
        throw std::runtime_error("unknown command " + command);
    return Json::object();
}

} // namespace

bool runScript(Player& player, std::istream& commands, std::ostream& answers) {
    bool allSucceeded = true;
    std::string command;
    // The command is tested before reading, so nothing after "quit" is taken from the stream.
    for (std::string line; command != "quit" && std::getline(commands, line);) {
        Arguments arguments(line);
        command = arguments.word();
        // Blank lines and comments get no answer, so answers can be fewer than lines.
        if (command.empty() || command.starts_with('#'))
            continue;
        Json answer{{"ok", true}};
        try {
            answer.update(run(player, command, arguments));
        } catch (const std::runtime_error& error) {
            answer = {{"ok", false}, {"error", error.what()}};
            allSucceeded = false;
        }
        // Invalid UTF-8, say from a quoted command, is replaced, as dump would otherwise throw.
        // endl flushes, so a program that waits for each answer before sending its next command is
        // not left hanging.
        answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    return allSucceeded;
}

} // namespace brinkfall
