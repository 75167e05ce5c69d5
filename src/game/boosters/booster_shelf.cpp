/*
 * Builds the page of eight cards that the bank and the store share, and sets the state of their
 * locks. Each card stacks an open face, a lock plate, a dimming cover and an arrow; a callback on
 * the card hides the face while a full plate covers it. The owner calls paintPlain for the
 * ordinary state, then adds locks, covers or darkness for a presentation. An unlock clip changes
 * only the look: the lock keeps blocking taps until setLock opens it.
 */
#include "game/boosters/booster_shelf.h"

#include "engine/ui/canvas.h"
#include "game/boosters/booster_inventory.h"
#include "game/kit/kit.h"
#include "game/kit/piece_names.h"
#include "game/kit/piece_pictures.h"
#include "game/menus/main_menu.h"
#include "game/state/estatica.h"

namespace brinkfall {
namespace {

constexpr int columns = 2;
constexpr int rows = 4;
constexpr Vec2 buttonCentre{-142, -86}; ///< From a card's bottom right.

struct CardLook {
    const char* blurb;
    Hue hue;
};

// Read by indexOf(kind), so the rows must follow the order of BoosterKind, with UnlockAll last.
constexpr std::array<CardLook, boosterKindCount + 1> looks{{
    {"A giant that shakes the table", Hue::Purple},
    {"Nothing drops off the sides", Hue::Blue},
    {"Pours a shower of Counters", Hue::Teal},
    {"Drops a Rare Pink Charm", Hue::Pink},
    {"Bounces items back into play", Hue::Teal},
    {"Pushes with long strokes", Hue::Purple},
    {"Long strokes between walls", Hue::Blue},
    {"Every Booster, right now", Hue::Coral},
}};

struct LockParts {
    Widget& plate;
    Widget& padlock;
    Image& icon;
    Image& flash;
    Confetti& sparks;
};

/// The padlock rattles harder and harder until it bursts, and the plate clears.
Clip unlocking(const LockParts& lock, float burst, float length) {
    // The captures bind to the widgets themselves, not to the LockParts passed in, which is gone
    // when the clip plays.
    return Clip(length)
        .drive([&icon = lock.icon, burst](float time) {
            // With a burst at 1.1, time 0.55 gives strain 0.5: a swing of up to 9 and a scale of
            // 1.275. After the burst, strain stays at 1 while the padlock fades.
            const float strain = std::min(time / burst, 1.f);
            icon.rotation = 18 * strain * std::sin(time * 26);
            icon.scale = 1 + 0.55f * strain;
        })
        .track(lock.padlock.scale, {{burst, 1}, {burst + 0.3f, 1.7f, Ease::OutQuad}})
        .track(lock.padlock.alpha, {{burst, 1}, {burst + 0.3f, 0}})
        .track(lock.plate.alpha, {{burst, 1}, {burst + 0.5f, 0}})
        .track(lock.flash.alpha, {{burst - 0.3f, 0}, {burst, 1}, {length, 0, Ease::OutQuad}})
        .at(burst, [&sparks = lock.sparks] { sparks.particles.play(); });
}

struct Lock {
    Widget& root;
    Widget& padlock;
    Image& plate;
};

Lock addLock(Widget& card, BoosterKind kind) {
    Widget& lock = addCover(card);
    Image& plate = lock.add<Image>(Place::fill(), skin::cell(), rgb(0x8A82B4));
    // The padlock's parts hang on one widget, so Blank can hide them and leave the plate, and the
    // clip can fade them together.
    Widget& padlock = lock.add();
    padlock.add<Label>(Place::top(0, 54, 440, 60), std::string(boosterName(kind)),
                       type::button.sized(48).colored(palette::lilac));
    Image& ghost =
        padlock.add<Image>(Place::centre(-122, 28, 200, 200), boosterPicture(kind), withAlpha(palette::lilac, 0.6f));
    ghost.greyed = true;
    Image& icon = padlock.add<Image>(Place::centre(108, -8, 130, 130), art::icons::lock);
    if (kind != BoosterKind::UnlockAll)
        addPill(padlock, Place::centre(108, 102, 210, 66),
                "Level " + std::to_string(BoosterUnlocks::unlockLevelBooster[indexOf(kind)]));
    Image& flash = lock.add<Image>(Place::fill(-180), art::kit::glow, palette::bulb);
    flash.additive = true;
    ParticleStyle stars = iconBurst(art::icons::star);
    stars.lifetime = 1;
    const LockParts parts{plate, padlock, icon, flash, lock.add<Confetti>(Place::centre(60, 0, 0, 0), stars)};
    lock.animation.add(shortUnlockClip, unlocking(parts, 1.1f, shortUnlockSeconds));
    // The long clip bursts at 2.4 of 4 seconds, the short one at 1.1 of 2.2; both drive the same
    // widgets.
    lock.animation.add(unlockClip, unlocking(parts, 2.4f, 4));
    return {lock, padlock, plate};
}

BoosterSlot addSlot(Widget& parent, BoosterKind kind, std::string buttonName) {
    const CardLook& look = looks[indexOf(kind)];
    Widget& card = parent.add(BoosterShelf::placeOf(kind));
    card.add<Image>(Place::fill(), skin::tile(look.hue));
    card.add<Image>(Place::fill(12, 12, 12, 22), skin::cell(CellLook::Empty), withAlpha(white, 0.3f));
    // What an open card shows, all under the lock's plate when it is shut.
    Widget& face = card.add(Place::fill());
    Widget& light = face.add(Place::fill(14, 14, 14, 24));
    light.masksChildren = true;
    addRays(light, Place::centre(-128, 26, 520, 520), withAlpha(palette::bulb, 0.4f));

    Label& title = face.add<Label>(Place::top(0, 54, 440, 60), std::string(boosterName(kind)), type::button.sized(48));
    Image& picture = face.add<Image>(Place::centre(-128, 22, 210, 210), boosterPicture(kind));
    playOnShow(picture, bob(picture, 8, 2 + 0.13f * float(indexOf(kind))));
    Label& blurb = face.add<Label>(Place::centre(108, -32, 232, 90), look.blurb, type::label.sized(30));
    const TextButton action =
        addTextButton(face, Place::bottomRight(buttonCentre.x, buttonCentre.y, 232, 108), std::move(buttonName), "");

    const Lock lock = addLock(card, kind);
    Widget& cover = addCover(card);
    cover.add<Image>(Place::fill(), skin::cell(CellLook::Empty), withAlpha(palette::lilac, 0.82f));
    Widget& arrow = addTutorialArrow(card, Place::bottomRight(buttonCentre.x, buttonCentre.y - 36, 0, 0));
    arrow.scale = 0.8f;
    // The card fades in as a whole, and a face under a shut lock would show through the plate.
    card.onFrame = [&face, &blurb, &arrow, &shut = lock.root, &plate = lock.plate](float) {
        // The face comes back as soon as the plate starts to fade, so the clip uncovers it while
        // the lock is still active.
        face.active = !shut.active || plate.alpha < 1;
        blurb.active = !arrow.active;
    };

    // Staggers the cards: the first starts at 0 and the eighth at 0.245, settling at 0.545.
    const float delay = 0.035f * float(indexOf(kind));
    playOnShow(card, Clip(delay + 0.3f)
                         .track(card.scale, {{delay, 0.8f}, {delay + 0.3f, 1, Ease::OutBack}})
                         .track(card.alpha, {{delay, 0}, {delay + 0.12f, 1}}));
    return {card, picture, title, blurb, action, lock.root, lock.padlock, cover, arrow};
}

} // namespace

void BoosterSlot::setLock(BoosterLock state) const {
    lock.active = state != BoosterLock::Open;
    padlock.active = state == BoosterLock::Shut;
    // The clip's first moment is the lock at rest.
    lock.animation.play();
    // Without the rewind, a lock that has burst before would return with a clear plate and an
    // unseen padlock.
    lock.animation.stop();
}

BoosterShelf::BoosterShelf(std::string title, std::string backName, const ButtonNames& buttonNames)
    : page(addPage(layer(Layer::Panels), std::move(title), std::move(backName))),
      darkness(page.root.add<Image>(Place::fill(), palette::night)) {
    // Added after the darkness, so the cards stay bright above it.
    Widget& cards = page.root.add(Place::column(Canvas::designSize.x, Page::headerHeight, 0));
    // Pushed in the order of BoosterKind, since operator[] finds a slot by index.
    for (int i = 0; i <= boosterKindCount; ++i)
        slots_.push_back(addSlot(cards, BoosterKind(i), buttonNames[i]));
}

Place BoosterShelf::placeOf(BoosterKind kind) {
    constexpr float columnWidth = 516;
    constexpr float gap = 16;
    constexpr float rooms = headRoom + footRoom;
    // Cascade, index 2, falls in column 0 and row 1: x is -258, top 0.25 and middle 0.375.
    const float x = (float(indexOf(kind) % columns) - 0.5f) * columnWidth;
    const float top = float(indexOf(kind) / columns) / rows;
    const float middle = top + 0.5f / rows;
    // The anchors split the full height in four and the offsets take the rooms out: for Cascade, y
    // is 116 - 280 * 0.375 = 11, and the height is a quarter of the parent's less 86.
    return {.anchorMin = {0.5f, top},
            .anchorMax = {0.5f, top + 1.f / rows},
            .position = {x, headRoom - rooms * middle},
            .size = {columnWidth - gap, -rooms / rows - gap}};
}

void BoosterShelf::paintPlain() {
    darkness.active = false;
    for (const InventarioBooster& booster : _Booster.inventario) {
        const BoosterSlot& slot = (*this)[booster.index];
        slot.setLock(booster.isAvailable() ? BoosterLock::Open : BoosterLock::Shut);
        slot.cover.active = false;
        slot.arrow.active = false;
    }
}

void BoosterShelf::setInteractable(bool on) {
    for (const BoosterSlot& slot : slots_)
        slot.action.button.interactable = on;
}

void introduceBoosters(Action done) {
    // Built from the last step back, each holding a copy of the next, because the taps come after
    // this function has returned.
    const auto close = [done = std::move(done)] { _CanvasMainmenu.CloseInfoPanel(done); };
    const auto turnPage = [close] { _CanvasMainmenu.UpdateInfoPanel(Estatica.booster_textos_ayuda[1], close); };
    _CanvasMainmenu.OpenInfoPanel(Estatica.booster_textos_ayuda[0], turnPage);
}

} // namespace brinkfall
