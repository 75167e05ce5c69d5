#pragma once

#include "game/menus/challenge_entry.h"
#include "game/menus/claw_entry.h"
#include "game/menus/menu_button.h"

#include <array>
#include <vector>

namespace brinkfall {

enum class Feature { Charms, CardCollection, PiggyBank, DailyChallenge, Trophies, ProSpinner, Garra, Events };

/// The level index from which a feature is open. Events never are.
int unlockLevelIndex(Feature feature);

/// A feature's row in a sub-menu.
struct FeatureButton : MenuButton {
    Widget* apagado = nullptr; ///< The locked look, shown in the button's place.
    Label* lockText = nullptr;
};

struct SubMenu {
    Widget* panel = nullptr;
    MenuButton cerrar; ///< Closes it. It has no arrow.
    std::vector<Feature> features;
};

/// The sub-menus' widgets.
class CanvasSubmenuController : public TarvoMono, Pinned {
public:
    CanvasSubmenuController();

    FeatureButton& row(Feature feature) { return rows_[size_t(feature)]; }
    /// Shows the feature as open or as locked.
    void SetEstadoBoton(Feature feature, bool on);

    SubMenu subpanelCollectionMenu;
    SubMenu subpanelChallengeMenu;
    SubMenu subpanelGameMenu;
    bool b_IsSubPanelOpen = false;

private:
    SubMenu buildMenu(std::string title, std::string closeName, std::vector<Feature> features);
    void buildRowExtras();

    std::array<FeatureButton, size_t(Feature::Events) + 1> rows_;
    CanvasGarraController claw_;
    CanvasChallengeController challenge_;
};

/// The collection, games and challenge menus.
struct SubMenus {
    void SetEventosSubpanelCollection(); ///< Wires the buttons of all three.
    void EnableSubpanelCollectionMenu(bool show);
    void EnableSubpanelGameMenu(bool show);
    void EnableSubpanelChallengeMenu(bool show);

    // Each highlights ("resalta") the button of a feature just unlocked.
    void ResaltaCharmButton();
    void ResaltaPiggybankButton();
    void ResaltaGarraButton();
    void ResaltaChallengeButton();
    void ResaltaTrofeosButton();
    /// Hides a menu's covers and arrows.
    void ApagarResaltadores(const SubMenu& menu);

    CanvasSubmenuController* csc = nullptr;

private:
    void enable(const SubMenu& menu, bool show);
    void highlight(const SubMenu& menu, Feature chosen);
};
inline SubMenus _CanvasSubmenu;

} // namespace brinkfall
