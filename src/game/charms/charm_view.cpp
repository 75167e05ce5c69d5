/*
 * Builds the charm panel and the pop-up for a completed set, and keeps pointers to the parts that
 * change later. The panel is a scrolling list with one row per family in panel order, whose sell
 * buttons lead to VenderCharm. The pop-up is built with empty pictures and an empty message, which
 * have to be filled in before it is shown.
 */
#include "game/audio/sound_player.h"
#include "game/charms/charm_panel.h"
#include "game/charms/charm_row.h"
#include "game/charms/charms.h"
#include "game/hud/canvas_controller.h"
#include "game/kit/kit.h"

namespace brinkfall {
namespace {

constexpr float listTop = 104;
// The distance from one row's top to the next: 460 of row and 22 of gap.
constexpr float rowPitch = CharmRow::usualSize.y + 22;

/// The four charms of a set hang in an arc, and swing.
Image& addHangingCharm(Widget& parent, int color) {
    // Runs from -1.5 to 1.5, which puts the charms at x -294, -98, 98 and 294. Squaring it makes
    // the arc: the outer two sit at y -41 and the inner two at 31.
    const float fromMiddle = float(color) - 1.5f;
    // Staggers the entrance: the first charm pops in after 0.2 seconds and the last after 0.56.
    const float delay = 0.2f + 0.12f * float(color);
    Widget& hook = parent.add(Place::centre(fromMiddle * 196, 40 - 36 * fromMiddle * fromMiddle, 216, 216));
    // The hook carries the scaling and the image inside it the sway, so the two clips never drive
    // the same widget.
    playOnShow(hook, Clip(delay + 0.4f).track(hook.scale, {{delay, 0}, {delay + 0.4f, 1, Ease::OutBack}}));
    Image& charm = hook.add<Image>(Place::fill(), Picture{});
    // Turning about a point near the top edge makes the charm swing as if hung there.
    charm.pivot = {0.5f, 0.1f};
    playOnShow(charm, sway(charm, 6, 1.7f + 0.15f * float(color)));
    return charm;
}

} // namespace

void CanvasCharms::buildCharmPanel() {
    const Page page = addPage(layer(Layer::Panels), "Charms", "flechaAtrasPanelCharm");
    charmStore = &page.root;
    flechaAtrasPanelCharm = &page.back;
    TarvoMono::SetButtonEvent(page.back, [this] {
        _Sound.SonidoClickBoton();
        CloseCharmStore();
    });
    tapadorCharmBarra = &addShade(page.header, 0.6f);
    tapadorCharmBarra->active = false;

    // The thirteen rows and the space above them come to 104 + 13 * 482 = 6370.
    const float length = listTop + rowPitch * float(_Charm.ordenCharmsPanel.size());
    scrollPanelCharms = &page.content.add<ScrollView>(Place::fill(), Axis::Vertical, length);
    Widget& list = scrollPanelCharms->content;
    addPill(list, Place::top(0, 58, 720, 60), "Gather full sets to win extra powers!", art::icons::star);
    for (const int id : _Charm.ordenCharmsPanel) {
        const Vec2 size = CharmRow::usualSize;
        // The number of rows built so far serves as the row number, so `contentCharmPanel` must
        // start empty and grow at the end of each pass. The centres fall at 334, 816 and so on,
        // and a result of rowOf is also an index into it.
        const float y = listTop + size.y / 2 + rowPitch * float(contentCharmPanel.size());
        CharmRow& row = list.add<CharmRow>(Place::top(0, y, size.x, size.y), _Charm.GetCharmByID(id));
        // The handlers take `id` and `color` by value because they run long after the loop has
        // ended.
        for (int color = 0; color < charmColorCount; ++color)
            TarvoMono::SetButtonEvent(*row.cells[color]->sellButton, [this, id, color] {
                canvas().SonidoClickBotonVenta();
                VenderCharm(id, CharmColor(color));
            });
        contentCharmPanel.push_back(&row);
    }
    buildFamilyCompletePopUp();
}

void CanvasCharms::buildFamilyCompletePopUp() {
    const Dialog dialog = addDialog(layer(Layer::Dialogs), {.title = "SET COMPLETE!", .size = {920, 960}});
    panelFamilyCompleteCharm = &dialog.root;

    Widget& showcase = dialog.content.add(Place::top(0, 220, 0, 0));
    addGlow(showcase, Place::centre(0, 0, 820, 480));
    addRays(showcase, Place::centre(0, 0, 520, 520));
    for (int color = 0; color < charmColorCount; ++color)
        panelFamilyCompleteCuadros[color] = &addHangingCharm(showcase, color);
    addSparkles(showcase, Place::centre(0, 0, 760, 340), 7);

    panelFamilyCompleteTexto = &dialog.content.add<Label>(Place::bottomStrip(-270, 190), "", type::message);
    panelFamilyCompleteBoton =
        &addTextButton(dialog.content, Place::bottom(0, -76, 520, 136), "panelFamilyCompleteBoton", "Rank up!").button;
    addConfettiOnShow(dialog.root, Place::centre(0, -200, 0, 0), confettiBurst());
}

} // namespace brinkfall
