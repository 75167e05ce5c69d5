#pragma once

#include "engine/core/action.h"
#include "game/kit/widgets_fwd.h"
#include "platform/device.h"

#include <vector>

namespace brinkfall {

/// How much further than for a usual notch the interface moves down, in screen pixels.
struct DynamicNotch {
    float dynamicNotchBaseExtraDownPx = 18;
    /// Adds what the real inset has beyond the baseline.
    bool dynamicNotchUsarProfundidadReal = true;
    /// The usual notch, as a share of the screen's height, unless the override is above 0.
    float dynamicNotchBaselineTopUnsafePercent = 0.055f;
    int dynamicNotchBaselineTopUnsafePxOverride = 0;
    /// 0 for no cap.
    float dynamicNotchMaxExtraDownPx = 80;

    float GetDynamicBaselineTopUnsafePx(const SafeArea& area) const;
    float GetDynamicNotchExtraDownPx(const SafeArea& area) const;
};

int GetTopUnsafeInsetPx(const SafeArea& area);
/// A phone with a notch also keeps a strip for its home bar, at the foot or at the side.
bool DetectaNotchCompatible(const SafeArea& area);

/// Moves what hangs from the top of the screen clear of a notch, once, and sets `Estatica.conNotch`.
class IphoneNotch : Pinned {
public:
    /// One of a fixed height moves down; a stretched one lowers its top edge.
    explicit IphoneNotch(std::vector<Widget*> elements);

private:
    /// Looks for a notch, and makes room for it if that has not been done.
    void DetectaYAplica();
    void corrigeGUI(float units); ///< Lowers the elements, and fills the room above them.

    std::vector<Widget*> obj;
    bool correccionAplicada = false; ///< The room has been made.
};

} // namespace brinkfall
