/*
 * Holds the fixed content of the album, ten sets of nine subjects, and copies it into a
 * CardCollection when one is built. The same table ties a category's index to the member that
 * holds its cards, so other code can reach a list by number through GetCategoriaList. A position
 * in the table is also an identity: saves store cards by place, and an owed card is stored as a
 * code made from both indexes, so reordering rows or subjects would hand players different cards.
 */
#include "art/card_categories.h"
#include "art/cards.h"
#include "game/cards/cards.h"

namespace brinkfall {
namespace {

namespace emblems = art::card_categories;
namespace pictures = art::cards;

// What differs between the cards of a set. The id and the category number are not written here,
// since the constructor derives them from the position.
struct Subject {
    std::string_view name;
    Picture picture;
};

// One row of the table. The list is a pointer to member, not an address, so that a constexpr row
// can name a list in whichever collection is being built or asked. Subjects at positions 0 to 5
// are standard and 6 to 8 rare: in the sports row, Basketball, Archery and Formula 1 are the rare
// ones.
struct CardSet {
    CategoriaCarta category;
    CardList CardCollection::*list;
    Subject subjects[cardsPerCategory];
};

// clang-format off
constexpr std::array<CardSet, cardCategoryCount> sets{{
    {{"SPORTS", 0, 200, emblems::sports}, &CardCollection::sportList,
     {{"Tennis", pictures::tennis}, {"Football", pictures::football}, {"Golf", pictures::golf},
      {"Cricket", pictures::cricket}, {"American Football", pictures::american_football},
      {"Eventing", pictures::eventing}, {"Basketball", pictures::basketball}, {"Archery", pictures::archery},
      {"Formula 1", pictures::formula_1}}},
    {{"GEOGRAPHY", 15, 250, emblems::geography}, &CardCollection::landmarksList,
     {{"Antarctica", pictures::antarctica}, {"Colosseum", pictures::colosseum}, {"Desert", pictures::desert},
      {"Eiffel Tower", pictures::eiffel_tower}, {"Map", pictures::map}, {"Pyramids", pictures::pyramids},
      {"Statue of Liberty", pictures::statue_of_liberty}, {"Stonehenge", pictures::stonehenge},
      {"Volcano", pictures::volcano}}},
    {{"SCIENCE", 21, 250, emblems::science}, &CardCollection::scienceList,
     {{"Test Tubes", pictures::test_tubes}, {"Syringe", pictures::syringe}, {"Saturn", pictures::saturn},
      {"Earth", pictures::earth}, {"Anatomy", pictures::anatomy}, {"Astronaut", pictures::astronaut},
      {"Elements", pictures::elements}, {"Microscope", pictures::microscope}, {"Spaceship", pictures::spaceship}}},
    {{"ANIMALS", 29, 300, emblems::animals}, &CardCollection::animalsList,
     {{"Dog", pictures::dog}, {"Cat", pictures::cat}, {"Lion", pictures::lion}, {"Zebra", pictures::zebra},
      {"Monkey", pictures::monkey}, {"Tiger", pictures::tiger}, {"Shark", pictures::shark},
      {"Elephant", pictures::elephant}, {"Parrot", pictures::parrot}}},
    {{"ART", 36, 300, emblems::art}, &CardCollection::artList,
     {{"Brushes", pictures::brushes}, {"Gallery", pictures::gallery}, {"Graffiti", pictures::graffiti},
      {"Mona Lisa", pictures::mona_lisa}, {"Frame", pictures::frame}, {"Paint", pictures::paint},
      {"Palette", pictures::palette}, {"David", pictures::david}, {"The Scream", pictures::the_scream}}},
    {{"FILM", 41, 400, emblems::film}, &CardCollection::filmList,
     {{"Clapper", pictures::clapper}, {"Camera", pictures::camera}, {"Set", pictures::set}, {"Reel", pictures::reel},
      {"Director's Chair", pictures::directors_chair}, {"Film Award", pictures::film_award},
      {"Red Carpet", pictures::red_carpet}, {"Popcorn", pictures::popcorn}, {"Hollywood", pictures::hollywood}}},
    {{"AIR TRAVEL", 49, 400, emblems::air_travel}, &CardCollection::airtravelList,
     {{"Hot Air Balloon", pictures::hot_air_balloon}, {"Commercial Jet", pictures::commercial_jet},
      {"Biplane", pictures::biplane}, {"Zeppelin", pictures::zeppelin}, {"Hang Glider", pictures::hang_glider},
      {"Pan Am Liner", pictures::pan_am_liner}, {"Helicopter", pictures::helicopter}, {"Spitfire", pictures::spitfire},
      {"Sea Plane", pictures::sea_plane}}},
    {{"MUSIC", 61, 500, emblems::music}, &CardCollection::musicList,
     {{"Microphone", pictures::microphone}, {"Vinyl", pictures::vinyl}, {"Notes", pictures::notes},
      {"Piano", pictures::piano}, {"Trumpet", pictures::trumpet}, {"Violin", pictures::violin},
      {"Gramophone", pictures::gramophone}, {"Stage", pictures::stage}, {"Drums", pictures::drums}}},
    {{"SEA LIFE", 81, 500, emblems::sea_life}, &CardCollection::sealifeList,
     {{"Coral", pictures::coral}, {"Sea Turtle", pictures::sea_turtle}, {"Octopus", pictures::octopus},
      {"Whale", pictures::whale}, {"Dolphin", pictures::dolphin}, {"Seaweed", pictures::seaweed},
      {"Lobster", pictures::lobster}, {"Crab", pictures::crab}, {"Beach", pictures::beach}}},
    {{"FOOD & DRINK", 101, 600, emblems::food_and_drink}, &CardCollection::foodanddrinkList,
     {{"Burger", pictures::burger}, {"Pizza", pictures::pizza}, {"Fries", pictures::fries}, {"Water", pictures::water},
      {"Taco", pictures::taco}, {"Noodles", pictures::noodles}, {"Sushi", pictures::sushi},
      {"Fry Up", pictures::fry_up}, {"Ice Cream", pictures::ice_cream}}},
}};
// clang-format on

} // namespace

// Leaves each card with no copies and each set incomplete, so Load must come after it to bring in
// the player's progress. The table is constexpr and therefore ready when the global _Cartas is
// built.
CardCollection::CardCollection() {
    for (int category = 0; category < cardCategoryCount; ++category) {
        const CardSet& set = sets[category];
        categorias[category] = set.category;
        // Ids count from 0 but categoria from 1: Zebra, fourth in the fourth set, gets id 3 and
        // categoria 4, and its cardCode is 3 * 9 + 3 = 30. Fields not listed here keep their
        // defaults.
        for (int id = 0; id < cardsPerCategory; ++id)
            (this->*set.list)[id] = {id, set.subjects[id].name, category + 1, set.subjects[id].picture};
    }
}

CardList& CardCollection::GetCategoriaList(int category) {
    // A negative index turns into a huge size_t, so at() throws std::out_of_range for it just as
    // for 10.
    return this->*sets.at(size_t(category)).list;
}

// Lets const methods such as Save read the lists through the same table row.
const CardList& CardCollection::GetCategoriaList(int category) const {
    return this->*sets.at(size_t(category)).list;
}

} // namespace brinkfall
