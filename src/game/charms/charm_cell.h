#pragma once

#include "engine/ui/widget.h"
#include "game/kit/widgets_fwd.h"
#include "game/state/kinds.h"

namespace brinkfall {

struct Charm;

namespace charm_clips {
inline constexpr std::string_view cellUnlock = "anim-charm-unlock";
inline constexpr std::string_view cellFirstSet = "anim-charm-familycompleted";
inline constexpr std::string_view cellRankUp = "anim-charm-rankUP";
inline constexpr std::string_view cellSold = "sold";
} // namespace charm_clips

/// One colour of a family: its charm, how many are held, and the button that sells one.
class CharmCell : public Widget {
public:
    static constexpr Vec2 usualSize{178, 272};

    CharmCell(Place place, const Charm& family, CharmColor color);

    void show(int held, bool locked);
    /// The button stays disabled while there is nothing to sell.
    void enableSale(bool on);

    Button* sellButton = nullptr;

private:
    void buildPicture(int familyId, CharmColor color);
    void buildSellButton(const Charm& family, CharmColor color);
    void addClips(float delay);
    Clip flash(float start);

    int held_ = 0;
    Image* tile_ = nullptr;
    Image* charm_ = nullptr;
    Image* padlock_ = nullptr;
    Image* highlight_ = nullptr;
    Widget* countPill_ = nullptr;
    Label* count_ = nullptr;
    Confetti* coins_ = nullptr;
};

} // namespace brinkfall
