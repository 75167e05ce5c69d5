#include "game/trophies/trophy_medals.h"

#include "art/icons.h"
#include "art/kit.h"
#include "art/trophies.h"
#include "game/kit/skins.h"

namespace brinkfall {
namespace {

struct Medal {
    Picture emblem;
    Hue enamel;
};

Medal medalOf(Tipos_trofeos kind) {
    const std::array<Medal, trophyCount> medals{{
        {art::icons::counter_pile, Hue::Blue},
        {art::icons::big_tip, Hue::Coral},
        {art::icons::counter, Hue::Green},
        {art::icons::plinko, Hue::Teal},
        {art::icons::games, Hue::Purple},
        {art::icons::counter_silver, Hue::Blue},
        {art::trophies::rare_charm_collector, Hue::Purple},
        {art::icons::boosters, Hue::Teal},
        {art::trophies::charm_saver, Hue::Blue},
        {art::icons::hand, Hue::Pink},
    }};
    return medals.at(indexOf(kind));
}

} // namespace

Picture trophyEmblem(Tipos_trofeos kind) {
    return medalOf(kind).emblem;
}

Widget& addMedal(Widget& parent, Place place, Tipos_trofeos kind) {
    const auto [emblem, enamel] = medalOf(kind);
    Widget& medal = parent.add<Image>(place, art::kit::medallion);
    medal.add<Image>(Place::fill(place.size.x * 0.1f), skin::round(enamel));
    medal.add<Image>(Place::fill(place.size.x * 0.18f), emblem);
    return medal;
}

} // namespace brinkfall
