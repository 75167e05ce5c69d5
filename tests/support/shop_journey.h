#pragma once

#include "game/shop/shop_panel.h"
#include "game/state/services.h"
#include "platform/desktop/sandbox_prices.h"
#include "platform/desktop/sandbox_store.h"
#include "platform/platform.h"
#include "support/journey.h"

#include <sstream>

namespace brinkfall {

/// A journey of a player with a bare table, so that only purchases move the banks.
class ShopJourney : public Journey {
protected:
    static constexpr int startCounters = 100;
    static constexpr int startTips = 5;

    ShopJourney() {
        saveVeteran(2, {{"counterBank", startCounters},
                        {"tipsBank", startTips},
                        {"gamePhysics", "normalCoin|0|none|5.5&1.2&2|90&0&0|0&0&0|True|True"}});
    }

    static SandboxStore& store() { return dynamic_cast<SandboxStore&>(*platform().store); }

    void startWith(const SandboxStore::Faults& faults) {
        boot();
        store().faults = faults;
        waitUntilFree();
    }

    void openShop() {
        click("shopButton");
        waitUntil([this] { return canClick("deals[0]"); });
        wait(0.5);
    }

    /// Turns the wheel until the item is within reach, and taps it.
    void pick(const std::string& item) {
        waitUntil([&] {
            if (player().click(item))
                return true;
            player().turnWheel({0.5f, 0.5f}, -1);
            wait(0.1);
            return false;
        });
    }

    /// As far as the result panel.
    void pay(const std::string& item) {
        pick(item);
        click("sandboxBuy");
        waitUntil([this] { return canClick("panelIA1Button"); });
    }

    void buy(const std::string& item) {
        pay(item);
        click("panelIA1Button");
    }

    /// What the sandbox store asks for the product.
    static std::string_view listedPrice(std::string_view id) {
        return std::ranges::find(sandboxListings, id, &SandboxListing::id)->price;
    }

    std::vector<Order> unconfirmedOrders() { return OrderLedger(folder.file("sandbox_store.db")).unconfirmed(); }

    /// The lines of the analytics events with this name.
    std::vector<std::string> sent(const std::string& name) {
        player().runFrame();
        std::vector<std::string> found;
        std::istringstream lines(folder.read("analytics.jsonl"));
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with(R"({"name":")" + name + '"'))
                found.push_back(line);
        return found;
    }
};

} // namespace brinkfall
