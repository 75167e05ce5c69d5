#pragma once

#include "support/journey.h"

namespace brinkfall {

/// A screen that a veteran reaches from the machine with a few taps.
struct Screen {
    const char* name;
    std::vector<const char*> clicks;
    const char* shows; ///< Words that tell the screen.
    StoredValues more = {};
};

inline void PrintTo(const Screen& screen, std::ostream* out) {
    *out << screen.name;
}

inline const std::vector<Screen> screens{
    {"Machine", {}, "Shake"},
    {"Settings", {"settingsButton"}, "SETTINGS"},
    {"StartOver", {"settingsButton", "resetGameButton"}, "START OVER?"},
    {"NoBrowser", {"settingsButton", "viewHelp"}, "copy this address"},
    {"Shop", {"shopButton"}, "Pier Starter"},
    {"CurrencyShop", {"botonPlus"}, "BEST VALUE"},
    {"Collections", {"menuCollectionButton"}, "COLLECTIONS"},
    {"Charms", {"menuCollectionButton", "charmsButton"}, "Gather full sets"},
    {"Cards", {"menuCollectionButton", "cardCollectionButton"}, "Complete a set"},
    {"CardsIntroduction",
     {"menuCollectionButton", "cardCollectionButton"},
     "You have unlocked Card Collections!",
     {{"cartas_tutorialMostrado", 0}}},
    {"PiggyBanks", {"menuCollectionButton", "piggyBankButton"}, "Standard Piggy"},
    {"Games", {"gameCollectionButton"}, "GAMES"},
    {"Challenges", {"challengeMenuButton"}, "Daily Challenge"},
    {"DailyChallenge", {"challengeMenuButton", "dailyChallengeButton"}, "Fast track"},
    {"Boosters", {"boosterInvertoryButton"}, "Booster Bank"},
    {"BoosterStore", {"boosterInvertoryButton", "boostStoreButton"}, "Pay in Tips"},
    {"WelcomeOffer", {}, "WELCOME GIFT", {{"welcomeOfferHoy", "d28m2"}}},
    {"DailyWheel", {}, "Your free spin", {{"dailySpinnerHoy", "d28m2"}}},
    {"Claw", {"gameCollectionButton", "garraButton"}, "Lit charms", {{"garraGamePrimeraVez", 1}}},
    {"StoreSheet", {"shopButton", "deals[0]"}, "Cancel"},
    {"PiggyInfo", {"menuCollectionButton", "piggyBankButton", "chanchosInfo[2]"}, "This rare breed"},
    {"Album",
     {"menuCollectionButton", "cardCollectionButton", "subCategoriasBotones[0]"},
     "Collect all 9 to win",
     // One card with a copy to spare, one alone, and the rest still to find.
     {{"cartas_tutorialMostrado", 1}, {"sportList", "2|0|0|False|False,1|0|0|False|False"}}},
    {"ProSpinner", {"gameCollectionButton", "proSpinnerButton"}, "Spin for a big prize?"},
    {"Trophies", {"challengeMenuButton", "trophiesButton"}, "Counter collector"},
};

/// Opens screens for a veteran with boosters and hammers to show.
class ScreenJourney : public Journey {
protected:
    /// Returns once the screen's panels have sprung in and come to rest, or throws.
    void open(const Screen& screen) {
        saveVeteran(28, {{"inventarioBoostersData", "3,1,0,2,0,1,0"}, {"coloresMartillosDinamicos", "2,1,0,1"}});
        save(screen.more);
        boot();
        // Past the loader: the machine runs freely, or an opener waits for a tap.
        waitUntil([this] { return state().free || (!state().started && !player().buttons().empty()); });
        for (const char* button : screen.clicks) {
            click(button);
            wait(1);
        }
        waitUntil([&] { return sees(screen.shows); });
        wait(3);
    }
};

} // namespace brinkfall
