#pragma once

namespace brinkfall {

/// Brings a charm family into view in the charm panel.
struct CharmScroll {
    void SetPanelScroll(int charmId) const;
    /// From 1, the top, to 0. An unknown id gives the top.
    static float GetScrollbarValueCharmPanel(int charmId);
};
inline constexpr CharmScroll _CanvasCharm;

} // namespace brinkfall
