#include "game/kit/amount.h"

namespace brinkfall {

Amount::Amount(Place place, Picture picture, std::string text, const TextStyle& style)
    : Widget(place), icon(add<Image>(Place::centre(0, 0, 0, 0), picture)),
      label(add<Label>(Place::centre(0, 0, 0, 0), std::move(text), style)) {}

void Amount::update(float) {
    arrange();
}

void Amount::arrange() {
    const Vec2 room = extent();
    icon.active = bool(icon.picture);
    const float iconRoom = icon.active ? room.y * 1.08f : 0;
    const float wanted = label.style.size * (0.58f * float(label.text.size()) + 0.2f);
    const float textRoom = icon.active ? std::min(wanted, room.x - iconRoom) : room.x;
    const float left = -(iconRoom + textRoom) / 2;
    icon.size = Vec2(room.y);
    icon.position.x = left + room.y / 2;
    label.size = {textRoom, room.y};
    label.position.x = left + iconRoom + textRoom / 2;
}

} // namespace brinkfall
