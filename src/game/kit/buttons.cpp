/*
 * Assembles the game's buttons from a face, an icon and a text, and draws the on/off switch. The
 * text buttons all go through addTextButton() and the icon buttons through addIconButton(), so a
 * change of proportions there reaches every variant. Sizes are worked out from the place's fixed
 * height when the button is built and do not follow a later resize.
 */
#include "game/kit/buttons.h"

#include "art/icons.h"
#include "art/kit.h"
#include "game/kit/amount.h"
#include "game/kit/format.h"
#include "game/kit/skins.h"

namespace brinkfall {
namespace {

/// The icon is centred on the face's top, which lies a little above its lip.
IconButton addIconButton(Widget& parent, Place place, std::string name, Picture face, Picture icon, float iconShare) {
    Button& button = parent.add<Button>(place, std::move(name));
    // A height of 128 with a share of 0.6 gives an icon of 76.8, raised by 3.2.
    const float side = place.size.y * iconShare;
    return {button, button.add<Image>(Place::fill(), face),
            button.add<Image>(Place::centre(0, -place.size.y * 0.025f, side, side), icon)};
}

} // namespace

void TextButton::setHue(Hue hue) const {
    face.setSlices(skin::button(hue, button.size.y));
}

TextButton addTextButton(Widget& parent, Place place, std::string name, std::string text, Hue hue, Picture icon) {
    const float height = place.size.y;
    Button& button = parent.add<Button>(place, std::move(name));
    Image& face = button.add<Image>(Place::fill(), skin::button(hue, height));
    // The larger inset at the bottom keeps the caption off the lip. At a height of 128 it leaves a
    // band 71.68 high, which is also the icon's size, and the text is 56.32.
    const Place top = Place::fill(height * 0.2f, height * 0.15f, height * 0.2f, height * 0.29f);
    Amount& caption = button.add<Amount>(top, icon, std::move(text), type::button.sized(height * 0.44f));
    return {button, face, caption.icon, caption.label};
}

TextButton addPriceButton(Widget& parent, Place place, std::string name, Picture currency, int amount) {
    return addTextButton(parent, place, std::move(name), withThousands(amount), Hue::Green, currency);
}

TextButton addVideoButton(Widget& parent, Place place, std::string name, std::string text) {
    return addTextButton(parent, place, std::move(name), std::move(text), Hue::Blue, art::icons::video);
}

IconButton addRoundButton(Widget& parent, Place place, std::string name, Picture icon, Hue hue) {
    return addIconButton(parent, place, std::move(name), skin::round(hue), icon, 0.6f);
}

IconButton addMedallionButton(Widget& parent, Place place, std::string name, Picture icon) {
    return addIconButton(parent, place, std::move(name), art::kit::medallion, icon, 0.7f);
}

Button& addCloseButton(Widget& parent, Place place, std::string name) {
    return addIconButton(parent, place, std::move(name), skin::round(Hue::Coral), art::icons::close, 0.5f).button;
}

Button& addBackButton(Widget& parent, Place place, std::string name) {
    return addRoundButton(parent, place, std::move(name), art::icons::back).button;
}

// The knob is added last so that it is drawn over the track and the word.
Toggle::Toggle(Place place)
    : Widget(place),
      lit_(add<Image>(Place::fill(), skin::pill(size.y)).add<Image>(Place::fill(), skin::capsule(Hue::Green, size.y))),
      word_(add<Label>(Place::centre(0, 0, size.x - size.y, size.y), "", type::label)),
      knob_(add<Image>(Place::centre(0, 0, size.y, size.y), art::kit::knob)) {}

void Toggle::update(float seconds) {
    constexpr float slideSeconds = 0.12f;
    // The green layer's alpha doubles as the slide's progress, so a switch flipped halfway turns
    // back from where it is instead of jumping.
    lit_.alpha = glm::clamp(lit_.alpha + (on ? seconds : -seconds) / slideSeconds, 0.f, 1.f);
    // At the usual size of 190 by 88 the knob travels from -51 to 51.
    knob_.offset.x = (ease(Ease::InOutSine, lit_.alpha) - 0.5f) * (size.x - size.y);
    word_.text = on ? "ON" : "OFF";
    // The word changes at once and takes the side that the knob is leaving: about -37 when on, 37
    // when off.
    word_.offset.x = size.y * (on ? -0.42f : 0.42f);
}

} // namespace brinkfall
