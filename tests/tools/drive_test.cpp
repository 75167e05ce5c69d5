/*
 * Sends text commands to a running game through runScript() and checks the JSON lines that come
 * back. The fixture's run() parses one answer from each line and leaves the script's overall
 * result in `succeeded`. The game has to be booted or started first.
 */
#include "drive/script.h"
#include "engine/render/bitmap.h"
#include "support/journey.h"

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

namespace brinkfall {
namespace {

using nlohmann::json;

struct DriveScript : Journey {
    std::vector<json> run(const std::string& script) {
        std::istringstream commands(script);
        std::stringstream lines;
        succeeded = runScript(player(), commands, lines);
        std::vector<json> answers;
        for (std::string line; std::getline(lines, line);)
            answers.push_back(json::parse(line));
        return answers;
    }

    bool succeeded = false;
};

TEST_F(DriveScript, BadCommandsAreAnsweredAndTheScriptGoesOnUntilQuit) {
    boot();
    const auto answers =
        run("dance\nwait soon\ntap 2 0.5\nclick nothing\nscreenshot /no/such/folder.png\nstate\nquit\nstate\n");
    // Eight commands give seven answers: five errors, the state and the quit. The last command
    // comes after quit and gets none.
    ASSERT_EQ(answers.size(), 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(answers[i]["ok"] == false && answers[i]["error"].is_string()) << answers[i];
    EXPECT_EQ(answers[5]["started"], false);
    EXPECT_FALSE(succeeded);
}

TEST_F(DriveScript, AScreenshotShowsTheGameAtTheWindowsSize) {
    options.size = {360, 480};
    saveVeteran(0);
    start();
    run("screenshot " + folder.file("shot.png"));
    const Bitmap shot = readPng(folder.file("shot.png"));
    EXPECT_EQ(shot.size, options.size);
    std::set<int> colors;
    // Packs a colour into one number without its alpha: (1, 2, 3) becomes 0x010203.
    for (const glm::u8vec4 pixel : shot.pixels)
        colors.insert(pixel.r << 16 | pixel.g << 8 | pixel.b);
    // A blank or flat picture would have far fewer colours.
    EXPECT_GT(colors.size(), 5000);
}

} // namespace
} // namespace brinkfall
