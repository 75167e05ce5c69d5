/*
 * Builds a message that bursts in, stays for a while and leaves, driven by a clip on its root.
 * addPrizeMessage() stacks the parts from back to front, halo and rays first and texts last, then
 * calls lastFor(), which callers can use again for a new duration.
 */
#include "game/kit/prize_message.h"

#include "art/kit.h"
#include "game/kit/clips.h"
#include "game/kit/decorations.h"

namespace brinkfall {

PrizeMessage addPrizeMessage(Widget& parent, Picture picture, std::string caption, float seconds) {
    const auto [root, body] = addFleeting(parent, Place::centre(0, 0, 900, 900));
    // The dark halo keeps it legible over a table full of coins or a page of cards.
    for (const float side : {1700.f, 1300.f})
        body.add<Image>(Place::centre(0, 40, side, side), art::kit::glow, palette::night);
    addRays(body, Place::centre(0, -70, 940, 940), withAlpha(palette::gold, 0.8f));
    addConfettiOnShow(body, Place::centre(0, -70, 0, 0), confettiBurst());
    Image& icon = body.add<Image>(Place::centre(0, -70, 360, 360), picture);
    addSparkles(body, Place::centre(0, -70, 520, 460));
    Label& heading = body.add<Label>(Place::centre(0, -340, 900, 120), "", type::display.sized(96));
    Label& amount = body.add<Label>(Place::centre(0, 190, 900, 170), "", type::prize.sized(150));
    Label& label = body.add<Label>(Place::centre(0, 310, 900, 90), std::move(caption), type::title);

    const PrizeMessage message{root, icon, heading, amount, label};
    lastFor(message, seconds);
    return message;
}

void lastFor(const PrizeMessage& message, float seconds) {
    // The moving body is found as the root's first child, so nothing may be put before it.
    Widget& body = *message.root.children().front();
    // The icon's swing and the amount's growth keep their own times whatever `seconds` is: the
    // amount waits 0.15 s and settles at full size at 0.5 s.
    message.root.animation.add("prize", springInAndOut(body, seconds)
                                            .track(message.icon.rotation, {{0, -25}, {0.9f, 0, Ease::OutElastic}})
                                            .track(message.amount.scale, {{0.15f, 0}, {0.5f, 1, Ease::OutBack}}));
}

} // namespace brinkfall
