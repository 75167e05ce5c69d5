#pragma once

#include "engine/core/action.h"
#include "engine/core/math.h"
#include "game/wheels/wheel_prizes.h"

#include <memory>

namespace brinkfall {

class Camera;
class WheelModel;
struct WheelPanel;

/// How every wheel is played: an intro, a swipe that sets it spinning, and a tap that draws the prize and slows the
/// wheel onto it. Each wheel adds its own draw, payout and way out.
class PrizeWheel : Pinned {
public:
    virtual ~PrizeWheel();

    /// Writes the amounts on the segments.
    void PintarRuleta();
    /// The intro, after which the wheel waits for a swipe.
    void PlayInicio();
    /// Spins the wheel up, until it may be stopped.
    void SpinnerLoop();
    /// Stops it, if the stop marker shows.
    void ApretarSpinner();
    /// Makes this row the prize of the spin.
    void select(const WheelRow& row);
    /// Takes the drawn prize's Counters or Tips off the journal, for the caller to pay in the same frame.
    int takeBankedPrize();
    WheelModel& model() const { return *model_; }

    Camera* camera;
    bool b_canPlay = false;           ///< The pointer is read.
    bool spinnerSwipeado = false;     ///< This spin has had its swipe.
    bool b_puedePararSpinner = false; ///< A press stops the wheel.
    int fichasRenovadas = 0;          ///< Extra spins in this visit.

    WheelRow selectedEvent{}; ///< The row drawn at the last stop...
    std::string_view animationName;
    float animationTime = 0; ///< ...and the seconds from that tap until the wheel stands still.

protected:
    /// `openFlag` is set while the wheel holds the machine paused.
    PrizeWheel(std::unique_ptr<WheelModel> model, WheelPanel& panel, const WheelRows& rows, int& spinsLeft,
               const bool& openFlag);

    /// Clears what the last visit left.
    void beginVisit();
    /// Owes a drawn row's prize in the commit of its draw, which a close or a kill cannot split: what falls on the
    /// table as `winTablePrize` does, Counters and Tips until `takeBankedPrize` at the landing.
    void owePrize(const WheelRow& row, std::vector<int>* held = nullptr);
    /// One more spin, which needs a new swipe.
    void grantExtraSpin();

    virtual bool takesSwipe() const;
    virtual void onSwipe() {}
    /// Selects a row.
    virtual void drawPrize() = 0;
    /// Schedules all that follows the landing, which has just begun.
    virtual void onStop() = 0;

    WheelPanel& panel_;

private:
    void readPointer();
    void press(Vec2 point);
    void release(Vec2 point);

    std::unique_ptr<WheelModel> model_;
    const WheelRows& rows_;
    int& spinsLeft_;
    const bool& openFlag_;
    bool b_HitCristal = false; ///< The last press touched the wheel...
    Vec3 hitPoint{0};          ///< ...here.
    int bankedOwed_ = 0;       ///< The owed record of the drawn Counters or Tips, or 0.
};

} // namespace brinkfall
