/*
 * Plays the reveal of a won card: it flies in face down, turns over on a first tap and is put away
 * on a second. PlayCartaAnimation fills in the card and starts a chain in which the end of each
 * clip starts the next or waits for a tap, and the last one runs the caller's action. The clips
 * move the same few widgets, so each starts from the values where the one before it stopped. The
 * dark backdrop is separate and is driven through EnableOscuro.
 */
#include "game/cards/card_reveal.h"

#include "art/album.h"
#include "game/audio/sound_player.h"
#include "game/cards/album_view.h"
#include "game/cards/card_face.h"
#include "game/kit/kit.h"

namespace brinkfall {
namespace {

constexpr std::string_view darkenClip = "obscurece";
constexpr std::string_view lightenClip = "aclara";
constexpr std::string_view dealClip = "animacion-antesdetap";
constexpr std::string_view inviteClip = "animacion-taptoreveal";
constexpr std::string_view flipClip = "animacion-despuesdetap";
constexpr std::string_view collectClip = "animacion-collectcard";

constexpr float cardScale = 1.85f;
// Far enough below or above the middle for the card, 925 high at cardScale, to start out of view.
constexpr float offScreen = 1700;

} // namespace

CardReveal::CardReveal()
    : ganarCartaBackgrond(addShade(*this, 0.95f)), show_(add()),
      ganarCartaAnimacion(add<Button>(Place::fill(), "ganarCartaAnimacion")) {
    ganarCartaBackgrond.active = show_.active = ganarCartaAnimacion.active = false;
    Image& shade = ganarCartaBackgrond;
    shade.animation.add(darkenClip, fadeIn(shade));
    // The shade is clear after 0.2 seconds, but the clip runs as long as a sticker takes to
    // settle, so its end comes only then.
    shade.animation.add(lightenClip, Clip(CardCell::growSeconds).track(shade.alpha, {{0, 1}, {0.2f, 0}}));

    // The clips bind to the fields of these widgets, so the card and the captions must exist
    // before dealing() and the others run.
    buildCard();
    buildCaptions();
    show_.animation.add(dealClip, dealing());
    show_.animation.add(inviteClip, inviting());
    show_.animation.add(flipClip, flipping());
    show_.animation.add(collectClip, collecting());
}

void CardReveal::buildCard() {
    rays_ = &show_.add(Place::centre(0, 0, 1500, 1500));
    addGlow(*rays_, Place::fill(), withAlpha(palette::purple, 0.8f));
    addRays(*rays_, Place::fill(), withAlpha(palette::pink, 0.7f)).additive = true;

    // The idle bob moves this outer widget and the clips move card_ inside it. On one widget, both
    // would write the same offset.
    Widget& hover = show_.add(CardFace::wholeCard());
    playOnShow(hover, bob(hover, 12, 2.2f));
    card_ = &hover.add();
    back_ = &card_->add<Image>(Place::fill(), art::album::back);
    addSparkles(*back_, Place::fill());
    face_ = &card_->add<CardFace>();
    confetti_ = &show_.add<Confetti>(Place::centre(0, -200, 0, 0), confettiBurst());
}

void CardReveal::buildCaptions() {
    captions_ = &show_.add();
    categoryName_ = &addRibbon(*captions_, Place::centre(0, -600, 800, 200), "").label;
    categoryPicture_ = &captions_->add<Image>(Place::centre(0, -790, 190, 190), Picture{});
    number_ = &addPill(*captions_, Place::centre(0, 550, 260, 88), "").label;

    // The same split as for the card: the pulse acts on this parent, and the clips scale the label
    // within it.
    Widget& beat = show_.add(Place::centre(0, 720, 900, 110));
    playOnShow(beat, pulse(beat));
    prompt_ = &beat.add<Label>(Place::fill(), "", type::title);
}

Clip CardReveal::dealing() {
    constexpr float seconds = 0.45f;
    return Clip(seconds)
        .drive([this](float) {
            // Puts back what the last reveal left behind, as flipping hides the back and
            // collecting fades the show to 0. The prompt stays at scale 0 until the inviting clip
            // brings it in.
            back_->active = true;
            face_->active = false;
            show_.alpha = 1;
            captions_->alpha = prompt_->scale = 0;
            prompt_->text = "Tap to reveal!";
        })
        .track(card_->offset.y, {{0, offScreen}, {seconds, 0, Ease::OutCubic}})
        .track(card_->rotation, {{0, -40}, {seconds, 0, Ease::OutBack}})
        .track(card_->scale, {{0, 1}, {seconds, cardScale, Ease::OutBack}})
        .track(rays_->scale, {{0.15f, 0}, {seconds, 0.8f, Ease::OutCubic}});
}

Clip CardReveal::inviting() {
    constexpr float seconds = 0.3f;
    // The small shake starts and ends level, so that flipping can begin from a straight card.
    return Clip(seconds)
        .track(card_->rotation, {{0, 0}, {0.08f, 3}, {0.2f, -3}, {seconds, 0}})
        .track(prompt_->scale, {{0, 0}, {seconds, 1, Ease::OutBack}});
}

Clip CardReveal::flipping() {
    constexpr float edgeOn = 0.2f;
    constexpr float seconds = 0.7f;
    // Narrowing the card to 0.02 of its width and widening it again stands in for a turn. The
    // starting values of 0.8 for the rays and cardScale for the card are where dealing ends, and
    // changing one side alone would make them jump.
    return Clip(seconds)
        .track(card_->stretch.x, {{0, 1}, {edgeOn, 0.02f, Ease::InSine}, {2 * edgeOn, 1, Ease::OutSine}})
        .track(card_->scale, {{0, cardScale}, {0.3f, cardScale * 1.15f}, {seconds, cardScale, Ease::OutBack}})
        .track(rays_->scale, {{edgeOn, 0.8f}, {seconds, 1.2f, Ease::OutBack}})
        .track(captions_->alpha, {{edgeOn, 0}, {0.45f, 1}})
        .track(captions_->scale, {{edgeOn, 0.8f}, {0.6f, 1, Ease::OutBack}})
        .track(prompt_->scale, {{0, 1}, {0.1f, 0}, {0.45f, 0}, {seconds, 1, Ease::OutBack}})
        .at(edgeOn, [this] {
            // Back and face swap at edgeOn, when the card is at its thinnest and the change cannot
            // be seen. The prompt is at scale 0 then, so its new text does not show early either.
            back_->active = false;
            face_->active = true;
            prompt_->text = "Tap to collect!";
            confetti_->particles.play();
            _Sound.PlayOneShot(Sound::CardReveal);
        });
}

Clip CardReveal::collecting() {
    constexpr float seconds = 0.35f;
    // Starts from the rays at 1.2 and the captions at 1, where flipping leaves them. The show
    // itself fades only from 0.25 seconds on, once the captions and the prompt are gone.
    return Clip(seconds)
        .track(card_->scale, {{0, cardScale}, {seconds, 0.3f, Ease::InBack}})
        .track(card_->rotation, {{0, 0}, {seconds, 20, Ease::InCubic}})
        .track(rays_->scale, {{0, 1.2f}, {seconds, 0, Ease::InCubic}})
        .track(captions_->alpha, {{0, 1}, {0.15f, 0}})
        .track(prompt_->scale, {{0, 1}, {0.15f, 0}})
        .track(show_.alpha, {{0.25f, 1}, {seconds, 0}});
}

void CardReveal::EnableOscuro(bool dark) {
    if (dark)
        TarvoMono::PlayAnimation(ganarCartaBackgrond, darkenClip);
    else
        TarvoMono::PlayAnimation(ganarCartaBackgrond, lightenClip, [this] { ganarCartaBackgrond.active = false; });
}

void CardReveal::PlayCartaAnimation(const CategoriaCarta& category, const Carta& card, Action end) {
    // Kept until collect has finished. There is one such action, so a second reveal must not start
    // before the first has ended.
    end_ = std::move(end);
    face_->show(card);
    categoryPicture_->picture = category.picture;
    categoryName_->text = category.nombre;
    number_->text = "No. " + std::to_string(card.id + 1);

    // The wait for the first tap begins after both the dealing and the inviting clip, so a tap
    // while the card is still flying in is not taken.
    const Action awaitFlip = [this] { awaitTap([this] { flip(); }); };
    TarvoMono::PlayAnimation(show_, dealClip,
                             [this, awaitFlip] { TarvoMono::PlayAnimation(show_, inviteClip, awaitFlip); });
}

void CardReveal::awaitTap(Action onTap) {
    // The button is on only while a tap is awaited, so taps during a clip do nothing and none can
    // skip a step.
    ganarCartaAnimacion.active = true;
    TarvoMono::SetButtonEventOnce(ganarCartaAnimacion, [this, onTap = std::move(onTap)] {
        // Switched off before the action runs, so that a wait started by the action would not be
        // undone here.
        ganarCartaAnimacion.active = false;
        onTap();
    });
}

void CardReveal::flip() {
    _Sound.PlayOneShot(Sound::CardFlip);
    TarvoMono::PlayAnimation(show_, flipClip, [this] { awaitTap([this] { collect(); }); });
}

void CardReveal::collect() {
    _Sound.SonidoClickBoton();
    TarvoMono::PlayAnimation(show_, collectClip, [this] {
        // The show is hidden before the caller's action, which may therefore start the next reveal
        // straight away without having it switched off again.
        show_.active = false;
        runOnce(end_);
    });
}

} // namespace brinkfall
