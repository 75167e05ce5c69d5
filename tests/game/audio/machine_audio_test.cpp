/*
 * Checks the volumes that the stored settings and the muting around ads give to the effect sources
 * and the music, using a mixer without output.
 */
#include "game/audio/machine_audio.h"
#include "game/state/services.h"
#include "platform/preferences.h"

#include <gmock/gmock.h>

namespace brinkfall {
namespace {

using namespace testing;

class SoundSettings : public Test {
protected:
    SoundSettings() {
        // The services are filled in before MachineAudio is constructed. Holding it in an optional
        // delays its construction until then.
        services = {.preferences = &preferences, .mixer = &mixer};
        audio.emplace();
    }
    // Members are destroyed after this body, so the pointers are cleared while the preferences and
    // the mixer still exist.
    ~SoundSettings() override { services = {}; }

    void expectVolumes(float effects, float music) {
        for (const AudioSource* source : {&audio->soundSystem, &audio->oneShotSource, &audio->loopSource})
            EXPECT_EQ(source->volume(), effects);
        EXPECT_EQ(audio->musicSystem.volume(), music);
    }

    Preferences preferences;
    Mixer mixer{BUILT_ASSETS, Mixer::Output::None};
    std::optional<MachineAudio> audio;
};

TEST_F(SoundSettings, OnlyAStoredOneSwitchesASourceOn) {
    audio->SetSoundAndMusic();
    expectVolumes(0, 0);
    audio->SetSonido(1);
    expectVolumes(0.7f, 0);
    audio->SetMusic(1);
    // The 2 is stored as given but counts as off, so the effects fall back to 0.
    audio->SetSonido(2);
    expectVolumes(0, 0.7f);
    EXPECT_EQ(preferences.getInt("SoundOn"), 2);
    EXPECT_EQ(preferences.getInt("MusicOn"), 1);
}

TEST_F(SoundSettings, TheEndOfAnAdRestoresOnlyWhatThePlayerHasOn) {
    // One setting is on and the other off in either pair, so a restore that ignored the stored
    // values would raise the wrong source to 0.7.
    for (const auto& [sound, music] : {std::pair{1, 0}, {0, 1}}) {
        audio->SetSonido(sound);
        audio->SetMusic(music);
        audio->SetSonidoFromAds(false);
        audio->SetMusicFromAds(false);
        expectVolumes(0, 0);
        audio->SetSonidoFromAds(true);
        audio->SetMusicFromAds(true);
        expectVolumes(sound ? 0.7f : 0, music ? 0.7f : 0);
    }
}

} // namespace
} // namespace brinkfall
