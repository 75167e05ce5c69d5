/*
 * Builds one colour's cell out of a picture, a count, a sell button and a burst of counters, and
 * prepares the clips that others play on it by name. show() sets the resting look from the count
 * and the lock, and the clips move the same widgets for a moment. The count is kept in the cell,
 * so the sell button can be switched without asking the collection again.
 */
#include "game/charms/charm_cell.h"

#include "game/charms/charms.h"
#include "game/kit/kit.h"

#include <fmt/format.h>

namespace brinkfall {
namespace {

constexpr std::array hues{Hue::Blue, Hue::Green, Hue::Pink, Hue::Purple};
constexpr float pictureHeight = 184;
constexpr float buttonHeight = 82;
constexpr float missingAlpha = 0.3f;
/// The four cells of a row move one after another.
constexpr float ripple = 0.12f;

// The shared icon burst, cut down to four pieces that fly slower and spread less.
ParticleStyle saleBurst() {
    ParticleStyle style = iconBurst(art::icons::counter);
    style.burst = 4;
    style.size = 56;
    style.velocity *= 0.6f;
    style.scatter *= 0.4f;
    return style;
}

} // namespace

// The clips come last, because their tracks bind to widgets that the build steps create.
CharmCell::CharmCell(Place place, const Charm& family, CharmColor color) : Widget(place) {
    buildPicture(family.id, color);
    buildSellButton(family, color);
    coins_ = &add<Confetti>(Place::top(0, pictureHeight / 2, 0, 0), saleBurst());
    // The colour with index 2 starts 0.24 s after the first.
    addClips(ripple * float(indexOf(color)));
}

void CharmCell::show(int held, bool locked) {
    // Must be set before enableSale(), which reads it.
    held_ = held;
    tile_->active = countPill_->active = held > 0;
    // A missing charm is faint, and plum as well if the family is locked. One that is held keeps
    // its full colour even under the padlock.
    charm_->color = held > 0 ? white : withAlpha(locked ? palette::plum : white, missingAlpha);
    padlock_->active = locked;
    count_->text = withThousands(held);
    // Every call switches the sale back on for a held charm, so whoever wants it off must say so
    // after show().
    enableSale(true);
}

void CharmCell::enableSale(bool on) {
    sellButton->interactable = on && held_ > 0;
}

void CharmCell::buildPicture(int familyId, CharmColor color) {
    Image& socket = addCell(*this, Place::topStrip(pictureHeight / 2, pictureHeight), CellLook::Empty);
    tile_ = &socket.add<Image>(Place::fill(), skin::tile(hues[indexOf(color)]));
    charm_ = &socket.add<Image>(Place::centre(0, -6, 158, 158), _Charm.GetCharmSprite(familyId, color));
    padlock_ = &socket.add<Image>(Place::centre(0, 0, 72, 72), art::icons::lock, palette::lilac);
    highlight_ = &addGlow(socket, Place::fill(-60), palette::bulb);
    highlight_->alpha = 0;
    if (color == CharmColor::Pink) {
        // The sparkles hang on the tile and vanish with it when no charm is held, while the tag
        // hangs on the socket and stays.
        addSparkles(*tile_, Place::fill(14), 3);
        addTag(socket, Place::topLeft(48, 22, 108, 50), "RARE", Hue::Pink).root.rotation = -8;
    }
    Image& pill = socket.add<Image>(Place::bottomRight(-42, -32, 76, 52), skin::pill(52));
    count_ = &pill.add<Label>(Place::fill(10, 0, 10, 0), "", type::number.sized(36));
    countPill_ = &pill;
}

void CharmCell::buildSellButton(const Charm& family, CharmColor color) {
    const TextStyle style = type::button.sized(36);
    // Named by family id and colour index, such as "sellButton[3][2]".
    sellButton = &add<Button>(Place::bottomStrip(-buttonHeight / 2, buttonHeight),
                              fmt::format("sellButton[{}][{}]", family.id, indexOf(color)));
    sellButton->add<Image>(Place::fill(), skin::button(Hue::Green, buttonHeight));
    sellButton->add<Label>(Place::left(54, -5, 76, 44), "Sell", style);
    sellButton->add<Amount>(Place::right(-50, -5, 76, 42), art::icons::counter, withThousands(family.ctv), style);
}

// The clip is as long as its delay plus 0.9 s, so a cell that starts at 0.36 runs to 1.26 and
// still gets its whole flash. The callers chain their own tracks onto it.
Clip CharmCell::flash(float start) {
    return Clip(start + 0.9f).track(highlight_->alpha, {{start, 0}, {start + 0.2f, 1}, {start + 0.9f, 0}});
}

void CharmCell::addClips(float delay) {
    const float peak = delay + 0.25f;
    const float end = delay + 0.9f;
    // The padlock goes when the charm is at its largest. show() would leave the sell button
    // enabled in mid-presentation, so it is switched off again right after.
    animation.add(charm_clips::cellUnlock,
                  flash(delay)
                      .track(padlock_->scale, {{delay, 1}, {peak, 1.7f, Ease::InBack}, {end, 1}})
                      .track(charm_->scale, {{delay, 1}, {peak, 1.25f}, {end, 1, Ease::OutElastic}})
                      .at(peak, [this] {
                          show(held_, false);
                          enableSale(false);
                      }));
    animation.add(charm_clips::cellFirstSet,
                  flash(delay)
                      .track(charm_->offset.y, {{delay, 0}, {peak, -60, Ease::OutQuad}, {end, 0, Ease::OutBounce}})
                      .track(charm_->scale, {{delay, 1}, {peak, 1.3f}, {end, 1}}));
    // A full turn, so the charm ends as upright as it began.
    animation.add(charm_clips::cellRankUp, flash(delay)
                                               .track(charm_->rotation, {{delay, 0}, {end, 360, Ease::OutBack}})
                                               .track(charm_->scale, {{delay, 1}, {peak, 1.3f}, {end, 1}}));
    animation.add(charm_clips::cellSold, pop(*charm_, 0.7f).at(0.02f, [this] { coins_->particles.play(); }));
}

} // namespace brinkfall
