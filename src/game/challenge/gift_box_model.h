#pragma once

#include "engine/scene/node.h"
#include "game/challenge/challenge.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

/// A card that comes out of the box and names one of its prizes.
struct PrizeCard {
    Node& root;
    Label& text;
    Label& name;
    std::string_view one; ///< The prize's name, and then that of several.
    std::string_view many;
    std::array<Widget*, 3> frames; ///< Behind an amount of one, two and three digits.
    Vec3 rest{0};                  ///< Where it flies to.

    /// Shows the amount in the frame that fits it.
    void setX(int amount) const;
};

/// A wrapped box that falls, waits, throws off its lid, falls open and lets its prizes out.
class GiftBoxModel : Pinned {
public:
    static constexpr float fallSeconds = 0.63f;
    // From the start of the opening.
    static constexpr float lidOffAt = 1.5f;
    static constexpr std::array prizesOutAt{2.93f, 3.3f, 3.57f, 3.8f};

    /// It lands on the parent's origin.
    explicit GiftBoxModel(Node& parent);

    /// Wraps, fills and closes it, and holds it above the picture.
    void prepare(const DayPrizes& prizes, int dayIndex);
    void drop();
    void open();

    /// The Counters, the special counters, the charms and the hammers.
    std::vector<PrizeCard> premios;

private:
    void addWall(float degrees);
    void addLid();
    void addPaper(Node& parent, Mesh mesh);
    void addRibbon(Node& parent, Mesh mesh);
    Clip falling();
    Clip waiting();
    Clip opening();

    Node& root_;
    Node& body_;
    Node& lid_;
    std::vector<Node*> hinges_;
    std::vector<Node*> meshRegalo_; ///< All that is wrapped in the day's paper.
    std::vector<Node*> ribbons_;
};

} // namespace brinkfall
