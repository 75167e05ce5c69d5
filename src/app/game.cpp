/*
 * Owns the platform, mixer, stage and scenes, and runs them a frame at a time. A frame first moves
 * a pending load on, then updates the platform and, in the foreground, the stage, and last commits
 * the preferences. A switch of scene waits for the start of a later frame, since it destroys the
 * stage and the scene that may have asked for it. Scenes go before their stage, and modules are
 * reset only while no scene is alive.
 */
#include "app/game.h"

#include "app/game_scene.h"
#include "app/modules.h"
#include "art/kit.h"
#include "engine/ui/image.h"
#include "game/startup/boot_scene.h"

namespace brinkfall {

Game::Game(const PlatformOptions& options, std::uint64_t seed)
    : platform_(makeDesktopPlatform(options)),
      mixer_(findAssets(), options.headless ? Mixer::Output::None : Mixer::Output::Device), random_(seed) {
    // Assigned whole, which clears `stage`, so renewStage() has to come after.
    services = {.platform = platform_.get(),
                .preferences = &platform_->preferences,
                .mixer = &mixer_,
                .random = &random_,
                .sceneLoader = this};
    renewStage();
    resetModules();
    bootScene_ = std::make_unique<Loading_inicial>();
}

Game::~Game() {
    setInBackground(true);
    gameScene_.reset();
    bootScene_.reset();
    resetModules();
    services = {};
}

void Game::advance(float seconds) {
    continueLoad();
    platform_->update();
    if (!platform_->inBackground)
        stage_->advance(seconds);
    platform_->preferences.commit();
}

void Game::setInBackground(bool inBackground) {
    if (std::exchange(platform_->inBackground, inBackground) == inBackground)
        return;
    mixer_.setSuspended(inBackground);
    if (inBackground)
        stage_->receive({InputEvent::Kind::Cancel});
    if (gameScene_)
        inBackground ? gameScene_->enterBackground() : gameScene_->leaveBackground();
    // Comes last, so that what the scene changed on entering the background is saved with the
    // rest.
    if (inBackground)
        platform_->preferences.commitAndSync();
}

void Game::loadGameScene() {
    load_ = Load::Asked;
}

// The scene is built in one go, so the load has two stations: one frame to show that it is ready, then the switch.
float Game::loadProgress() const {
    return load_ == Load::Ready ? 0.9f : 0;
}

void Game::continueLoad() {
    if (load_ == Load::None || platform_->inBackground)
        return;
    if (load_ == Load::Asked) {
        load_ = Load::Ready;
        return;
    }
    load_ = Load::None;
    // The first switch comes from the boot scene and keeps the modules as they are; a later one
    // replaces a game scene and starts them afresh.
    const bool isReset = gameScene_ != nullptr;
    gameScene_.reset();
    bootScene_.reset();
    platform_->mailbox.clear();
    renewStage();
    if (isReset)
        resetModules();
    gameScene_ = std::make_unique<GameScene>();
}

void Game::renewStage() {
    auto stage = std::make_unique<Stage>();
    // The new canvas takes its window size from the old one, because a scene is built on it before
    // the next frame fits it to the window.
    if (stage_)
        stage->canvas.fitWindow(stage_->canvas.size / stage_->canvas.windowArea().size());
    stage->surround.add<Image>(Place::fill(), art::kit::page, rgb(0x8878A8));
    stage_ = std::move(stage);
    services.stage = stage_.get();
}

} // namespace brinkfall
