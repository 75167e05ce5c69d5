/*
 * Turns the player's card progress into preference strings and back. Each category takes two keys:
 * a list with one element per card, joined by commas, and a number that tells whether the set is
 * complete. An element carries no id, so a card is known only by its place, and both directions
 * must walk the cards in the same order. Loading ends with a repair that runs once per save and is
 * written back at once.
 */
#include "engine/core/numbers.h"
#include "game/cards/cards.h"
#include "game/state/parsing.h"
#include "game/state/services.h"
#include "game/state/stored.h"
#include "platform/preferences.h"

#include <algorithm>
#include <cctype>

namespace brinkfall {
namespace {

struct CategoryKeys {
    std::string_view cards;
    std::string_view complete;
};

// The row is the category's index, the same one that card_table.cpp uses for its sets. Reordering
// rows or renaming a key would part existing saves from their cards.
constexpr std::array<CategoryKeys, cardCategoryCount> categoryKeys{{
    {"sportList", "categoriaCompleta1"},
    {"landmarksList", "categoriaCompleta2"},
    {"scienceList", "categoriaCompleta3"},
    {"animalsList", "categoriaCompleta4"},
    {"artList", "categoriaCompleta5"},
    {"filmList", "categoriaCompleta6"},
    {"airtravelList", "categoriaCompleta7"},
    {"musicList", "categoriaCompleta8"},
    {"sealifeList", "categoriaCompleta9"},
    {"foodanddrinkList", "categoriaCompleta10"},
}};

// Saves without this key may hold runaway counts, and are repaired once.
constexpr StoredMark repaired{"b_fixCarta699Septiembre", "fixed"};
constexpr int mostPlausibleCopies = 100;
constexpr int repairedCopies = 2;

constexpr size_t fieldsPerCard = 5;

constexpr std::string_view truthText(bool value) {
    return value ? "True" : "False";
}

/// "2|1|1|False|True"
void writeCard(std::string& out, const Carta& card) {
    for (const int count : {card.cantidad, card.agregarCantidad, card.paraMostrar})
        out.append(std::to_string(count)) += '|';
    out.append(truthText(card.b_ParaDesbloquear)) += '|';
    out.append(truthText(card.b_NotificacionActivada));
}

bool readField(std::string_view text, int& count) {
    // Unreadable text becomes -1 and so fails the same test as a negative count.
    count = parseNumber<int>(text).value_or(-1);
    return count >= 0;
}

bool readField(std::string_view text, bool& flag) {
    const auto spells = [text](bool value) {
        // Taken as unsigned char because std::tolower is undefined for a negative char.
        const auto lower = [](unsigned char letter) { return std::tolower(letter); };
        return std::ranges::equal(text, truthText(value), {}, lower, lower);
    };
    flag = spells(true);
    return flag || spells(false);
}

/// Changes the card only if all of its fields can be read.
bool readCard(std::string_view element, Carta& card) {
    const auto fields = split(element, '|');
    // Fields are read into a copy: "3|1|x|False|True" fails at the third, when two have already
    // been overwritten.
    Carta read = card;
    const bool sound = fields.size() >= fieldsPerCard && readField(fields[0], read.cantidad) &&
                       readField(fields[1], read.agregarCantidad) && readField(fields[2], read.paraMostrar) &&
                       readField(fields[3], read.b_ParaDesbloquear) &&
                       readField(fields[4], read.b_NotificacionActivada);
    if (sound)
        card = read;
    return sound;
}

void loadCards(std::string_view key, CardList& cards) {
    const std::string text = prefs().getString(key);
    const auto elements = split(text, ',');
    // The index is the card's id. An empty element is passed over without a warning, one past the
    // ninth card only causes a warning, and a short list leaves the remaining cards as they were.
    for (size_t id = 0; id < elements.size(); ++id)
        if (!elements[id].empty() && (id >= cards.size() || !readCard(elements[id], cards[id])))
            warnOfBadValue(key, elements[id]);
}

void repair(Carta& card) {
    // 150 copies become 2, while exactly 100 stay.
    if (card.cantidad > mostPlausibleCopies)
        card.cantidad = repairedCopies;
    card.agregarCantidad = card.paraMostrar = 0;
    card.b_ParaDesbloquear = card.b_NotificacionActivada = false;
}

} // namespace

void CardCollection::Save() const {
    std::string text; // One buffer serves all ten lists.
    for (int category = 0; category < cardCategoryCount; ++category) {
        text.clear();
        for (const Carta& card : GetCategoriaList(category)) {
            if (!text.empty())
                text += ',';
            writeCard(text, card);
        }
        prefs().setInt(categoryKeys[category].complete, IsCategoriaCompleta(category));
        prefs().setString(categoryKeys[category].cards, text);
    }
}

void CardCollection::Load() {
    for (int category = 0; category < cardCategoryCount; ++category) {
        bool& complete = categorias[category].b_categoriaCompleta;
        complete = prefs().getInt(categoryKeys[category].complete, complete) == 1;
        loadCards(categoryKeys[category].cards, GetCategoriaList(category));
    }
    // The repair clears waiting copies and reveals, so without this mark each load would wipe
    // cards won but not yet stuck in.
    if (isMarked(repaired))
        return;
    setMark(repaired);
    for (int category = 0; category < cardCategoryCount; ++category)
        std::ranges::for_each(GetCategoriaList(category), repair);
    Save();
}

} // namespace brinkfall
