#pragma once

#include "art/icons.h"
#include "engine/core/math.h"
#include "game/kit/widgets_fwd.h"

#include <array>
#include <string>

namespace brinkfall {

class Camera;

/// Pays a prize by flying one icon for each Counter or Tip to its bank, which counts up as they arrive.
/// Points are on the canvas, from its centre with y down.
struct CoinFly {
    struct Icon {
        Widget* root = nullptr;
        Image* image = nullptr;
        Confetti* tipSparkles = nullptr;
        std::string hideTag; ///< Of the jobs that hide it after its arrival.
    };

    static constexpr Picture coinNormalMaterial = art::icons::counter; ///< Each of these pays a Counter...
    static constexpr Picture tipNormalMaterial = art::icons::tip;      ///< ...and each of these a Tip.
    static constexpr float coinFlySpeed = 2500;

    Widget* coinsCanvas = nullptr;
    std::array<Icon, 20> coinsEfectos;

    /// `endObject` is hidden when the last icon sets off.
    void EfectoCoinsCanvas(int count, Vec2 start, Vec2 end, Picture sprite, float speed = coinFlySpeed,
                           Widget* endObject = nullptr);
    /// Pays at once all that has not arrived yet; the icons fly on and pay nothing. For the last save of a session.
    void creditFlyingPrizes();
    /// What is still in flight, which the save holds as owed.
    int countersInFlight() const;
    int tipsInFlight() const;

    /// The icon for launch number `index`. If it is in flight it arrives now.
    Icon& GetFreeEfectoCoin(int index);
    /// An icon's arrival.
    void coinAnim1Complete(Picture sprite, Icon& icon);

    /// Where the centre of `from` lies within `to`.
    static Vec2 SwitchToRectTransform(const Widget& from, const Widget& to);
    /// A marker on the canvas, moved to where the camera sees that point.
    Widget& GetProvisionalRectTransformWithScreenToWorld(Vec3 point, const Camera& camera);

protected:
    void buildCoinFly();

private:
    void launch(Icon& icon, Vec2 start, Vec2 end, Picture sprite, float seconds);

    Widget* provisionalCoin_ = nullptr;
    /// The owed records of what is in flight, or 0.
    int countersOwed_ = 0;
    int tipsOwed_ = 0;
};

} // namespace brinkfall
