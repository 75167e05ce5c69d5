#pragma once

#include "engine/ui/widget.h"
#include "game/kit/widgets_fwd.h"

namespace brinkfall {

class CardFace;
struct Carta;
struct CategoriaCarta;

/// A card that is dealt face down: one tap turns it over, and a second collects it.
class CardReveal : public Widget {
public:
    CardReveal();

    /// Darkens or lightens the album. It takes no taps until its stickers have settled.
    void EnableOscuro(bool dark);
    /// Waits for both taps, however long they take, and then runs `end`.
    void PlayCartaAnimation(const CategoriaCarta& category, const Carta& card, Action end);

private:
    void buildCard();
    void buildCaptions();
    Clip dealing();
    Clip inviting();
    Clip flipping();
    Clip collecting();

    void awaitTap(Action onTap);
    void flip();
    void collect();

    Image& ganarCartaBackgrond;  ///< The dark background.
    Widget& show_;               ///< All that the clips move.
    Button& ganarCartaAnimacion; ///< Lies over the screen while a tap is awaited.
    Widget* rays_ = nullptr;
    Widget* card_ = nullptr;
    Widget* back_ = nullptr;
    CardFace* face_ = nullptr;
    Confetti* confetti_ = nullptr;
    Widget* captions_ = nullptr;
    Image* categoryPicture_ = nullptr;
    Label* categoryName_ = nullptr;
    Label* number_ = nullptr;
    Label* prompt_ = nullptr;
    Action end_;
};

} // namespace brinkfall
