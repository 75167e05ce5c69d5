/*
 * Answers two questions about a level index from fixed tables: what it unlocks, and which flow
 * follows its window. Both are plain searches that give nothing for a level without an entry, and
 * `plainLevel` relies on that. The level-up panel uses the first to fill the unlock area and raise
 * badge events, and the second when Continue is clicked. A new level may therefore need an entry
 * in both.
 */
#include "game/levels/level_unlocks.h"

#include "art/card_categories.h"
#include "art/icons.h"
#include "game/kit/piece_names.h"
#include "game/kit/piece_pictures.h"

namespace brinkfall {
namespace {

// Leaves both ids empty, so a booster shows its picture and words but raises no charm or card
// event.
LevelUnlock booster(int level, BoosterKind kind) {
    return {level, boosterPicture(kind), boosterName(kind), "A new Booster to use"};
}

LevelUnlock charm(int level, int id) {
    // The picture is the pink charm, though the caption speaks of all four colours; the id stands
    // for the whole set.
    return {level, charmPicture(id, CharmColor::Pink), charmSetName(id), "Collect all four colours", id};
}

LevelUnlock cards(int level, int category, Picture picture, std::string_view name) {
    // The empty braces skip `charmId`. Without them the category would land there and be announced
    // as a charm.
    return {level, picture, name, "A new set of cards", {}, category};
}

} // namespace

std::optional<LevelUnlock> unlockAt(int level) {
    namespace category = art::card_categories;
    // Built on the first call and kept. Entries written out in full can carry an id too: level 3
    // brings card category 0 and level 6 brings charm 1.
    static const LevelUnlock unlocks[]{
        {1, art::icons::boosters, "Boosters", "Give the machine a push"},
        charm(2, 2),
        {3, art::icons::collection, "Cards", "Complete sets for prizes", {}, 0},
        {4, art::icons::calendar, "Daily Challenge", "New tasks every day"},
        charm(5, 3),
        {6, art::icons::piggy_bank, "Piggy Banks", "Win hammers to break them", 1},
        booster(7, BoosterKind::Cascade),
        {8, art::icons::claw, "Prize Claw", "Grab yourself a charm"},
        charm(9, 4),
        booster(10, BoosterKind::RareCharm),
        {11, art::icons::challenge, "Trophies", "Fill your Trophy Room"},
        charm(12, 5),
        cards(14, 1, category::geography, "Geography"),
        booster(15, BoosterKind::Bouncer),
        charm(18, 6),
        cards(20, 2, category::science, "Science"),
        booster(21, BoosterKind::Bulldozer),
        charm(24, 9),
        booster(27, BoosterKind::BulldozerWalls),
        cards(28, 3, category::animals, "Animals"),
        charm(30, 7),
        charm(33, 10),
        cards(35, 4, category::art, "Art"),
        charm(36, 8),
        charm(39, 12),
        cards(40, 5, category::film, "Film"),
        cards(48, 6, category::air_travel, "Air Travel"),
        charm(49, 13),
        charm(59, 14),
        cards(60, 7, category::music, "Music"),
        cards(80, 8, category::sea_life, "Sea Life"),
        cards(100, 9, category::food_and_drink, "Food & Drink"),
    };
    // No level appears twice in the table, so the first match is the only one. A second entry for
    // a level would never be reached.
    for (const LevelUnlock& unlock : unlocks)
        if (unlock.level == level)
            return unlock;
    return std::nullopt;
}

std::optional<PanelFlow> flowAfter(int level) {
    static constexpr std::pair<int, PanelFlow> presentations[]{
        {1, _Flow.levelup_tutorialbooster},
        {2, _Flow.levelup_mainmenu_tutorialcollectionmenu},
        {3, _Flow.levelup_desbloquearbooster2},
        {4, _Flow.levelup_mainmenu_tutorialdailychallenge},
        {6, _Flow.levelup_mainmenu_tutorialpiggybank},
        {7, _Flow.levelup_desbloquearbooster3},
        {8, _Flow.levelup_mainmenu_tutorialgarra},
        {10, _Flow.levelup_desbloquearbooster4},
        {11, _Flow.levelup_mainmenu_tutorialtrofeos},
        {15, _Flow.levelup_desbloquearbooster5},
        {21, _Flow.levelup_desbloquearbooster6},
        {27, _Flow.levelup_desbloquearbooster7},
    };
    for (const auto& [presentedAt, flow] : presentations)
        if (presentedAt == level)
            return flow;
    // Each of these levels brings a charm in `unlockAt` and has no presentation of its own, so it
    // goes straight to the main menu flow.
    for (const int withoutCurtain : {5, 9, 12, 18, 24, 30, 33, 36, 39, 49})
        if (withoutCurtain == level)
            return _Flow.levelup_mainmenu;
    // Level 14, for example, unlocks cards but is in neither list, so the panel draws the curtains
    // before it starts the main menu flow.
    return std::nullopt;
}

} // namespace brinkfall
