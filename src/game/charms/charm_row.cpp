/*
 * Builds a family's row: a column with its rank or its lock, the name, one cell for each colour,
 * and a cover for presentations. The show methods switch between finished states, and the clips
 * animate the way from one to the next without changing rank or lock themselves. The presentations
 * must therefore call the show methods at times that suit the clips. The clips are added at the
 * end, since they bind to widgets built before them.
 */
#include "game/charms/charm_row.h"

#include "art/ranks.h"
#include "game/charms/charm_table.h"
#include "game/kit/kit.h"
#include "game/kit/piece_names.h"
#include "game/state/estatica.h"

#include <fmt/format.h>

namespace brinkfall {
namespace {

constexpr float columnWidth = 260;
constexpr float cellPitch = 190;
constexpr float nameHeight = 72;
constexpr float emblemY = -44;
/// When, in the clips of a new rank, the presentation changes the badge.
constexpr float badgeChanges = 0.55f;

// Badge, rays, medallion, padlock and glow share this centre, so they stay concentric at any size.
Place emblemPlace(float side) {
    return Place::centre(0, emblemY, side, side);
}

// Shared by the rank's caption and the lock's, which take turns in the same spot.
Place captionPlace() {
    return Place::centre(0, 128, 212, 68);
}

Place namePlace() {
    return Place::topLeft(columnWidth + 210, 58, 420, nameHeight);
}

} // namespace

CharmRow::CharmRow(Place place, const Charm& family) : Widget(place), familyId(family.id) {
    frame_ = &addCell(*this, Place::fill());
    buildName(family);
    const Vec2 cell = CharmCell::usualSize;
    for (int color = 0; color < charmColorCount; ++color) {
        // Centres at 349, 539, 729 and 919. Cells are 178 wide on a pitch of 190, which leaves
        // gaps of 12.
        const float x = columnWidth + cell.x / 2 + cellPitch * float(color);
        cells[color] =
            &add<CharmCell>(Place::bottomLeft(x, -26 - cell.y / 2, cell.x, cell.y), family, CharmColor(color));
    }

    Widget& column = add(Place::left(columnWidth / 2 + 4, 0, columnWidth, size.y));
    glow_ = &addGlow(column, emblemPlace(520), palette::bulb);
    glow_->alpha = 0;
    buildRank(column);
    // Levels are counted from zero inside and from one on screen: an unlockedLevel of 4 reads
    // "LEVEL 5".
    buildLock(column, family.unlockedLevel + 1);
    sparks_ = &column.add<Confetti>(emblemPlace(0), sparkleBurst());

    cover = &addCover(*this);
    cover->add<Image>(Place::fill(), skin::cell(), withAlpha(palette::night, 0.78f));
    addUnlockClip();
    addRankClips();
}

// Rank 0 has the plain frame and plate; any rank above it gets the highlighted ones.
void CharmRow::showRank(int rank) {
    const bool ranked = rank > 0;
    showBadge(rank);
    rankText_->text = fmt::format("RANK {}", rank);
    frame_->setSlices(skin::cell(ranked ? CellLook::Highlighted : CellLook::Normal));
    namePlate->setSlices(ranked ? skin::capsule(Hue::Coral, nameHeight) : skin::plate(nameHeight));
    name_->style = ranked ? type::button.sized(type::onPlate.size) : type::onPlate.colored(rgb(0x000000));
}

// Apart from showRank() so that a presentation can change the badge about a second before the
// caption and the frame.
void CharmRow::showBadge(int rank) {
    badge_->picture = rank > 0 ? Estatica.GetRankIcon(rank) : art::ranks::unranked;
    rays_->active = rank > 0;
}

// Lock and rank exclude each other. The name goes along, so a locked row shows the riddle.
void CharmRow::showLock(bool locked) {
    lock_->active = locked;
    rank_->active = powerTag_->active = !locked;
    showName(!locked);
}

// Callable alone, since the unlock reveals the name 0.2 s before the lock is taken away.
void CharmRow::showName(bool shown) {
    namePlate->active = shown;
    riddle_->active = !shown;
}

void CharmRow::playOnCells(std::string_view clip) {
    for (CharmCell* cell : cells)
        cell->animation.play(clip);
}

void CharmRow::buildRank(Widget& column) {
    rank_ = &column.add();
    // Plays whenever the rank is switched on, so it also springs in when a lock has just been
    // broken.
    playOnShow(*rank_, springIn(*rank_));
    rays_ = &addRays(*rank_, emblemPlace(280));
    // Badge and caption start empty; showRank() has to run before the row is seen.
    badge_ = &rank_->add<Image>(emblemPlace(236), Picture{});
    const Captioned pill = addPill(*rank_, captionPlace(), "");
    rankPill_ = &pill.root;
    rankText_ = &pill.label;
}

void CharmRow::buildLock(Widget& column, int level) {
    // Medallion, padlock and caption hang on one widget, so a single switch or fade takes them
    // all.
    lock_ = &column.add();
    lock_->add<Image>(emblemPlace(208), art::kit::medallion);
    padlock_ = &lock_->add<Image>(emblemPlace(128), art::icons::lock);
    addPill(*lock_, captionPlace(), fmt::format("LEVEL {}", level));
}

void CharmRow::buildName(const Charm& family) {
    // The same spot as the name plate, but 24 narrower, 16 lower in height and moved by 3: 396 by
    // 56 instead of 420 by 72.
    Place riddle = namePlace();
    riddle.size -= Vec2(24, 16);
    riddle.position.y -= 3;
    riddle_ = &addPill(*this, riddle, "? ? ?").root;

    namePlate = &add<Image>(namePlace(), skin::plate(nameHeight));
    name_ = &namePlate->add<Label>(Place::fill(24, 0, 24, 8), std::string(charmSetName(family.id)), type::onPlate);
    // The table's name is the power's, so it is the set's tag rather than its title.
    powerTag_ = &addTag(*this, Place::topRight(-140, 58, 236, 56), std::string(family.name), Hue::Teal).root;
    // On one line, which a long description fills at a smaller size, rather than leave a word on a line of its own.
    add<Label>(Place::topLeft(columnWidth + 376, 130, 748, 52), std::string(family.desc), type::label.sized(38),
               Align::Left);
}

void CharmRow::addUnlockClip() {
    constexpr float bursts = 3.7f;
    constexpr float gone = 4.1f;
    constexpr float seconds = 4.7f;
    // Swings wider and faster as the burst nears. At 1.85 s the strain is 0.5, so the swing
    // reaches 9 at a rate of 17; from 3.7 on the padlock hangs straight.
    const auto rattle = [this](float time) {
        const float strain = time < bursts ? time / bursts : 0;
        padlock_->rotation = 18 * strain * std::sin(time * (10 + 14 * strain));
    };
    // The last steps put the padlock's size and the lock's alpha back to 1, ready for another run.
    // The lock must be switched off before 4.7, or it would reappear; the presentation does so at
    // 4.15.
    animation.add(
        charm_clips::rowUnlock,
        Clip(seconds)
            .drive(rattle)
            .track(padlock_->scale,
                   {{0, 1}, {bursts, 1.6f, Ease::InQuad}, {gone, 3, Ease::OutCubic}, {seconds, 1, Ease::Step}})
            .track(lock_->alpha, {{bursts, 1}, {gone, 0}, {seconds, 1, Ease::Step}})
            .track(glow_->alpha, {{0, 0}, {bursts, 1, Ease::InQuad}, {seconds, 0}})
            .track(namePlate->scale, {{3.95f, 0.3f}, {4.35f, 1, Ease::OutBack}})
            .at(bursts, [this] { sparks_->particles.play(); }));
}

void CharmRow::addRankClips() {
    constexpr float seconds = 1.3f;
    // The part both rank clips share: glow and sparks peak together at the moment the badge is
    // changed. It returns a fresh clip each time, to which each adds its own badge movement.
    const auto reveal = [this] {
        return Clip(seconds).track(glow_->alpha, {{0, 0}, {badgeChanges, 1}, {seconds, 0}}).at(badgeChanges, [this] {
            sparks_->particles.play();
        });
    };
    // The badge shrinks to nothing at 0.55, which hides the change of picture, then springs past
    // its size and settles.
    animation.add(charm_clips::rowFirstSet, reveal().track(badge_->scale, {{0, 1},
                                                                           {badgeChanges, 0, Ease::InBack},
                                                                           {0.85f, 1.45f, Ease::OutCubic},
                                                                           {seconds, 1, Ease::OutBounce}}));
    // Here the badge narrows to an edge instead, like a turning coin, and the picture is changed
    // while its width is zero.
    animation.add(charm_clips::rowRankUp,
                  reveal()
                      .track(badge_->stretch.x, {{0, 1}, {badgeChanges, 0, Ease::InCubic}, {0.9f, 1, Ease::OutBack}})
                      .track(badge_->scale, {{0, 1}, {0.75f, 1.4f}, {seconds, 1, Ease::OutBounce}}));
    // A clip of its own, so that each presentation can start the caption when it needs to, after
    // the badge has settled.
    animation.add(charm_clips::rowRankGrows,
                  Clip(0.9f).track(rankPill_->scale, {{0, 1}, {0.12f, 1.35f}, {0.9f, 1, Ease::OutElastic}}));
}

} // namespace brinkfall
