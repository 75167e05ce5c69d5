/*
 * Sets the fill and the visibility of the daily challenge's bar through csc, which must point to
 * the built panel before either call.
 */
#include "game/menus/challenge_entry.h"

#include "engine/ui/widget.h"

namespace brinkfall {

void ChallengeEntry::SetRellenoBarra(float amount) const {
    TarvoMono::SetRellenoImagen(*csc->lineaRelleno, amount);
}

void ChallengeEntry::EnableBarra(bool show) const {
    csc->barraRelleno->active = show;
}

} // namespace brinkfall
