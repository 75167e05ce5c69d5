/*
 * Supplies the fixed list of posters that the house ads step through, one for each of five game
 * features. The texts are views of string literals, so they outlive any copy of the list.
 */
#include "game/ads/house_ad_posters.h"

#include "art/ads.h"
#include "art/boosters.h"
#include "art/icons.h"
#include "game/kit/piece_pictures.h"

namespace brinkfall {

std::vector<HousePoster> housePosters() {
    using namespace art::ads;
    using namespace art::boosters;
    using namespace art::icons;
    using enum CharmColor;
    // Order counts: `HouseAdView` starts full-screen ads at the first entry and banners at the
    // second. A banner has room for just the first two prizes, so PIGGY BANKS shows its green and
    // gold hammers there. The list must not be empty, as its size is used as a divisor.
    return {
        {"PRIZE CLAW",
         "Line it up and grab a charm!",
         Hue::Coral,
         backdrop_teal,
         claw,
         {charmPicture(1, Pink), charmPicture(2, Green), charmPicture(3, Blue), charmPicture(4, Purple),
          charmPicture(5, Green), charmPicture(6, Pink)}},
        {"DAILY SPINNER",
         "A free spin every single day!",
         Hue::Coral,
         backdrop_purple,
         games,
         {counter_pile, tip, gift, rare_charm, tip_pile, counter_silver}},
        {"PIGGY BANKS",
         "Find hammers, smash them open!",
         Hue::Pink,
         backdrop_blue,
         piggy_bank,
         {hammer_green, hammer_gold, counter_pile, tip_pile, hammer_pink, hammer_blue}},
        {"BOOSTERS",
         "Push it all over the brink!",
         Hue::Blue,
         backdrop_coral,
         boosters,
         {bulldozer, walls, cascade, bouncer, surge_counter, rare_charm}},
        {"DAILY CHALLENGE",
         "Finish the tasks, open the gift!",
         Hue::Purple,
         backdrop_pink,
         challenge,
         {calendar, gift, counter_pile, tip_pile, star, rare_charm}},
    };
}

} // namespace brinkfall
