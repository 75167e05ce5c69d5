/*
 * Builds and plays the scene in which a hammer breaks a piggy bank and the prize rises out of it.
 * One scene serves all kinds: startBreaking dresses it for the kind and plays the hammering clip,
 * and reveal swaps the piggy for the prize and plays the shattering clip.
 * PiggyBankPanel::OpenPremio times those calls, so the clips here must fit its moments. The title
 * ribbons and confetti are built along with the scene and shown by the two Presentations methods.
 */
#include "game/audio/sound_player.h"
#include "game/hud/presentations.h"
#include "game/kit/kit.h"
#include "game/piggy_banks/piggy_bank_panel.h"
#include "game/piggy_banks/piggy_looks.h"
#include "game/piggy_banks/piggy_prizes.h"

namespace brinkfall {
namespace {

constexpr std::string_view hammeringClip = "inicio";
constexpr std::string_view shatteringClip = "fin";
// Both the length of the title's animation and the time it is shown, so that it has sprung out
// again when it is hidden.
constexpr float rewardSeconds = 2;
constexpr float confettiSeconds = 3.3f;

/// Two taps that crack the piggy bank, then a long wind-up for the blow.
Clip hammering(Widget& piggy, Widget& cracks, Widget& hammer) {
    // The clip ends with the hammer coming down at breaksAt, the very moment at which the timeline
    // calls reveal.
    constexpr float blow = CanvasPiggybankController::breaksAt;
    const Vec2 whole{1};
    // Wider by 14% and lower by 16%, which nearly keeps the area: 1.14 * 0.84 is about 0.96.
    const Vec2 squashed{1.14f, 0.84f};
    // Played at 1.2 s and 2 s, when the hammer reaches -80 degrees. The last blow has no knock,
    // since reveal plays the smash.
    const auto knock = [] { _Sound.PlayOneShot(Sound::GiantCounterLand); };
    return Clip(blow)
        .track(piggy.scale, {{0, 0}, {0.5f, 1, Ease::OutBack}})
        .track(piggy.stretch, {{1.2f, whole},
                               {1.26f, squashed},
                               {1.9f, whole, Ease::OutElastic},
                               {2, whole},
                               {2.06f, squashed},
                               {2.7f, whole, Ease::OutElastic}})
        .track(cracks.alpha, {{1.2f, 0}, {1.25f, 0.4f}, {2, 0.4f}, {2.05f, 1}})
        .track(hammer.alpha, {{0.4f, 0}, {0.7f, 1}})
        .track(hammer.rotation, {{0.6f, -20},
                                 {1.05f, 5},
                                 {1.2f, -80, Ease::InCubic},
                                 {1.85f, 5},
                                 {2, -80, Ease::InCubic},
                                 {3.2f, 12},
                                 {blow, -95, Ease::InCubic}})
        .at(1.2f, knock)
        .at(2, knock);
}

} // namespace

void CanvasPiggybankController::buildSmash() {
    Widget& scene = layer(Layer::Panels).add();
    piggyBankObject = &scene;
    scene.active = false;
    // Keeps presses from reaching what lies behind the scene.
    scene.blocksPointer = true;
    addPierBackdrop(scene);
    addGlow(scene, Place::centre(0, 200, 1200, 1200));
    piggy_ = &scene.add<Image>(Place::centre(0, 220, 760, 760), piggyLooks[0].picture);
    // Near its feet, so that a squash presses the piggy down towards the ground instead of
    // shrinking it about its middle.
    piggy_->pivot = {0.5f, 0.9f};
    // A child of the piggy, so the cracks squash with it and vanish when reveal hides it.
    Image& cracks = piggy_->add<Image>(Place::fill(), art::piggies::cracks);
    Image& hammer = scene.add<Image>(Place::centre(340, -110, 440, 440), art::icons::hammer_gold);
    hammer.pivot = {0.2f, 0.9f};
    // Must come before the shattering clip, which animates prize_ and coinHammers.
    buildPrize(scene);

    ParticleStyle shards = iconBurst(art::piggies::shard);
    shards.burst = 30;
    shards.size = 170;
    shards.area = {200, 160, 0};
    shards_ = &scene.add<Confetti>(Place::centre(0, 250, 0, 0), shards);
    Image& flash = scene.add<Image>(Place::fill(), withAlpha(white, 0));

    scene.animation.add(hammeringClip, hammering(*piggy_, cracks, hammer));
    // The hammer line starts to grow at 0.8 s, when the prize has reached full size. As the clip
    // starts at 3.4 s, that is 4.2 s after the press, together with the cheering.
    scene.animation.add(shatteringClip, Clip(1.2f)
                                            .track(flash.color.a, {{0, 0.85f}, {0.35f, 0}})
                                            .track(hammer.alpha, {{0.1f, 1}, {0.35f, 0}})
                                            .track(prize_->scale, {{0, 0.1f}, {0.8f, 1, Ease::OutBack}})
                                            .track(prize_->offset.y, {{0, 380}, {0.9f, 0, Ease::OutCubic}})
                                            .track(coinHammers->scale, {{0.8f, 0}, {1.2f, 1, Ease::OutBack}}));
}

void CanvasPiggybankController::buildPrize(Widget& scene) {
    prize_ = &scene.add(Place::centre(0, -60, 520, 520));
    addRays(*prize_, Place::centre(0, 0, 1200, 1200));
    // The gift only fills the place until reveal sets the real picture.
    prizePicture_ = &prize_->add<Image>(Place::fill(), art::icons::gift);
    playOnShow(*prizePicture_, bob(*prizePicture_));
    addSparkles(*prize_, Place::fill());
    prizeName_ = &prize_->add<Label>(Place::centre(0, 330, 980, 96), "", type::prize.sized(72));
    // The hammers come besides the prize: apart from its name, and named themselves, so as not to read as its amount.
    coinHammers = &prize_->add<Image>(Place::centre(0, 530, 600, 150), skin::pill(150));
    coinHammersPicture = &coinHammers->add<Image>(Place::left(90, -10, 220, 220), art::icons::hammer_gold);
    coinHammersText = &coinHammers->add<Label>(Place::fill(190, 10, 30, 10), "", type::prize.sized(64));
}

void CanvasPiggybankController::buildCheers() {
    // The ribbon's words are set at building, hence one title for each kind, stored by its index.
    for (int kind = 0; kind < piggyKindCount; ++kind) {
        const Fleeting title = addFleeting(*piggyBankObject, Place::centre(0, -560, 960, 240));
        addRibbon(title.body, Place::centre(0, 0, 960, 240), piggyLooks[kind].prize);
        title.root.animation.add("cheer", springInAndOut(title.body, rewardSeconds));
        rewardAnimations[kind] = &title.root;
    }
    // The order is what ConfettiAnimation's index means: 0 is the burst for every piggy, 1 the
    // rain that cheer adds for all but the Standard one.
    confetiPremio = {&addConfettiOnShow(*piggyBankObject, Place::centre(0, 0, 0, 0), confettiBurst()),
                     &addConfettiOnShow(*piggyBankObject, Place::top(0, 0, 0, 0), confettiRain())};
    for (Widget* confetti : confetiPremio)
        confetti->active = false;
}

void CanvasPiggybankController::startBreaking(PiggyKind kind) const {
    const PiggyLook& look = piggyLooks[indexOf(kind)];
    piggy_->picture = look.picture;
    piggy_->active = true;
    // Undoes the last reveal, which left the prize on and the piggy off.
    prize_->active = false;
    shards_->particles.style.colors = {look.glaze};
    PlayAnimation(*piggyBankObject, hammeringClip);
}

void CanvasPiggybankController::reveal(const PiggyPrize& prize) const {
    piggy_->active = false;
    prize_->active = true;
    prizePicture_->picture = prize.picture;
    prizeName_->text = prize.name;
    // A prize without hammers hides the line, so the text set below is not seen with a count of 0.
    coinHammers->active = prize.hammers > 0;
    coinHammersPicture->picture = hammerPicture(prize.hammerColor);
    coinHammersText->text = "+" + counted(prize.hammers, "Hammer", "Hammers");
    shards_->particles.play();
    _Sound.PlayOneShot(Sound::PiggyBankSmash);
    piggyBankObject->animation.play(shatteringClip);
}

// An index outside the array makes at() throw.
void Presentations::PiggyBankRewardAnimation(int kind) const {
    showFor(*_CanvasPiggybank.csc->rewardAnimations.at(kind), rewardSeconds);
}

void Presentations::ConfettiAnimation(int index) const {
    showFor(*_CanvasPiggybank.csc->confetiPremio.at(index), confettiSeconds);
}

} // namespace brinkfall
