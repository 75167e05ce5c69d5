#pragma once

#include "game/kit/kit.h"
#include "game/state/kinds.h"

// What the shop and the currency store are made of. Every item is itself its button.
namespace brinkfall {

inline constexpr float packPitch = 410;
inline constexpr float headingHeight = 120;

/// "deals[2]"
std::string indexedName(std::string_view field, size_t index);

/// A page under an awning. Its list stacks the children that are on, in the order in which they were added.
struct Storefront {
    Widget* root;
    Button* back;
    ScrollView* list;
};
Storefront addStorefront(std::string title, std::string backName);
/// Closes the gaps in such a list at once; it also does so by itself in every frame.
void restack(ScrollView& list);
/// Scrolls a child of the list to just under the awning.
void scrollTo(ScrollView& list, const Widget& section);

/// A heading with `height` of room under it.
Widget& addSection(Widget& shelves, std::string title, Picture icon, float height);
Button& addFootButton(Widget& shelves, std::string name, std::string text, Picture icon);
/// Looks like a green button, for an item that is one as a whole.
Label& addPriceTag(Widget& item, Place place, Picture currency = {});

struct PackCell {
    Button* button = nullptr;
    Label* amount = nullptr;
    Label* price = nullptr;
    Picture picture;
};
/// Cell `index` of a section's grid, three to a line.
PackCell addPackCell(Widget& section, size_t index, std::string name, Picture picture,
                     CellLook look = CellLook::Normal);

struct Banner {
    Button* button;
    Image* art;
    Widget* goods; ///< Free room between the title and the price.
    Label* price;
};
Banner addBanner(Widget& shelves, std::string name, std::string title, Hue hue, Picture art,
                 Place priceTag = Place::topRight(-290, 250, 300, 100));
Banner addNoAdsBanner(Widget& shelves, std::string name);

} // namespace brinkfall
