/*
 * Draws the loading lines at random: tips may repeat, while each bar line is erased from
 * `hintsBarsas` when dealt and the list refills once empty.
 */
#include "game/state/texts.h"

#include "game/state/services.h"

namespace brinkfall {

std::string_view LoadingHints::ElegirHintRandom() {
    return hintElegido = rng().pick(listaHints);
}

std::string_view LoadingHints::ElegirHintBarsaRandom() {
    if (hintsBarsas.empty())
        hintsBarsas.assign(listaHintsBarsa.begin(), listaHintsBarsa.end());
    const auto dealt = hintsBarsas.begin() + rng().range(0, int(hintsBarsas.size()));
    const std::string_view line = *dealt;
    hintsBarsas.erase(dealt);
    return line;
}

} // namespace brinkfall
