#pragma once

#include "engine/core/picture.h"
#include "game/menus/menu_button.h"

#include <array>
#include <initializer_list>
#include <string_view>

namespace brinkfall {

inline constexpr std::string_view menuInClip = "View1In";
inline constexpr std::string_view menuOutClip = "View1Out";
inline constexpr std::string_view infoPanelInClip = "anim-panelinfo-entrada";
inline constexpr std::string_view infoPanelOutClip = "anim-panelinfo-salida";

/// The banner that tells how many cards were won.
struct CardsBanner {
    struct Version {
        Widget* root = nullptr;
        Label* number = nullptr;
    };
    static constexpr float hiddenX = -750;

    Widget* panelAnim = nullptr; ///< Slides by its `offset`.
    Version oneCard;
    Version severalCards;
};

/// The main menu's widgets. The HUD must be built first.
class CanvasMainMenuController : public TarvoMono, Pinned {
public:
    CanvasMainMenuController();

    /// The ten controls that a highlight covers.
    std::array<MenuButton*, 10> controls();

    Widget* mainMenuPanel = nullptr;         ///< The strip at the foot of the screen...
    Widget* mainMenuAnimation = nullptr;     ///< ...and what slides in it.
    Widget* mainMenuEstaticoPanel = nullptr; ///< The part that does not slide: the HUD's top strip.

    MenuButton shakeButton;
    MenuButton shopButton;
    MenuButton challengeMenuButton;
    MenuButton menuCollectionButton;
    MenuButton boosterInvertoryButton;
    MenuButton gameCollectionButton;
    MenuButton settingsButton;
    MenuButton level; ///< Has no button.
    MenuButton counters;
    MenuButton tips;

    Widget* panelInfo = nullptr;
    Label* textPanelInfo = nullptr;
    Button* botonPanelinfo = nullptr;
    Widget* infoIcon = nullptr;           ///< On the panel's top edge, unless pictures stand there.
    std::array<Image*, 3> infoPictures{}; ///< What the message tells of, on medallions.
    Widget* backBlockPanel = nullptr;     ///< A shade behind the info panel, for callers that want one.

    Widget* gotHammerAnimation = nullptr;
    CardsBanner mensajeCartas;

private:
    void buildButtons();
    void buildHudCovers();
    void buildInfoPanel();
};

enum class MenuArrow { BoosterInventory, MenuCollection, ChallengerMenu, GameCollection, LevelFlecha };
/// Which button a highlight leaves open. Achivements leaves none.
enum class MenuHighlight { Booster, Charm, Challenger, Garra, Achivements };

/// The buttons under the machine, and the info panel.
struct MainMenu {
    /// Whether the game screen's buttons may act now.
    bool CanClick() const;
    void SetEventosBotonesMainMenu(); ///< Wires them.
    void EnableMainMenu(bool show);
    void ShowMainmenuAnimation();
    void HideMainmenuAnimation();

    /// Shows a message. Its button wakes after so long and runs `onButton` once, which must update or close the panel.
    void OpenInfoPanel(std::string_view text, Action onButton, float buttonWakesAfter = 0.4f);
    void UpdateInfoPanel(std::string_view text, Action onButton, float buttonWakesAfter = 0.4f);
    void CloseInfoPanel(Action onClosed);
    /// Puts up to three pictures of what the message tells of in the place of its icon, until the next message.
    void ShowInfoPictures(std::initializer_list<Picture> pictures);
    /// Tells of the update, then lets the start-of-session flow go on.
    void OpenMensajeUpdate();
    /// Tells of the first hammer.
    void OpenMensajeMartilloPrimeraVez();

    // Each highlights ("resalta") the button that leads to a feature just unlocked.
    void ResaltaBotonBoosterInventory();
    void ResaltaBotonMenuCollection();
    void ResaltaBotonChallengeMenu();
    void ResaltaBotonTrofeosMenu();
    void ResaltaBotonPiggyBank();
    void ResaltaBotonGarra();
    /// Covers all but one button, and points at that.
    void ResaltaBoton(MenuHighlight kind);
    void TapadoresMainMenu(bool show);   ///< All the covers...
    void FlechasMainMenu(bool show);     ///< ...and all the arrows.
    void PrenderFlecha(MenuArrow arrow); ///< Shows one arrow.

    CanvasMainMenuController* csc = nullptr;
};
inline MainMenu _CanvasMainmenu;

} // namespace brinkfall
