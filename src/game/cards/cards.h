#pragma once

#include "engine/core/picture.h"
#include "game/state/kinds.h"

#include <span>

namespace brinkfall {

inline constexpr int cardCategoryCount = 10;
inline constexpr int cardsPerCategory = 9;
/// The first cards of a category; the others are rare.
inline constexpr int standardCardCount = 6;

/// A card and the player's copies of it.
struct Carta {
    bool isRare() const { return id >= standardCardCount; }
    int categoryIndex() const { return categoria - 1; }
    /// Its weight in a draw, in points of 100.
    float GetPeso() const;

    int id = 0; ///< Its position in the category.
    std::string_view nombre;
    int categoria = 1; ///< Counted from 1.
    Picture picture;

    int cantidad = 0;                    ///< Copies in the album.
    int agregarCantidad = 0;             ///< Copies won and not yet stuck in.
    int paraMostrar = 0;                 ///< Duplicates that wait for their reveal.
    bool b_ParaDesbloquear = false;      ///< The first copy waits for its reveal.
    bool b_NotificacionActivada = false; ///< It lights the badges.
};
using CardList = std::array<Carta, cardsPerCategory>;

/// A set of nine cards.
struct CategoriaCarta {
    bool isUnlocked() const;

    std::string_view nombre;
    int desbloqueo = 0;     ///< The shown level at which it unlocks.
    int premioCompleto = 0; ///< The Counters for completing it.
    Picture picture;
    bool b_categoriaCompleta = false; ///< Complete, and its prize paid.
};

/// The card collection's rules. A `category` is an index into `categorias`.
struct CardCollection {
    CardCollection();

    /// Draws the cards for so many prizes of one kind of event, owes them, and queues their award.
    void GanarCartas(CardEvent event, int prizes);
    /// The same, without queueing: the ids of the owed records, for `queueOwed` later.
    std::vector<int> oweCards(CardEvent event, int prizes);
    static void queueOwed(std::span<const int> owedIds);
    /// Awards owed cards, given as `cardCode`s, with one presentation.
    void awardOwed(std::span<const int> codes);
    /// A card's place among all of them, which the save keeps while it is owed.
    static int cardCode(const Carta& card) { return card.categoryIndex() * cardsPerCategory + card.id; }
    Carta* cardOf(int code);
    /// A card of an unlocked category. None if the roll lies beyond the configured shares.
    Carta* GetCartaRandom();
    /// The card that a roll from 1 to 100 stands for, if any.
    Carta* cardForRoll(int category, int roll);

    CardList& GetCategoriaList(int category);
    const CardList& GetCategoriaList(int category) const;
    /// How many of its nine cards are in the album.
    int GetCantidadTotalEnCategoria(int category) const;
    bool IsCategoriaCompleta(int category) const { return categorias.at(size_t(category)).b_categoriaCompleta; }
    /// Any card whose first copy waits for its reveal, or none.
    Carta* GetCartaParaDesbloquear(int category);
    /// Any card with a duplicate that waits for its reveal, or none.
    Carta* GetCartaParaAgregar(int category);
    /// Whether a card was won that the player has not looked at.
    bool hasUnseenCard() const;
    bool hasUnseenCard(int category) const;

    /// Cheap enough to follow every scored coin.
    void Save() const;
    /// A card that cannot be read keeps its state, with a warning.
    void Load();

    int _CARD_STANDARD = 80; ///< The standard cards' share of a draw, in percent...
    int _CARD_RARE = 20;     ///< ...and the rare ones'.
    // Cards for one prize.
    int _CARD_EVENT_LEVELUP = 1;
    int _CARD_EVENT_TROFEO = 1;
    int _CARD_EVENT_PIGGY = 1;
    int _UNLOCK_CARD_SYSTEM = 3; ///< The level index from which cards are won.

    std::array<CategoriaCarta, cardCategoryCount> categorias;
    CardList sportList, landmarksList, scienceList, animalsList, artList;
    CardList filmList, airtravelList, musicList, sealifeList, foodanddrinkList;
};
inline CardCollection _Cartas;

} // namespace brinkfall
