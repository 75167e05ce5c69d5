/*
 * Runs the timed presentations of an unlock and of a new rank on the open charm panel. Each covers
 * the list, scrolls to its row, and then sets the row's state changes on a timeline that matches
 * the clips in the row and its cells. An unlock ends by putting the panel away, whereas a rank
 * leaves it open for the player. The jobs hold references to the rows, so the rows must outlive
 * every timeline started here.
 */
#include "game/audio/sound_player.h"
#include "game/charms/charm_row.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/hud/presentations.h"
#include "game/kit/kit.h"
#include "game/machine/machine_script.h"
#include "game/menus/charm_scroll.h"
#include "game/menus/main_menu.h"
#include "game/state/services.h"

namespace brinkfall {
namespace {

constexpr int introductionTextId = 0;
constexpr float curtainSeconds = 0.8f;

// The panel lists its rows in display order, so the id is first turned into a position. A position
// outside the list throws.
CharmRow& rowOf(int id) {
    return *canvas().contentCharmPanel.at(_Charm.rowOf(id));
}

void showCovers(bool on) {
    canvas().tapadorCharmBarra->active = on;
    for (CharmRow* row : canvas().contentCharmPanel)
        row->cover->active = on;
}

/// Covers everything, and holds the list still at the family's row.
CharmRow& focusOn(int id) {
    showCovers(true);
    _CanvasCharm.SetPanelScroll(id);
    canvas().scrollPanelCharms->enabled = false;
    return rowOf(id);
}

// Switching on does not make every button live: a cell without charms keeps its own disabled.
void enableControls(CharmRow& row, bool on) {
    canvas().flechaAtrasPanelCharm->interactable = on;
    for (CharmCell* cell : row.cells)
        cell->enableSale(on);
}

// `next` goes to CloseInfoPanel() instead of being called here, so the presentation goes on by way
// of the closing text.
void explain(int textId, Action next) {
    _CanvasMainmenu.OpenInfoPanel(_Charm.GetCharmTextByID(textId),
                                  [next = std::move(next)] { _CanvasMainmenu.CloseInfoPanel(next); });
}

void rollBothStrips() {
    machine().SetFranja(1, false);
    machine().SetFranja(2, false);
}

/// Breaks the row's lock, which takes about five seconds.
void breakLock(CharmRow& row) {
    // Uncovers this row alone; the others stay dimmed.
    row.cover->active = false;
    row.animation.play(charm_clips::rowUnlock);
    _Sound.PlayOneShot(Sound::CharmUnlock);
    // These times follow the row's clip. Its name plate starts to grow at 3.95, its lock has faded
    // out by 4.1, and it ends at 4.7, just before the cells begin. Change one and the other must
    // change too.
    jobs().timeline({
        {3.95f, [&row] { row.showName(true); }},
        {4.15f, [&row] { row.showLock(false); }},
        {4.75f, [&row] { row.playOnCells(charm_clips::cellUnlock); }},
    });
}

void putPanelAway(CharmRow& row) {
    enableControls(row, true);
    canvas().charmStore->active = false;
    canvas().ApagarDesbloqueoFeatures();
    showCovers(false);
}

// The panel disappears 0.8 s after the curtain starts. This ending resumes the machine itself,
// since it does not go through CloseCharmStore().
void endSingleUnlock(CharmRow& row) {
    TarvoMono::PlayAnimation(*canvas().cortinaLevelUpAnimation, curtainClip);
    jobs().after(curtainSeconds, [&row] {
        machine().ResumeGame();
        putPanelAway(row);
        canvas().HabilitarPoolAnimation();
        if (row.familyId == firstCharmFamily)
            rollBothStrips();
    });
}

void endSecondUnlock(CharmRow& row) {
    const auto behindCurtain = [&row] {
        putPanelAway(row);
        rollBothStrips();
    };
    // putPanelAway() neither resumes the machine nor brings the toasts back; CloseCharmStore(),
    // the second callback, does both.
    _Animation.Cortinas(behindCurtain, [] { canvas().CloseCharmStore(); });
}

void presentSecondUnlock(int id) {
    // Covers every row again, including the one just presented.
    CharmRow& row = focusOn(id);
    breakLock(row);
    jobs().after(6, [&row] { explain(row.familyId, [&row] { endSecondUnlock(row); }); });
}

void MetodoCharmUnlock(CharmRow& row, const std::vector<int>& ids) {
    // Holds its own copy of `ids`, because the caller's vector may be gone when this runs, over
    // six seconds later. At most one further family follows, ids[1].
    const auto goOn = [&row, ids] { ids.size() > 1 ? presentSecondUnlock(ids[1]) : endSingleUnlock(row); };
    // The lock starts to break at 0.3, so the cells start at 5.05, and the last of them, delayed
    // by 0.36, is done at 6.31. The text at 6.4 therefore covers no movement.
    jobs().timeline({
        {0.3f, [&row] { breakLock(row); }},
        {0.85f, [&row] { enableControls(row, false); }},
        {6.4f, [&row, goOn] { explain(row.familyId, goOn); }},
    });
}

// Gives the panel back to the player, still open. The machine stays paused until the panel is
// closed.
void handBack(CharmRow& row) {
    enableControls(row, true);
    showCovers(false);
    Estatica.b_OtherGameActionActived = false;
    canvas().scrollPanelCharms->enabled = true;
}

/// What both rank presentations share: the badge of the rank before gives way to the new one.
void changeBadge(CharmRow& row, int rank, std::string_view clip) {
    // The collection already has the new rank, so the old one is put back for show. For rank 1
    // that is the unranked badge.
    row.showRank(rank - 1);
    row.showLock(false);
    // The clip starts at 0.3 and has shrunk the old badge to nothing 0.55 s later, so the swap at
    // 0.85 is not seen.
    jobs().timeline({
        {0.3f, [&row, clip] { row.animation.play(clip); }},
        {0.3f, [] { _Sound.PlayOneShot(Sound::CharmRankUp); }},
        {0.85f, [&row, rank] { row.showBadge(rank); }},
        {0.85f, [&row] { enableControls(row, false); }},
        {3.35f, [&row] { handBack(row); }},
    });
}

void MetodoCharmFamilyCompletedFirstTime(CharmRow& row) {
    changeBadge(row, 1, charm_clips::rowFirstSet);
    // The badge's clip is over at 1.6. The caption then starts to swell at 1.75 and is near its
    // largest when its text changes at 1.85.
    jobs().timeline({
        {1.75f, [&row] { row.animation.play(charm_clips::rowRankGrows); }},
        {1.85f, [&row] { row.showRank(1); }},
        {1.85f, [&row] { row.playOnCells(charm_clips::cellFirstSet); }},
    });
}

void MetodoCharmFamilyCompletedRankUp(CharmRow& row, int rank) {
    changeBadge(row, rank, charm_clips::rowRankUp);
    // Here the cells lead, and the caption follows a tenth of a second later.
    jobs().timeline({
        {1.75f, [&row] { row.playOnCells(charm_clips::cellRankUp); }},
        {1.85f, [&row] { row.animation.play(charm_clips::rowRankGrows); }},
        {1.95f, [&row, rank] { row.showRank(rank); }},
    });
}

} // namespace

void CanvasCharms::AnimarNivelCharmUnlock(int id, const std::vector<int>& ids) {
    CharmRow& row = focusOn(id);
    // The family is unlocked by now, so the lock that is about to break has to be put up.
    row.showLock(true);
    if (id == firstCharmFamily)
        explain(introductionTextId, [&row, ids] { MetodoCharmUnlock(row, ids); });
    else
        MetodoCharmUnlock(row, ids);
}

void CanvasCharms::AnimarNivelCharmFamiliaCompleta(int id) {
    CharmRow& row = focusOn(id);
    row.cover->active = false;
    // Painting without ids drops the lock look that the panel was opened with.
    PaintCharmPanel();
    // Read now rather than when the set was completed, because sales in between may have lowered
    // it.
    const int rank = _Charm.GetCharmLevelByID(id).level;
    if (rank < 1) // The set was sold while its show waited.
        handBack(row);
    else if (rank == 1)
        MetodoCharmFamilyCompletedFirstTime(row);
    else
        MetodoCharmFamilyCompletedRankUp(row, rank);
}

} // namespace brinkfall
