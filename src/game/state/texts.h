#pragma once

#include "game/state/kinds.h"

#include <string>
#include <vector>

namespace brinkfall {

/// A reminder's title and body.
struct TituloTexto {
    std::string_view titulo;
    std::string_view texto;
};

/// The name of a pop-on offer's prize.
struct OfferName {
    int id;
    std::string_view name;
};

/// The game's fixed texts; `_textos_ayuda` are help texts.
struct FixedTexts {
    /// The introduction, then one for each booster.
    static constexpr auto booster_textos_ayuda =
        texts("You have unlocked Boosters!\nSpend your blue Tips\nto buy Boosters!",
              "Surge Counters are BIG\nand really shake\nthe Machine!",
              "Walls are your friend!\nUse them to\nstop items from\ndropping off the side!",
              "You have unlocked the\nCascade Booster!\nDrop lots of Counters\nat the same time!",
              "Use this Booster to\ndrop a random\nRare Charm\nonto the table!",
              "You have unlocked the\nBouncer Booster!\nSee your items bounce\nright back onto the table!",
              "You have unlocked the\nBulldozer Booster!\nPush those Counters\nover the Brinkfall!",
              "You have unlocked the\nBulldozer and Wall combo!\nThey go so well\ntogether!");
    static constexpr auto challenger_textos_ayuda = texts("Complete these tasks every day for big prizes!");
    static constexpr auto achivement_textos_ayuda =
        texts("Track your progress\nin the Trophy Room!\nLots of achievements\nto find in there!");
    static constexpr auto garra_textos_ayuda = texts("Welcome to the Prize Claw!\nMove the claw to\ngrab a Charm!");
    /// After all boosters were bought unlocked.
    static constexpr std::string_view mensajeDesbloqueoBooster =
        "WELL DONE\n\nAll of the boosters are\n now available!\n\nChoose a free booster\n to test one out!";

    // The steps of the claw's tutorial.
    static constexpr auto textosTutorialGarra1 = texts("Hold the button to\nmove the claw up");
    static constexpr auto textosTutorialGarra2 = texts("Then hold again to\nmove the claw along");
    static constexpr auto textosTutorialGarra3 = texts("Press one more time\nto drop the claw\nand grab a charm!");
    static constexpr auto textosTutorialGarra4 = texts("no");
    static constexpr auto textosTutorialGarra5 = texts("no");
    static constexpr auto textosTutorialGarra6 = texts("no");

    static constexpr std::string_view puchase_connecting_txt = "Connecting...";
    static constexpr std::string_view puchase_complete_txt = "Purchase Successful!";
    static constexpr std::string_view puchase_restored_txt = "Purchase Restored!";
    static constexpr std::string_view puchase_failed_txt = "Purchase Failed";

    /// The reminders.
    static constexpr std::array<TituloTexto, 3> titulosMensajesOffline{{
        {"Your Counters are full!", "Come back to Brinkfall Surge and tip some more!"},
        {"Your Daily Challenge is ready!", "Lots of Counters and bonuses to win"},
        {"The Machine has been refilled!", "Play now to pick up your Counters!"},
    }};

    static constexpr std::string_view tituloShare = "Brinkfall Surge!";
    static constexpr std::string_view subjectShare = "Come and join me in Brinkfall Surge!";
    std::string textshare{subjectShare}; ///< The game's address is added on a second line, when it has one.

    static constexpr std::string_view helpLink = "help.html";
    static constexpr std::string_view privacyPolicyLink = "privacy.html";
    static constexpr std::string_view mopubLink = privacyPolicyLink;    ///< The ads' privacy page.
    static constexpr std::string_view partnersLink = privacyPolicyLink; ///< The ad partners' page.
    std::string FACEBOOK_LINK;                                          ///< Empty while the game has no such page.

    static constexpr std::array<OfferName, 9> offersPopOn{{
        {0, "WALL"},
        {1, "BOUNCER"},
        {2, "GIANT COUNTER"},
        {3, "LONG PUSHER"},
        {4, "CASCADE"},
        {5, "1 RANDOM CHARM"},
        {6, "PIN LIGHTER"},
        {7, "PRO SPINNER"},
        {8, "HAMMER"},
    }};

    /// The level index that divides the two lists from which the pop-on timer draws.
    static constexpr int PopOnOfferNivelDeDesbloqueoOfertas = 3;
    static constexpr std::array PopOnOfferAvailableBeforeLevelDesbloqueo{
        PopOnOfferCode::AfterCascadeWalls, PopOnOfferCode::AfterCascadeBouncer, PopOnOfferCode::OutOfCounters,
        PopOnOfferCode::AfterWalls};
    static constexpr std::array PopOnOfferAvailableAfterLevelDesbloqueo{
        PopOnOfferCode::AfterCascadeWalls, PopOnOfferCode::AfterCascadeBouncer, PopOnOfferCode::OutOfCounters,
        PopOnOfferCode::AfterWalls, PopOnOfferCode::Random};
};

/// What the loading screen says.
struct LoadingHints {
    /// Picks a tip and keeps it in `hintElegido`, so that it can stay on screen across the change of scene.
    std::string_view ElegirHintRandom();
    /// Deals the lines under the bar; none comes again before all have been shown.
    std::string_view ElegirHintBarsaRandom();

    static constexpr auto listaHints =
        texts("Have you tried the Prize Claw yet?\nThere are lots of charms to collect!",
              "Remember to use your Boosters\nif you get stuck!",
              "The Bulldozer is a very powerful Boost\nUse it for one massive push!",
              "Don’t forget your Daily Challenges!\nKeep your streak going for big prizes!",
              "Follow us on Facebook\nFor news and exclusive offers!",
              "‘Shake’ can often be all you need\nto push those prizes over the edge!",
              "Tips are used to buy powerful Boosters\nDon’t be afraid to use them!",
              "The Surge counter boost shakes the table\nTry the boost to surge away!",
              "Pink charms are the rarest colour\nuse a boost to drop them in the Win Zone!");
    static constexpr auto listaHintsBarsa =
        texts("Firing up the machine", "Oiling the pusher", "Checking for updates...", "Looking for the Charms...",
              "Polishing the screen", "Dusting the Spinner", "Weighing the Surge Counter", "Shuffling the Cards",
              "Servicing the Bulldozer", "Checking the Calendar", "Tensioning the Springs");

    std::string_view hintElegido;
    std::vector<std::string_view> hintsBarsas; ///< The lines not yet dealt.
};

} // namespace brinkfall
