#pragma once

#include "engine/ui/widget.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

struct Carta;

/// A card's picture and name in their frame, in the middle of the parent. Scale it to fit.
class CardFace : public Widget {
public:
    static constexpr Vec2 cardSize{360, 500};
    static Place wholeCard() { return Place::centre(0, 0, cardSize.x, cardSize.y); }
    static Place namePlace() { return Place::bottom(0, -70, 304, 84); }

    CardFace();

    void show(const Carta& card);

private:
    Image& picture_;
    Image& frame_;
    Label& name_;
    Widget& rareMarks_;
};

} // namespace brinkfall
