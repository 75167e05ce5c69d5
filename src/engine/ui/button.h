#pragma once

#include "engine/ui/widget.h"

#include <string>

namespace brinkfall {

/// Takes taps. Its children are its look: they sink while it is held, and are greyed while it is not live.
class Button : public Widget {
public:
    /// However small it looks, a button takes taps over this many pixels in each direction.
    static constexpr float leastReach = 110;

    Button(Place place, std::string buttonName) : Widget(place), name(std::move(buttonName)) {}

    /// Runs the listeners in order. One may rewire this button; that counts from the next click.
    void click();

    /// What scripts and bots know it by.
    std::string name;
    std::vector<Action> listeners;
    /// One that is not interactable still blocks the pointer.
    bool interactable = true;
    /// Whether a tap would do anything. One that is not wired yet, or was wired for a single click, looks as dead as it
    /// is: a panel that wires its button late must not show one that swallows taps.
    bool live() const { return interactable && !listeners.empty(); }
    /// Off for a button that fills the screen.
    bool sinks = true;
    bool held = false;

protected:
    void update(float seconds) override;
    bool catches(Vec2 point, Vec2 extent) const override;
    bool looksGrey() const override { return greyed || !live(); }
    Affine flourish() const override;

private:
    float depth_ = 0;
};

} // namespace brinkfall
