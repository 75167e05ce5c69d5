#include "engine/ui/image.h"

#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

namespace brinkfall {

Image::Image(Place place, const NineSlice& slices, Color tint) : Widget(place), color(tint) {
    setSlices(slices);
}

void Image::setSlices(const NineSlice& slices) {
    picture = slices.picture;
    border_ = slices.border * slices.scale;
    uvBorder_ = slices.border / slices.pictureSize;
    inside_ = slices.inside * slices.scale;
}

void Image::draw(Painter& painter, Vec2 extent) const {
    const float share = std::min(fillAmount, 1.f);
    Rect area = Rect::around({0, 0}, extent);
    const bool solid = color.a == 1 && share == 1 && !additive;
    if (!(share > 0) || color.a <= 0 || !painter.begin({picture, tiles}, area, solid))
        return;
    if (fillDirection == FillDirection::Clockwise && share < 1)
        return drawSector(painter, extent);

    Rect part = uv;
    if (fillDirection == FillDirection::Upward) {
        area.min.y = area.max.y - extent.y * share;
        part.min.y = uv.max.y - uv.size().y * share;
    } else {
        area.max.x = area.min.x + extent.x * share;
        part.max.x = uv.min.x + uv.size().x * share;
    }
    if (border_ == Vec2(0))
        painter.rectangle(area, part, color, additive);
    else
        drawSlices(painter, area);
}

void Image::drawSlices(Painter& painter, Rect area) const {
    const Vec2 room = area.size() / 2.f;
    const float shrink = border_.y > room.y ? room.y / border_.y : 1;
    const Vec2 border = glm::min(border_ * shrink, room);
    const Vec2 cuts[] = {area.min, area.min + border, area.max - border, area.max};
    // A middle squeezed below the borders' scale shows only its own middle: the whole of it would be sampled from a
    // mipmap so small that the frame's edge bleeds into its transparent surround.
    const Vec2 pixelsPerUv = glm::max(border / glm::max(uvBorder_, Vec2(1e-6f)), Vec2(1e-6f));
    const Vec2 middle = glm::min(1.f - 2.f * uvBorder_, (cuts[2] - cuts[1]) / pixelsPerUv);
    const Vec2 uvCuts[] = {Vec2(0), 0.5f - middle / 2.f, 0.5f + middle / 2.f, Vec2(1)};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            painter.rectangle({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}},
                              {{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}}, color, additive);
}

// An eighth of a turn at a time from twelve o'clock, so that every triangle ends on one edge of the picture.
void Image::drawSector(Painter& painter, Vec2 extent) const {
    const auto corner = [&](Vec2 point) {
        return Painter::Corner{point * extent, uv.centre() + point * uv.size(), color};
    };
    const auto onEdge = [&](float turns) {
        const Vec2 direction{std::sin(turns * 2 * pi), -std::cos(turns * 2 * pi)};
        return corner(direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    const Painter::Corner middle = corner({0, 0});
    for (int eighth = 0; float(eighth) / 8 < fillAmount; ++eighth)
        painter.quad({middle, onEdge(float(eighth) / 8), onEdge(std::min(float(eighth + 1) / 8, fillAmount)), middle},
                     additive);
}

Vec2 Image::pictureExtent(Vec2 extent) const {
    // A frame's borders keep their scale, and a part of the picture is the whole of it magnified.
    if (border_ != Vec2(0))
        return glm::max(extent, border_ / glm::max(uvBorder_, Vec2(1e-6f)));
    return extent / glm::max(glm::abs(uv.size()), Vec2(1e-6f));
}

namespace {

void listPictures(const Widget& widget, std::vector<PictureUse>& pictures) {
    if (const auto* image = dynamic_cast<const Image*>(&widget); image && image->picture) {
        const Vec2 drawn = image->pictureExtent(image->extent());
        auto use = std::ranges::find(pictures, image->picture, &PictureUse::picture);
        if (use == pictures.end())
            use = pictures.insert(use, {image->picture});
        use->width = std::max(use->width, drawn.x);
        use->height = std::max(use->height, drawn.y);
    }
    for (const auto& child : widget.children())
        listPictures(*child, pictures);
}

} // namespace

void listEveryPicture(const Widget& root, std::vector<PictureUse>& pictures) {
    listPictures(root, pictures);
}

} // namespace brinkfall
