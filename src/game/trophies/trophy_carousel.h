#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "game/trophies/trophy_stand.h"

namespace brinkfall {

/// How far below the canvas's centre the carousel ends and the list begins.
inline constexpr float trophyShelfFoot = 70;

/// The ten trophies on their shelf. A drag moves the camera along them, and then it settles on the nearest.
class TrophyCarousel : Pinned {
public:
    static constexpr float spacing = 0.88f;
    static constexpr float toleranciaEsperaDragTrofeo = 0.5f; ///< The wait between a drag and the snap.
    static constexpr float tiempoCentradoTrofeo = 0.3f;       ///< The length of the snap.

    /// `onTitleClick` gets the index of the trophy in the middle; `onLeave` runs when a drag leaves it.
    TrophyCarousel(Widget& page, std::function<void(int)> onTitleClick, Action onLeave);

    /// The index of the trophy nearest to a place on the shelf. A tie goes to the even one.
    static int nearestTo(float x);

    /// Jumps to a trophy and shows its title.
    void centreOn(int index);
    /// Ends a drag's glide and its snap at once, on the nearest trophy.
    void settle() { centreOn(nearestTo(xTrofeos)); }
    void fadeLightTo(float alpha, float seconds);

    Scene& trofeoSystem;
    Camera& camera;
    std::array<TrofeoController*, trophyCount> trofeosGO{};
    Widget& luzTrofeo; ///< The light behind the trophy in the middle.
    ScrollView& scrollRectTrofeos;
    Widget& tapadorScroll;       ///< Dims the other trophies and takes the drags during a level-up.
    Widget& efectoTapadorTrofeo; ///< The flash that hides the change of model. It plays when it is switched on.
    float xTrofeos = 0;          ///< Where the camera is along the shelf.

private:
    void watchPlayer();
    void follow();
    void ScrollTrofeosOnBeginDrag();
    void ScrollTrofeosOnEndDrag();
    void cancelSnap();
    void snap();
    void arriveAt(int index);
    void showTitle(int index);

    TrophyModels models_ = buildTrophyModels();
    Button& buttonTrofeoTitle;
    Label& textTrofeoTitle;
    std::function<void(int)> onTitleClick_;
    Action onLeave_;
    std::optional<int> centred_; ///< None from a drag until its snap has ended.
    bool dragged_ = false;
};

} // namespace brinkfall
