#pragma once

#include "engine/ui/image.h"

#include <optional>
#include <vector>

namespace brinkfall {

/// Runs an action at a fixed rate, whatever the frame rate.
class CustomFixedUpdate {
public:
    CustomFixedUpdate(float step, Action action) : m_FixedDeltaTime(step), m_FixedUpdate(std::move(action)) {}

    /// Catches up with `seconds` more. False if that took too long; the rest is then left for later calls.
    bool Update(float seconds);

    double referenceTime() const { return m_ReferenceTime; }
    double fixedTime() const { return m_FixedTime; }

    float m_FixedDeltaTime;
    float m_MaxAllowedTimestep = 0.3f; ///< The real time that one call may take.

private:
    Action m_FixedUpdate;
    double m_ReferenceTime = 0;
    double m_FixedTime = 0;
};

/// A flip-book: an image that shows its pictures in turn. Set it up before its first frame.
class AnimaSpriteUI : public Image {
public:
    AnimaSpriteUI(Place place, std::vector<Picture> frames)
        : Image(place, frames.at(0)), texturasSprites(std::move(frames)) {}

    std::vector<Picture> texturasSprites;
    int fps = 60;
    bool loop = false;
    bool autoPlay = false;
    bool invertir = false;              ///< Runs backward.
    bool randomAnim = false;            ///< Starts at a random frame.
    bool desabilitarAlTermianr = false; ///< Switches its parent off at the end.
    float delayInicial = 0;             ///< Seconds before it shows.

    void play() { gotoAndPlay(0); }
    void stop() { autoPlay = false; }
    void gotoAndPlay(int frame);
    void gotoAndStop(int frame);
    /// Stops on any picture.
    void gotoFrame_sp(Picture sprite);
    /// Shows a frame without changing the run.
    void cambiaTextura(int frame) { picture = texturasSprites.at(size_t(frame)); }
    void setTexturaIndex(int frame) { texturaIni_ = frame; }
    /// Loops over these frames, counted from 1.
    void setRangoAnim(int from, int to);
    void resetLoop() { texturaIni_ = desde_; }
    int getCurrentFrame() const { return std::max(texturaIni_ - 1, 0); }

    bool enPlay() const { return autoPlay && visible_; }

protected:
    void update(float seconds) override;
    void draw(Painter& painter, Vec2 extent) const override;

private:
    void startAt(int frame);
    void step();
    int frameCount() const { return int(texturasSprites.size()); }

    std::optional<CustomFixedUpdate> clock_;
    int texturaIni_ = 0; ///< The next frame.
    int desde_ = 0;      ///< Where a loop starts again.
    int hasta_ = 0;      ///< Where the run ends.
    bool conLoop_ = false;
    bool invertido_ = false;
    bool visible_ = false;
};

} // namespace brinkfall
