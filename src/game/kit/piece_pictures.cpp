/*
 * Maps each kind of prize to its picture through constant tables indexed by enum value, with
 * charms indexed by family and then color. Table order is the only link between a kind and its
 * picture, so a change to an enum's order needs the same change here.
 */
#include "game/kit/piece_pictures.h"

#include "art/boosters.h"
#include "art/charms.h"
#include "art/icons.h"
#include "art/specials.h"

#include <array>

namespace brinkfall {

Picture specialCounterPicture(SpecialCounterKind kind) {
    using namespace art::specials;
    // One picture too many fails to compile, but one too few leaves a default Picture at the end.
    static constexpr std::array<Picture, specialCounterKindCount> pictures{
        counter, mystery_box,    wall_builder, surge_dropper, bouncer_builder, xp_10, xp_20,        drop_zones,
        cascade, silver_counter, spinner,      pin_lighter,   bulldozer,       tip,   big_question, hammer,
        card};
    return pictures.at(size_t(kind));
}

Picture charmPicture(int familyId, CharmColor color) {
    using namespace art::charms;
    // Rows follow the family numbers from 1, in the same order as the names in charmSetName();
    // columns run blue, green, pink, purple.
    static constexpr std::array<std::array<Picture, charmColorCount>, charmFamilyCount> pictures{{
        {cat_blue, cat_green, cat_pink, cat_purple},
        {car_blue, car_green, car_pink, car_purple},
        {perfume_blue, perfume_green, perfume_pink, perfume_purple},
        {hat_blue, hat_green, hat_pink, hat_purple},
        {rabbit_blue, rabbit_green, rabbit_pink, rabbit_purple},
        {fish_blue, fish_green, fish_pink, fish_purple},
        {sweet_blue, sweet_green, sweet_pink, sweet_purple},
        {parrot_blue, parrot_green, parrot_pink, parrot_purple},
        {sphinx_blue, sphinx_green, sphinx_pink, sphinx_purple},
        {unicorn_blue, unicorn_green, unicorn_pink, unicorn_purple},
        {mystery_box_blue, mystery_box_green, mystery_box_pink, mystery_box_purple},
        {bouncer_blue, bouncer_green, bouncer_pink, bouncer_purple},
        {teapot_blue, teapot_green, teapot_pink, teapot_purple},
        {teddy_bear_blue, teddy_bear_green, teddy_bear_pink, teddy_bear_purple},
    }};
    // Family 3 with color index 1 gives perfume_green; family 0 becomes a huge index and throws.
    return pictures.at(familyId - 1).at(size_t(color));
}

Picture hammerPicture(HammerColor color) {
    using namespace art::icons;
    // The array takes its size from the list, so a color past its end throws rather than giving a
    // blank picture.
    static constexpr std::array pictures{hammer_green, hammer_blue, hammer_pink, hammer_gold};
    return pictures.at(size_t(color));
}

Picture boosterPicture(BoosterKind kind) {
    using namespace art::boosters;
    static constexpr std::array pictures{surge_counter, walls,     cascade,         rare_charm,
                                         bouncer,       bulldozer, bulldozer_walls, unlock_all};
    return pictures.at(size_t(kind));
}

} // namespace brinkfall
