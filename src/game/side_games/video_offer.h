#pragma once

#include "engine/core/action.h"
#include "engine/core/picture.h"
#include "game/kit/widgets_fwd.h"

#include <string>

namespace brinkfall {

struct VideoOfferOptions {
    std::string title;
    std::string message;
    Picture prize;
    std::string acceptName; ///< The names of its two buttons.
    std::string declineName;
    std::string location; ///< Where the analytics say that the video was asked for.
};

/// Offers another go at a side game for a rewarded video, while a ring counts five seconds down.
class VideoOffer : Pinned {
public:
    explicit VideoOffer(VideoOfferOptions options);

    /// Whether a game that has had `watched` of its `limit` videos may offer one. If none is ready, one is sent for.
    static bool isDue(int watched, int limit);

    /// Shows the offer. Exactly one of the two runs, once, when it has gone again: `earned` after a video that was
    /// watched to its end, and otherwise `refused`.
    void open(Action earned, Action refused);
    /// The ring has run out: the offer is refused, if it still stands.
    void finFill();
    /// Stops the ring, and takes the buttons' handlers away.
    void stopFill();

    Widget* panel = nullptr;
    Label* amount = nullptr;      ///< Under the prize; "+1" at first.
    Image* circuloFill = nullptr; ///< The ring.

private:
    void accept();
    void decline();
    void close(bool earned);

    std::string location_;
    Button* accept_ = nullptr;
    Button* decline_ = nullptr;
    Action earned_;
    Action refused_;
};

} // namespace brinkfall
