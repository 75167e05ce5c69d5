/*
 * Builds the parts that shop pages are put together from: the page with its awning and scrolling
 * list, sections, pack cells, banners and price tags. Each builder hands back the widgets that its
 * caller has to wire or write to, as prices and amounts start empty. The list is stacked again
 * each frame, so shelves need no vertical position of their own, and scrollTo relies on the
 * positions that the last stacking gave them.
 */
#include "game/shop/shop_cells.h"

#include "art/shop.h"
#include "game/shop/sandbox_sheet.h"

namespace brinkfall {
namespace {

constexpr float awningHeight = 124;
/// Under the awning, for the sandbox's note.
constexpr float noteRoom = 104;
constexpr float gap = 22;
constexpr float footMargin = 40;

Picture bannerPicture(Hue hue) {
    switch (hue) {
    case Hue::Coral: return art::shop::banner_coral;
    case Hue::Teal: return art::shop::banner_teal;
    case Hue::Blue: return art::shop::banner_blue;
    case Hue::Pink: return art::shop::banner_pink;
    // A hue without a banner of its own, such as Green, gets the purple one.
    default: return art::shop::banner_purple;
    }
}

} // namespace

// For example, "productosCurrencyStore" and 6 give "productosCurrencyStore[6]".
std::string indexedName(std::string_view field, size_t index) {
    return std::string(field) + '[' + std::to_string(index) + ']';
}

Storefront addStorefront(std::string title, std::string backName) {
    const Page page = addPage(layer(Layer::Shop), std::move(title), std::move(backName));
    ScrollView& list = page.content.add<ScrollView>(Place::fill(), Axis::Vertical, 0);
    // An empty strip of 124 + 104 = 228 keeps the first shelf clear of the awning and the note,
    // which lie over the top of the list.
    list.content.add(Place::topStrip(0, awningHeight + noteRoom));

    // It blocks the pointer so that a tap on it does not reach a cell that has scrolled beneath.
    addAwning(page.root, Place::topStrip(Page::headerHeight + awningHeight / 2, awningHeight)).blocksPointer = true;
    // The note hangs clear of the awning's scallops, always in sight, and the list passes under it.
    addSandboxNote(page.root, Place::top(0, Page::headerHeight + awningHeight + noteRoom / 2, 580, 60));
    list.onFrame = [&list](float) { restack(list); };
    // The awning was added later and would otherwise cover the header.
    page.header.bringToFront();
    return {&page.root, &page.back, &list};
}

void restack(ScrollView& list) {
    list.setContentLength(TarvoMono::ResetLayout(list.content, gap) + footMargin);
}

void scrollTo(ScrollView& list, const Widget& section) {
    // The position is the section's centre, so half its height gives the top edge. With a centre
    // of 1000, a height of 400 and a range of 1352, the top is 800 and the progress (800 - 124) /
    // 1352 = 0.5, which leaves the section just under the awning. The lower bound of 1 avoids a
    // division by zero when the whole list fits.
    const float top = section.position.y - section.size.y / 2;
    list.setProgress((top - awningHeight) / std::max(list.range(), 1.f));
}

Widget& addSection(Widget& shelves, std::string title, Picture icon, float height) {
    // The gap is taken off because stacking adds it again below the section.
    Widget& section = shelves.add(Place::topStrip(0, headingHeight + height - gap));
    addHeading(section, Place::top(0, headingHeight / 2 - 10, 1000, 80), std::move(title), icon);
    return section;
}

Button& addFootButton(Widget& shelves, std::string name, std::string text, Picture icon) {
    return addTextButton(shelves, Place::top(0, 0, 720, 128), std::move(name), std::move(text), Hue::Purple, icon)
        .button;
}

Label& addPriceTag(Widget& item, Place place, Picture currency) {
    const float height = place.size.y;
    Image& face = item.add<Image>(place, skin::button(Hue::Green, height));
    // The insets grow with the tag: a height of 94 gives about 11 above and 24 below, which seats
    // the text higher than the middle.
    const Place top = Place::fill(16, height * 0.12f, 16, height * 0.26f);
    return face.add<Amount>(top, currency, "", type::button.sized(height * 0.48f)).label;
}

PackCell addPackCell(Widget& section, size_t index, std::string name, Picture picture, CellLook look) {
    constexpr float height = packPitch - 26;
    // The columns stand at -340, 0 and 340, and every third index starts a new row: index 4 is the
    // middle cell of the second row. The 26 taken off the height is the space between rows.
    const float x = 340 * (float(index % 3) - 1);
    const float y = headingHeight + packPitch * float(index / 3) + height / 2;
    Button& button = section.add<Button>(Place::top(x, y, 322, height), std::move(name));
    addCell(button, Place::fill(), look);
    button.add<Image>(Place::top(0, 140, 310, 270), art::kit::rays, withAlpha(palette::bulb, 0.22f));
    Image& pile = button.add<Image>(Place::top(0, 140, 250, 250), picture);
    if (look == CellLook::Highlighted)
        addSparkles(pile, Place::fill(10, 45, 10, 45), 4);
    Label& amount = button.add<Label>(Place::top(0, 240, 290, 66), "", type::number);
    return {&button, &amount, &addPriceTag(button, Place::bottom(0, -68, 276, 94)), picture};
}

Banner addBanner(Widget& shelves, std::string name, std::string title, Hue hue, Picture art, Place priceTag) {
    Button& button = shelves.add<Button>(Place::top(0, 0, 1004, 340), std::move(name));
    button.add<Image>(Place::fill(), bannerPicture(hue));
    // At 380 the picture is taller than the banner's 340 and sticks out above and below.
    Image& picture = button.add<Image>(Place::left(240, -4, 380, 380), art);
    addSparkles(button, Place::left(240, -4, 360, 250), 4);
    button.add<Label>(Place::topRight(-290, 66, 500, 72), std::move(title), type::title.sized(62));
    Widget& goods = button.add(Place::topRight(-290, 148, 500, 80));
    return {&button, &picture, &goods, &addPriceTag(button, priceTag)};
}

Banner addNoAdsBanner(Widget& shelves, std::string name) {
    const Banner banner = addBanner(shelves, std::move(name), "No Ads", Hue::Blue, art::icons::no_ads);
    // The icon is made smaller than the usual banner art, and words take the place of the amounts.
    banner.art->size = Vec2(250);
    playOnShow(*banner.art, sway(*banner.art));
    banner.goods->add<Label>(Place::fill(), "No banners, no breaks, for good", type::label.sized(34));
    return banner;
}

} // namespace brinkfall
