/*
 * Draws a card from a picture, a frame, a name and marks for a rare one, which show fills in for
 * whichever card is passed.
 */
#include "game/cards/card_face.h"

#include "art/album.h"
#include "game/cards/cards.h"
#include "game/kit/kit.h"

namespace brinkfall {

// The members are built in the order they are declared, which puts the frame over the picture and
// the name over both.
CardFace::CardFace()
    : Widget(wholeCard()), picture_(add<Image>(Place::top(0, 202, 312, 351), Picture{})),
      frame_(add<Image>(Place::fill(), art::album::frame)), name_(add<Label>(namePlace(), "", type::onPlate)),
      rareMarks_(add()) {
    addTag(rareMarks_, Place::top(0, 12, 170, 62), "RARE", Hue::Pink);
    addSparkles(rareMarks_, Place::fill(), 4);
}

void CardFace::show(const Carta& card) {
    picture_.picture = card.picture;
    // Both cases are written out each time, so a face that last showed a rare card loses the rare
    // look when a common one follows.
    frame_.picture = card.isRare() ? art::album::frame_rare : art::album::frame;
    name_.text = card.nombre;
    name_.style = card.isRare() ? type::button.sized(type::onPlate.size) : type::onPlate;
    rareMarks_.active = card.isRare();
}

} // namespace brinkfall
