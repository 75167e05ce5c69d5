#pragma once

#include "engine/audio/mixer.h"
#include "game/state/services.h"
#include "platform/platform.h"

#include <memory>

namespace brinkfall {

class GameScene;
class Loading_inicial;

inline constexpr const char* gameTitle = "Brinkfall Surge!";

/// The whole game, from its boot scene on, without its window: whoever owns it hands it input and time, and draws its
/// stage. Only one may exist at a time.
class Game final : SceneLoader, Pinned {
public:
    /// Throws `std::runtime_error`, with a message for the player, when the game cannot start.
    Game(const PlatformOptions& options, std::uint64_t seed);
    /// Goes to the background first, as closing the window does.
    ~Game();

    /// Runs one frame, and commits what it changed in the preferences.
    void advance(float seconds);
    void setInBackground(bool inBackground);

    /// A new scene brings a new stage, so do not keep this across a frame.
    Stage& stage() { return *stage_; }
    Platform& platform() { return *platform_; }

private:
    void loadGameScene() override;
    float loadProgress() const override;

    void continueLoad();
    void renewStage();

    std::unique_ptr<Platform> platform_;
    Mixer mixer_;
    Random random_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Loading_inicial> bootScene_;
    std::unique_ptr<GameScene> gameScene_;

    enum class Load { None, Asked, Ready };
    Load load_ = Load::None;
};

} // namespace brinkfall
