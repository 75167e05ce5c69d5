#pragma once

#include "engine/ui/widget.h"

namespace brinkfall {

/// The interface from back to front.
enum class Layer {
    TableMarks, ///< Marks on things in the 3D scene, and the tutorial's shade around them.
    Hud,
    MainMenu,
    Banner,    ///< The banner ad, which every panel therefore covers.
    SideGames, ///< The interfaces of the wheels, plinko, the claw and the gift box.
    Toasts,
    SubMenus,
    Panels,
    Shop, ///< Opens over any panel that is short of Tips.
    Dialogs,
    Tutorial,
    Info,     ///< The info panel and its backdrop.
    Effects,  ///< Flying coins and messages of what was won.
    Curtains, ///< Curtains, intros and covers of the whole screen.
    Purchase,
    Loader,
    System, ///< What stands in for the device: store sheet, ads, consent form, notices.
    Debug,
};

/// The widget that a layer's contents are added to. It fills the canvas.
Widget& layer(Layer which);

} // namespace brinkfall
