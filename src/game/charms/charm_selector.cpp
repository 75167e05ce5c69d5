/*
 * Splits a running number into family and colour: 0 to 3 are family 1, and 6 gives family 2 with
 * colour 2.
 */
#include "game/charms/charm_selector.h"

#include "engine/ui/image.h"
#include "game/kit/piece_pictures.h"
#include "game/state/kinds.h"

namespace brinkfall {

void CharmSelector::setCharm(int num) const {
    charm->picture = charmPicture(num / charmColorCount + 1, CharmColor(num % charmColorCount));
}

} // namespace brinkfall
