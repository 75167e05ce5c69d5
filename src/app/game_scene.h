#pragma once

#include <memory>

namespace brinkfall {

/// The scene in which the game is played: the machine, the main canvas and every other component. It builds itself on
/// `services.stage` and starts loading; the stage must not run again once the scene is gone.
class GameScene {
public:
    GameScene();
    ~GameScene();

    void enterBackground();
    void leaveBackground();

private:
    struct Components;
    std::unique_ptr<Components> components_;
};

} // namespace brinkfall
