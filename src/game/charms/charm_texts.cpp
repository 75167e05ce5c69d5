/*
 * Gives the two texts that go with a family: the help when it unlocks and the message when a set
 * is complete. Both lists are in id order, not in the order of the table or the panel, but they
 * start differently: the help texts have the introduction at 0, so an id is their index, while the
 * completion texts begin with family 1.
 */
#include "game/charms/charm_table.h"

namespace brinkfall {
namespace {

// Fills the place of id 11, which has no completion message, and answers ids out of range.
constexpr std::string_view noText = "Texto nulo";

/// The help texts by id, after the introduction.
constexpr auto charm_textos_ayuda =
    texts("You can now\ncollect Charms!\nGather full sets\nto win extra powers!",
          "This set increases\nyour maximum\nCounter refill limit!",
          "This set makes\nyour Counters\nrefill faster\nwhile you're offline!",
          "Silver Counters are\nworth 2 standard ones!\nIncrease the chance\nthat Counters turn silver!",
          "This set makes\nyour Counters\nrefill faster\nwhile you're online!",
          "This set keeps\nyour walls up\nfor longer!", "This set makes\nSpecial Counters\nworth more\nwhen they tip!",
          "This set makes\nSpecial Counters\nearn more XP\nwhen they tip!",
          "With this set\nthere is a chance of\nmore than one Charm\ndropping at once!",
          "This set puts\nmore Counters\ninto the Cascade!",
          "With this set\nthere is a chance that\na Charm is\nsaved from the gutter!", "MISTERY BOX espacio",
          "This set keeps\nyour Bouncers up\nfor longer!",
          "With this set\nthere is a chance that\nthe Bulldozer Pushes\nan extra time!",
          "This set has\nno power at all.\nIt is just a pleasure\nto collect!");

/// By id, from 1.
constexpr auto familyCompleteTexts = texts(
    "Keep Ranking up to increase\nyour Counter refill limit",
    "The higher the Rank the faster\nyour Counters will refill offline!",
    "This Charm set increases the\nchance that your Counters will\nturn Silver!",
    "The higher the Rank the faster\nyour Counters will refill online!",
    "The higher the Rank the longer\nyour Walls will stay up!", "As you Rank up your Special\nCounters are worth more!",
    "Keep Ranking up to make Special\nCounters worth more XP when\nthey tip!",
    "This Charm set increases the\nchance that more than one\nCharm will drop at a time!",
    "As you Rank up you get more\nCounters in your Cascade!",
    "Rank up to increase the chance\nthat a Charm is saved from the\ngutter!", noText,
    "The higher the Rank the longer\nyour Bouncers will stay up!",
    "Rank up to increase the chance\nthat the Bulldozer Pushes more times!", "Just a pleasure to collect!");

// Neighbouring string literals merge when a comma is forgotten, which would shift the texts after
// them by one id. The count would then be short, and the build stops here.
static_assert(charm_textos_ayuda.size() == charmFamilyCount + 1 && familyCompleteTexts.size() == charmFamilyCount);

} // namespace

// Needs an id from 0 to charmFamilyCount; unlike the completion message, it has no text to fall
// back on.
std::string_view CharmTable::GetCharmTextByID(int id) {
    return charm_textos_ayuda.at(id);
}

// Id 1 reads entry 0 and id 14 reads entry 13; ids 0 and 15 get the fallback.
std::string_view CharmTable::TextosPanelFamiliaCharm(int id) {
    return id >= 1 && id <= charmFamilyCount ? familyCompleteTexts[id - 1] : noText;
}

} // namespace brinkfall
