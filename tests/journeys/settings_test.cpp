/*
 * Works the settings panel as a player does and checks what its switches, links and resets do to
 * the running game and to the save. A switch's button is named after the state it shows, so
 * clicking "soundOn" turns the sound off. The graphics tests draw one unmoving moment under two
 * settings and compare the pixels, so no game time may pass between the two draws.
 */
#include "engine/render/renderer.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "support/journey.h"

#include <fmt/core.h>

namespace brinkfall {
namespace {

class SettingsJourney : public Journey {
protected:
    // `stored` goes into the save before the start, so a test can open the panel on values the
    // game would not write itself.
    void openSettings(const StoredValues& stored = {}) {
        saveVeteran(1, stored);
        start();
        click("settingsButton");
        wait(0.5);
    }
};

TEST_F(SettingsJourney, SwitchesSilenceTheGameAndAreKept) {
    // A stored 7 is neither on nor off; it shows as off, and the click below turns it into a plain
    // 1.
    openSettings({{"VibrationOn", 7}});
    EXPECT_TRUE(state().paused);
    EXPECT_FALSE(canClick("consentDialog") || canClick("communityButton"));
    click("vibrationOff");
    click("soundOn");
    EXPECT_EQ(machine().soundSystem.volume(), 0);
    // Sound and music have separate volumes: silencing one must leave the other playing.
    EXPECT_GT(machine().musicSystem.volume(), 0);
    click("musicOn");
    click("settingsClose");
    EXPECT_TRUE(state().free);

    quit();
    // The two graphics switches were not touched, yet their values are in the save as well.
    for (const auto& [key, value] :
         {std::pair{"SoundOn", 0}, {"MusicOn", 0}, {"VibrationOn", 1}, {"SmoothGraphicsOn", 0}, {"ShadowsOn", 1}})
        EXPECT_EQ(saved(key), StoredValue(value)) << key;
    // A new start must take the silence from the save, not only from the switch.
    start();
    EXPECT_EQ(machine().musicSystem.volume(), 0);
}

TEST_F(SettingsJourney, GraphicsSwitchesChangeTheFrame) {
    options.size = {270, 480};
    saveVeteran(1);
    start();
    player().tap(target("glass"));
    wait(3);
    for (const char* button : {"smoothGraphicsOff", "shadowsOn"}) {
        const RenderQuality before = stage().quality;
        // The panel is closed again so that both frames show the machine.
        for (const char* step : {"settingsButton", button, "settingsClose"})
            click(step);
        // The same moment is drawn twice, so that nothing but the setting differs.
        const RenderQuality after = std::exchange(stage().quality, before);
        const Bitmap old = player().draw().capture();
        stage().quality = after;
        EXPECT_FALSE(player().draw().capture().pixels == old.pixels) << button;
    }
    // One click on each button has turned smoothing on and shadows off.
    EXPECT_TRUE(stage().quality.antiAliasing);
    EXPECT_FALSE(stage().quality.shadows);
}

TEST_F(SettingsJourney, ShadowsDarkenTheBedAroundEachPieceAndLightenNothing) {
    options.size = {270, 480};
    std::string pieces;
    // Lays twenty coins flat in four rows of five, 0.375 apart. Coin 7 is in column 2 of row 1:
    // 4.75 + 0.75 = 5.5 and 1.7 + 0.375 = 2.075.
    for (int i = 0; i < 20; ++i)
        pieces += fmt::format("normalCoin|0|none|{}&1.03&{}|90&0&0|0&0&0|True|True;", 4.75f + 0.375f * float(i % 5),
                              1.7f + 0.375f * float(i / 5));
    saveVeteran(1, {{"gamePhysics", pieces}});
    start();
    wait(1);
    // Draws without running the game, so plain and shaded differ by the shadows alone.
    const auto drawn = [this](bool shadows) {
        stage().quality.shadows = shadows;
        return player().draw().capture().pixels;
    };
    const auto plain = drawn(false);
    const auto shaded = drawn(true);
    const auto brightness = [](glm::u8vec4 pixel) { return int(pixel.r) + pixel.g + pixel.b; };
    int darker = 0;
    int lighter = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
        const int change = brightness(shaded[i]) - brightness(plain[i]);
        // Counts a pixel that loses more than an eighth of its brightness: one of 400 must fall by
        // at least 51. Measuring by share lets dark parts of the bed count too.
        darker += change < -brightness(plain[i]) / 8;
        // A gain of up to 3 over the three channels passes as rounding.
        lighter += change > 3;
    }
    // Before the shadows were mended they touched a sixth of this.
    EXPECT_GT(darker, int(plain.size()) / 250);
    EXPECT_EQ(lighter, 0);
}

TEST_F(SettingsJourney, LinksSayWhereTheyLeadWhenThereIsNoBrowser) {
    // Written before the start, so that the game finds the address when it loads its settings.
    folder.write("settings.json", R"({"communityUrl": "https://localhost/fans"})");
    openSettings();
    for (const auto& [button, address] :
         {std::pair{"viewHelp", "help.html"}, {"copyrightInfo", "privacy.html"}, {"communityButton", "/fans"}}) {
        click(button);
        wait(0.5);
        EXPECT_TRUE(sees(address)) << button;
        // The notice has to go before the next button can be clicked.
        click("linkNoticeButton");
    }
}

TEST_F(SettingsJourney, TheTutorialStartsAgainOnceThePanelIsClosed) {
    openSettings();
    click("resetTutorial");
    click("Aceptar");
    wait(3);
    // Three seconds with the panel still open must not start the tutorial; closing the panel does.
    EXPECT_FALSE(Estatica.enTutorial);
    click("settingsClose");
    waitUntil([] { return Estatica.enTutorial; });
}

TEST_F(SettingsJourney, StartingOverNeedsAConfirmation) {
    openSettings();
    click("resetGameButton");
    click("resetGameCancel");
    // Cancelling must leave progress alone, which is why the level is checked before the reset is
    // confirmed.
    EXPECT_EQ(state().level, 1);
    click("resetGameButton");
    click("resetGameConfirm");
    waitUntil([this] { return state().started; });
    EXPECT_EQ(state().level, 0);
}

} // namespace
} // namespace brinkfall
