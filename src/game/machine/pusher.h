#pragma once

#include "engine/core/math.h"

namespace brinkfall {

/// The motion of the plate, which strokes without end, or of the walls or the bouncer posts, which rise and sink.
/// The table moves their bodies to `actualPosition` in each physics step.
struct Pusher {
    Pusher(Vec3 start, Vec3 farEnd, bool isOneWay);

    /// Runs one physics step.
    void step();
    /// Back to the start.
    void Reset();
    /// Starts to rise, or to sink. A move that is under way turns round where it is.
    void OneWayGo();
    void OneWayBack();
    /// The strokes that the bulldozer that runs, or starts at the next return, has yet to make.
    int strokesLeft() const;

    Vec3 destination;         ///< The far end of a plain stroke, or the raised position.
    Vec3 originalPosition;    ///< The back end of the stroke, or the lowered position.
    Vec3 destinationPosition; ///< The far end in use.
    Vec3 actualPosition;
    float moveSpeed = 0.25f;
    bool paused = true;
    float timeTracker = 0;
    float timeLimit = 10;

    bool activateDozer = false; ///< A bulldozer starts at the next return to the back.
    bool dozerOn = false;
    int contadorDozer = 0; ///< Returns counted while the bulldozer runs.
    int extraDozer = 0;    ///< Returns that further boosters have added to it.
    bool cicled = false;   ///< This return has been counted.

    bool oneWay;
    bool wayReady = false;     ///< Rising.
    bool wayBack = false;      ///< Sinking.
    Vec3 interrupcionPosition; ///< Where the current move began.

private:
    void stepOneWay();
    void stepStroke();
    void returnToBack();
    void ActivarDozer();
    void ApagarDozer();
};

} // namespace brinkfall
