#include "engine/render/renderer.h"
#include "game/machine/machine_script.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "support/journey.h"

namespace brinkfall {
namespace {

class SettingsJourney : public Journey {
protected:
    void openSettings(const StoredValues& stored = {}) {
        saveVeteran(1, stored);
        start();
        click("settingsButton");
        wait(0.5);
    }
};

TEST_F(SettingsJourney, SwitchesSilenceTheGameAndAreKept) {
    openSettings({{"VibrationOn", 7}});
    EXPECT_TRUE(state().paused);
    EXPECT_FALSE(canClick("consentDialog") || canClick("communityButton"));
    click("vibrationOff");
    click("soundOn");
    EXPECT_EQ(machine().soundSystem.volume(), 0);
    EXPECT_GT(machine().musicSystem.volume(), 0);
    click("musicOn");
    click("settingsClose");
    EXPECT_TRUE(state().free);

    quit();
    for (const auto& [key, value] :
         {std::pair{"SoundOn", 0}, {"MusicOn", 0}, {"VibrationOn", 1}, {"SmoothGraphicsOn", 0}, {"ShadowsOn", 1}})
        EXPECT_EQ(saved(key), StoredValue(value)) << key;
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
        for (const char* step : {"settingsButton", button, "settingsClose"})
            click(step);
        // The same moment is drawn twice, so that nothing but the setting differs.
        const RenderQuality after = std::exchange(stage().quality, before);
        const Bitmap old = player().draw().capture();
        stage().quality = after;
        EXPECT_FALSE(player().draw().capture().pixels == old.pixels) << button;
    }
    EXPECT_TRUE(stage().quality.antiAliasing);
    EXPECT_FALSE(stage().quality.shadows);
}

TEST_F(SettingsJourney, LinksSayWhereTheyLeadWhenThereIsNoBrowser) {
    folder.write("settings.json", R"({"communityUrl": "https://localhost/fans"})");
    openSettings();
    for (const auto& [button, address] :
         {std::pair{"viewHelp", "help.html"}, {"copyrightInfo", "privacy.html"}, {"communityButton", "/fans"}}) {
        click(button);
        wait(0.5);
        EXPECT_TRUE(sees(address)) << button;
        click("linkNoticeButton");
    }
}

TEST_F(SettingsJourney, TheTutorialStartsAgainOnceThePanelIsClosed) {
    openSettings();
    click("resetTutorial");
    click("Aceptar");
    wait(3);
    EXPECT_FALSE(Estatica.enTutorial);
    click("settingsClose");
    waitUntil([] { return Estatica.enTutorial; });
}

TEST_F(SettingsJourney, StartingOverNeedsAConfirmation) {
    openSettings();
    click("resetGameButton");
    click("resetGameCancel");
    EXPECT_EQ(state().level, 1);
    click("resetGameButton");
    click("resetGameConfirm");
    waitUntil([this] { return state().started; });
    EXPECT_EQ(state().level, 0);
}

} // namespace
} // namespace brinkfall
