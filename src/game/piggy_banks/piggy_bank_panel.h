#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"
#include "game/state/kinds.h"

#include <array>

namespace brinkfall {

struct PiggyPrize;

/// The piggy banks' widgets.
class CanvasPiggybankController : public TarvoMono, Pinned {
public:
    /// One piggy bank's row.
    struct Row {
        std::array<Label*, hammerColorCount> prices{}; ///< Null for a colour that it does not cost.
        Button* open = nullptr;
        Widget* locked = nullptr;
        Button* info = nullptr;
    };

    // Seconds from the press that opens a piggy bank.
    static constexpr float breaksAt = 3.4f;
    static constexpr float cheersAt = 4.2f;

    CanvasPiggybankController();

    void SetCantidadMartillo(int color, int owned) const;
    /// Writes and colours one of a piggy bank's prices.
    void setPrice(int kind, int color, int owned, int price) const;
    void EnableBotonPiggy(int kind, bool affordable) const;
    void EnableInfoPanel(bool show) const;
    /// Tells what a piggy holds, in pictures and in words.
    void ShowInside(PiggyKind kind, std::string_view text) const;
    /// Brings on the piggy bank and the hammer that works at it.
    void startBreaking(PiggyKind kind) const;
    /// Shatters it and lets the prize rise.
    void reveal(const PiggyPrize& prize) const;

    Widget* piggybankPanel = nullptr;
    Widget* piggybankTapador = nullptr;          ///< The shade behind the introduction.
    Widget* piggybankTapadorTutorialA = nullptr; ///< Frames the free piggy bank...
    Widget* piggybankTapadorTutorialB = nullptr; ///< ...and points at its button.
    Button* botonAtras = nullptr;                ///< Back.
    Widget* infoPanel = nullptr;
    Label* infoPanelText = nullptr;
    Image* infoPanelPrize = nullptr; ///< What the piggy holds, and beside it the card that most add.
    Image* infoPanelCard = nullptr;
    Button* infoPanelCerrar = nullptr;
    Button* botonRewardVideoMartilloVerde = nullptr; ///< A green hammer for a video.
    std::array<Label*, hammerColorCount> martillos{};
    std::array<Row, piggyKindCount> chanchos;

    Widget* piggyBankObject = nullptr; ///< On while one is being broken.
    std::array<Widget*, piggyKindCount> rewardAnimations{};
    std::array<Widget*, 2> confetiPremio{};

private:
    void buildStock(Widget& content);
    void buildRow(Widget& list, int kind);
    void buildInfoPanel();
    void buildSmash();
    void buildPrize(Widget& scene);
    void buildCheers();

    Image* piggy_ = nullptr;
    Confetti* shards_ = nullptr;
    Widget* prize_ = nullptr;
    Image* prizePicture_ = nullptr;
    Label* prizeName_ = nullptr;
    Widget* coinHammers = nullptr; ///< The hammers that are paid back.
    Image* coinHammersPicture = nullptr;
    Label* coinHammersText = nullptr;
};

/// The panel where hammers open piggy banks.
struct PiggyBankPanel {
    void SetEventosBotones(); ///< Wires the buttons.
    void OpenPanel();
    void OpenPanelTutorial();
    void EnablePanel(bool show);
    void PaintPanel();
    void PaintPanelTutorial();
    /// Charges for a piggy bank, grants its prize and breaks it open.
    void OpenPremio(PiggyKind kind);
    /// Takes its price.
    void CobrarPremio(PiggyKind kind);
    /// Sets the badge of each piggy bank by whether the player can open it.
    void CheckPremioDisponible();

    CanvasPiggybankController* csc = nullptr;
};
inline PiggyBankPanel _CanvasPiggybank;

} // namespace brinkfall
