#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/theme.h"

namespace brinkfall {

/// An icon and then a text, centred as a pair however the text changes. With no picture the text stands alone.
class Amount : public Widget {
public:
    /// The icon is as tall as the place.
    Amount(Place place, Picture picture, std::string text, const TextStyle& style = type::number);

    Label& label;
    Image& icon;

protected:
    void update(float seconds) override;
};

} // namespace brinkfall
