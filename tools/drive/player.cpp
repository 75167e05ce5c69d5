/*
 * Drives a Game on a manual clock that moves only when told to. Input goes through send, which
 * hands one event to the stage and then runs one frame, so its effects can be seen by the next
 * query. The queries pass the current stage or canvas to the functions of eyes.h. Fonts, window
 * and renderer are made on first need, so a run that never draws opens no Window.
 */
#include "drive/player.h"

#include "app/game.h"
#include "art/kit.h"
#include "drive/eyes.h"
#include "engine/render/renderer.h"
#include "engine/text/fonts.h"
#include "platform/window.h"

#include <algorithm>
#include <cmath>

namespace brinkfall {

// The game is handed clock_, so clock_ has to stay declared ahead of game_: it is then built first
// and destroyed last.
Player::Player(const PlayerOptions& options)
    : size_(options.size), clock_(options.startMs),
      game_(std::make_unique<Game>(PlatformOptions{.clock = clock_, .dataDir = options.dataDir, .headless = true},
                                   options.seed)) {
    game_->stage().canvas.fitWindow(size_);
}

// Defaulted here because the header only declares Game, Window and Fonts, and unique_ptr needs the
// complete types to destroy them.
Player::~Player() = default;

void Player::wait(double seconds) {
    // Rounds to the nearest frame: 0.5 seconds is 30 frames, 0.005 seconds is none. A negative
    // time runs none either.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames)
        runFrame();
}

void Player::runFrame() {
    // The clock moves first, so whatever reads it during the step sees the new time.
    clock_.advance(1.0 / 60);
    game_->advance(fixedStep);
}

void Player::press(Vec2 position) {
    send({InputEvent::Kind::Press, pointer_ = position});
}

void Player::move(Vec2 position) {
    send({InputEvent::Kind::Move, pointer_ = position});
}

void Player::release() {
    // Carries no position of its own: it lets go where the last press or move left pointer_. The
    // wheel does not change pointer_.
    send({InputEvent::Kind::Release, pointer_});
}

void Player::tap(Vec2 position) {
    press(position);
    release();
}

bool Player::click(std::string_view name) {
    // Looked up afresh, since a button may have moved or been covered since the last frame. If
    // several share the name, the first is tapped.
    const std::vector<Spot> reachable = buttons();
    const auto button = std::ranges::find(reachable, name, &Spot::name);
    if (button == reachable.end())
        return false;
    tap(button->position);
    return true;
}

void Player::turnWheel(Vec2 position, float notches) {
    send({InputEvent::Kind::Wheel, position, notches});
}

void Player::pressKey(const std::string& key) {
    send({.kind = InputEvent::Kind::KeyDown, .key = key});
    send({.kind = InputEvent::Kind::KeyUp, .key = key});
}

void Player::background(double seconds) {
    game_->setInBackground(true);
    // The clock jumps while the game is flagged as in the background, and the zero step lets it
    // run once in that state. The closing runFrame adds its own 1/60 second to the absence.
    clock_.advance(seconds);
    game_->advance(0);
    game_->setInBackground(false);
    runFrame();
}

std::vector<Spot> Player::buttons() const {
    return reachableButtons(game_->stage().canvas);
}

std::vector<Spot> Player::targets() const {
    return pointerTargets(game_->stage());
}

std::vector<std::string> Player::texts() const {
    return visibleTexts(game_->stage());
}

std::vector<std::string> Player::crampedTexts() {
    // On the canvas of 1080 by 1920.
    constexpr float smallestLegible = 28;
    // Kept for later calls and shared with overlappingWidgets; filling it is why neither method is
    // const.
    if (!fonts_)
        fonts_ = std::make_unique<Fonts>(findAssets() + "/fonts");
    // The qualification is needed: inside the class the plain name would find this method, not the
    // function of eyes.h.
    return brinkfall::crampedTexts(game_->stage(), *fonts_, smallestLegible);
}

std::vector<std::string> Player::strayWidgets() const {
    constexpr Picture light[] = {art::kit::glow, art::kit::rays, art::kit::sparkle};
    return brinkfall::strayWidgets(game_->stage().canvas, light);
}

std::vector<std::string> Player::overlappingWidgets() {
    if (!fonts_)
        fonts_ = std::make_unique<Fonts>(findAssets() + "/fonts");
    return brinkfall::overlappingWidgets(game_->stage().canvas, *fonts_);
}

PlayState Player::state() const {
    return playState(game_->stage());
}

std::string Player::describeScreen() const {
    std::string text = "View: " + state().view + ". Buttons:";
    for (const Spot& button : buttons())
        text += ' ' + button.name;
    text += ". Texts:";
    for (const std::string& words : texts())
        text += " \"" + words + '"';
    return text;
}

Renderer& Player::draw(Renderer::Pictures pictures) {
    if (!renderer_) {
        window_ = std::make_unique<Window>(size_);
        renderer_ = std::make_unique<Renderer>(findAssets());
    }
    // Runs no frame, so drawing leaves the game and its clock where they were.
    renderer_->draw(game_->stage(), size_, pictures);
    return *renderer_;
}

void Player::screenshot(const std::string& file) {
    writePng(draw().capture(), file);
}

void Player::send(InputEvent event) {
    game_->stage().receive(std::move(event));
    runFrame();
}

} // namespace brinkfall
