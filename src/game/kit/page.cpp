/*
 * Builds a switched-off page whose backdrop and header stand still while the content rises 90 and
 * fades in at each showing.
 */
#include "game/kit/page.h"

#include "art/kit.h"
#include "engine/ui/canvas.h"
#include "game/kit/buttons.h"
#include "game/kit/clips.h"

namespace brinkfall {

Page addPage(Widget& parent, std::string title, std::string backName) {
    Widget& root = parent.add();
    root.active = false;
    root.blocksPointer = true;
    Image& backdrop = root.add<Image>(Place::fill(), art::kit::page);
    Widget& content = root.add(Place::column(Canvas::designSize.x, Page::headerHeight, 0));

    Widget& header = root.add(Place::topStrip(Page::headerHeight / 2, Page::headerHeight));
    header.blocksPointer = true;
    // Hangs 14 below the header, over the top of the content, which was added earlier and so lies
    // behind.
    header.add<Image>(Place::fill(0, 0, 0, -14), art::kit::header);
    Button& back = addBackButton(header, Place::topLeft(72, 68, 104, 104), std::move(backName));
    // The margins clear both neighbours: the back button ends at 124, and the banks start 523 from
    // the right edge.
    Label& label = header.add<Label>(Place::fill(142, 28, 530, 48), std::move(title), type::title, Align::Left);
    const BankPair banks = addBankPair(header, Place::topRight(-268, 68, 510, BankPair::size.y));

    playOnShow(root, Clip(0.35f)
                         .track(content.offset.y, {{0, 90}, {0.35f, 0, Ease::OutCubic}})
                         .track(content.alpha, {{0, 0}, {0.2f, 1}}));
    return {root, backdrop, content, header, back, label, banks};
}

} // namespace brinkfall
