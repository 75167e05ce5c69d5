#pragma once

#include "engine/core/action.h"
#include "game/kit/tarvo_mono.h"

#include <memory>

namespace brinkfall {

struct ShopView;

enum class ShopSection { Top, Boosters, Tips, Counters };

/// The shop's widgets.
class CanvasShopController : public TarvoMono, Pinned {
public:
    CanvasShopController();
    ~CanvasShopController();

    std::unique_ptr<ShopView> view;
    Widget* shopPanel = nullptr;
};

/// The shop: deals and packs for money, single boosters for Tips.
struct ShopPanel {
    void SetBotonesEventos();
    void EnablePanel(bool show);
    void PaintPanel();
    void Scroll(ShopSection section);

    /// Sets a return ("vuelta"): what runs, once, instead of going back to the machine, when the player leaves the shop
    /// or has bought something.
    void SetCallbackVuelta(Action back);
    /// Hides the shop and runs the return.
    void HacerVueltaCallback();

    static bool sells(std::string_view productId);
    /// Pays and counts one of the products that it sells.
    void credit(std::string_view productId);
    /// Grants the boosters that one of the shop's words names.
    static void AddParseBooster(std::string_view word, int amount, int tipsCost);

    CanvasShopController* csc = nullptr;
    bool b_conVuelta = false;
    Action callbacksVolver;

private:
    void paintDeals();
    void paintBoosters();
    void sellOn(Button& row, std::string_view productId, Picture picture, std::string amount);
    void buyBoosters(size_t row);
    void celebrate(Picture picture, std::string amount);
};
inline ShopPanel _CanvasShop;

} // namespace brinkfall
