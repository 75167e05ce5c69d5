#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/kit/theme.h"

namespace brinkfall {

// A button's `name` is that of the field which holds it. Places need a fixed height; 128 is the usual one.

struct TextButton {
    Button& button;
    Image& face;
    Image& icon;
    Label& label;

    void setHue(Hue hue) const;
};
TextButton addTextButton(Widget& parent, Place place, std::string name, std::string text, Hue hue = Hue::Green,
                         Picture icon = {});
/// Green, with the currency's icon before the amount.
TextButton addPriceButton(Widget& parent, Place place, std::string name, Picture currency, int amount);
/// Blue, with the sign for a video.
TextButton addVideoButton(Widget& parent, Place place, std::string name, std::string text);

struct IconButton {
    Button& button;
    Image& face;
    Image& icon;
};
IconButton addRoundButton(Widget& parent, Place place, std::string name, Picture icon, Hue hue = Hue::Purple);
/// A full-colour icon in a brass ring, as in the main menu.
IconButton addMedallionButton(Widget& parent, Place place, std::string name, Picture icon);
Button& addCloseButton(Widget& parent, Place place, std::string name);
Button& addBackButton(Widget& parent, Place place, std::string name);

/// The look of a switch. It only shows `on`; the buttons over it decide what a click does.
class Toggle : public Widget {
public:
    static constexpr Vec2 usualSize{190, 88};

    explicit Toggle(Place place);

    bool on = false;

protected:
    void update(float seconds) override;

private:
    Image& lit_;
    Label& word_;
    Image& knob_;
};

} // namespace brinkfall
