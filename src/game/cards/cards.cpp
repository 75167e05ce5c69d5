/*
 * Decides which cards a prize yields and tracks each copy until the album takes it. A draw picks
 * an unlocked category, then a card by weight, and records it as owed; awardOwed takes the codes
 * of owed cards and marks them as won. Marking leaves cantidad alone: the copies wait in
 * agregarCantidad, and other fields tell the album what to reveal. The lookups further down answer
 * the album's questions about these waiting states.
 */
#include "game/cards/cards.h"

#include "engine/core/log.h"
#include "game/analytics/events.h"
#include "game/hud/presentations.h"
#include "game/machine/drop.h"
#include "game/menus/badges.h"
#include "game/state/bank.h"
#include "game/state/estatica.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr int highestRoll = 100;

int cardsPerPrize(CardEvent event) {
    switch (event) {
    case CardEvent::LEVELUP: return _Cartas._CARD_EVENT_LEVELUP;
    case CardEvent::TROFEO: return _Cartas._CARD_EVENT_TROFEO;
    case CardEvent::PIGGY: return _Cartas._CARD_EVENT_PIGGY;
    }
    return 0;
}

// A first copy asks for an unlocking reveal, a later one for a duplicate's. cantidad stays 0 until
// the sticker is in, so two copies of a new card won together share one reveal while
// agregarCantidad becomes 2.
void markAsWon(Carta& card) {
    if (card.cantidad == 0)
        card.b_ParaDesbloquear = true;
    else
        addSaturating(card.paraMostrar, 1);
    addSaturating(card.agregarCantidad, 1);
    card.b_NotificacionActivada = true;
}

void reportWin(const Carta& card) {
    const std::string_view category = _Cartas.categorias[card.categoryIndex()].nombre;
    const int owned = _Cartas.GetCantidadTotalEnCategoria(card.categoryIndex());
    _Firebaseevento.EventoCollectCards(category, card.id, owned, card.isRare());
    if (owned == cardsPerCategory)
        _Firebaseevento.EventoCollectionComplete(category);
}

Carta* anyCardThat(CardList& cards, bool (*waits)(const Carta&)) {
    std::vector<Carta*> shuffled;
    for (Carta& card : cards)
        shuffled.push_back(&card);
    // Shuffles pointers, because the order of the list itself is the cards' ids.
    Estatica.Shuffle(shuffled);
    const auto found = std::ranges::find_if(shuffled, [waits](const Carta* card) { return waits(*card); });
    return found == shuffled.end() ? nullptr : *found;
}

} // namespace

float Carta::GetPeso() const {
    // With the default shares a standard card weighs 80 / 6 = 13.33 and a rare one 20 / 3 = 6.67,
    // so a whole category adds up to 100.
    return isRare() ? float(_Cartas._CARD_RARE) / (cardsPerCategory - standardCardCount)
                    : float(_Cartas._CARD_STANDARD) / standardCardCount;
}

bool CategoriaCarta::isUnlocked() const {
    // levelIndex counts from 0 and the shown level from 1: a set with desbloqueo 15 opens at index
    // 14.
    return levelIndex() + 1 >= desbloqueo;
}

void CardCollection::GanarCartas(CardEvent event, int prizes) {
    queueOwed(oweCards(event, prizes));
}

void CardCollection::queueOwed(std::span<const int> owedIds) {
    for (const int id : owedIds)
        _Drop.queue(id);
}

std::vector<int> CardCollection::oweCards(CardEvent event, int prizes) {
    std::vector<int> owed;
    if (levelIndex() < _UNLOCK_CARD_SYSTEM)
        return owed;
    // Drawn now and stored as drawn, so that a restart shows the same cards.
    for (int prize = 0; prize < prizes; ++prize)
        for (int draw = 0; draw < cardsPerPrize(event); ++draw)
            if (const Carta* card = GetCartaRandom())
                owed.push_back(_Owed.owe({.kind = OwedKind::Card, .what = indexOf(event), .detail = cardCode(*card)}));
    return owed;
}

void CardCollection::awardOwed(std::span<const int> codes) {
    std::vector<Carta*> won;
    for (const int code : codes)
        if (Carta* card = cardOf(code))
            won.push_back(card);
    _Animation.GanarCarta(int(won.size()));
    for (Carta* card : won) {
        markAsWon(*card);
        reportWin(*card);
    }
    _Events.CartasGanadas();
}

Carta* CardCollection::cardOf(int code) {
    // Codes run from 0 to 89; 30 gives list 3 and card 3, the reverse of cardCode.
    if (code < 0 || code >= cardCategoryCount * cardsPerCategory)
        return nullptr;
    return &GetCategoriaList(code / cardsPerCategory)[size_t(code % cardsPerCategory)];
}

Carta* CardCollection::GetCartaRandom() {
    std::vector<int> unlocked;
    for (int category = 0; category < cardCategoryCount; ++category)
        if (categorias[category].isUnlocked())
            unlocked.push_back(category);
    // The pick needs a category to choose from. The sports set, with desbloqueo 0, provides one at
    // any level index from 0 up.
    const int category = rng().pick(unlocked);
    const int roll = rng().range(1, highestRoll + 1);
    logDebug("El random carta es {}", roll);
    return cardForRoll(category, roll);
}

Carta* CardCollection::cardForRoll(int category, int roll) {
    float bandStart = 1;
    for (Carta& card : GetCategoriaList(category)) {
        const float bandEnd = bandStart + card.GetPeso();
        // Bands lie end to end from 1. By default the first card spans 1 to just below 14.33, so
        // rolls 1 to 14, and the second takes 15 to 27. If the shares add up to only 90, the bands
        // end at 91 and a roll of 95 finds no card.
        if (bandStart <= float(roll) && float(roll) < bandEnd)
            return &card;
        bandStart = bandEnd;
        logDebug("ultimo {}", bandStart);
    }
    return nullptr;
}

int CardCollection::GetCantidadTotalEnCategoria(int category) const {
    // Counts cards, not copies: five of one card count once, and a card whose first copy is not
    // yet stuck in does not count.
    return int(std::ranges::count_if(GetCategoriaList(category), [](const Carta& card) { return card.cantidad > 0; }));
}

Carta* CardCollection::GetCartaParaDesbloquear(int category) {
    return anyCardThat(GetCategoriaList(category), [](const Carta& card) { return card.b_ParaDesbloquear; });
}

Carta* CardCollection::GetCartaParaAgregar(int category) {
    return anyCardThat(GetCategoriaList(category), [](const Carta& card) { return card.paraMostrar > 0; });
}

bool CardCollection::hasUnseenCard() const {
    for (int category = 0; category < cardCategoryCount; ++category)
        if (hasUnseenCard(category))
            return true;
    return false;
}

bool CardCollection::hasUnseenCard(int category) const {
    return std::ranges::any_of(GetCategoriaList(category), &Carta::b_NotificacionActivada);
}

} // namespace brinkfall
