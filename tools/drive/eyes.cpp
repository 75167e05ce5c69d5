#include "drive/eyes.h"

#include "engine/scene/hit_box.h"
#include "engine/scene/sign.h"
#include "engine/scene/stage.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace brinkfall {
namespace {

/// Visits all that is switched on, from back to front.
template <class Object, class Visit>
void visitShown(const Object& object, const Visit& visit) {
    if (!object.active)
        return;
    visit(object);
    for (const auto& child : object.children())
        visitShown(*child, visit);
}

float opacityOf(const Widget& widget) {
    return widget.scale == 0 ? 0 : widget.alpha * (widget.parent() ? opacityOf(*widget.parent()) : 1);
}

/// Within the screen and within every mask over it.
bool isInSight(const Widget& widget) {
    const Vec2 middle = widget.toCanvas();
    for (const Widget* outer = widget.parent(); outer; outer = outer->parent())
        if ((outer->masksChildren || !outer->parent()) &&
            !Rect::around({0, 0}, outer->extent()).contains(outer->fromCanvas(middle)))
            return false;
    return true;
}

bool isPageOver(const Widget& widget, const Canvas& canvas) {
    const auto* image = dynamic_cast<const Image*>(&widget);
    if (!image || image->color.a < 1 || opacityOf(widget) < 1 ||
        !(widget.blocksPointer || widget.parent()->blocksPointer))
        return false;
    const Rect bounds = Rect::around({0, 0}, widget.extent() + 1.f);
    return bounds.contains(widget.fromCanvas(-canvas.size / 2.f)) &&
           bounds.contains(widget.fromCanvas(canvas.size / 2.f));
}

const Label* asReadable(const Widget& widget) {
    const auto* label = dynamic_cast<const Label*>(&widget);
    return label && !label->text.empty() && opacityOf(widget) * label->style.color.a > 0.01f ? label : nullptr;
}

} // namespace

std::vector<Spot> reachableButtons(Canvas& canvas) {
    // A button may be partly covered, so the edges are tried too.
    constexpr Vec2 tries[] = {{0, 0}, {0, -0.4f}, {0, 0.4f}, {-0.4f, 0}, {0.4f, 0}};
    std::vector<Spot> spots;
    visitShown<Widget>(canvas, [&](const Widget& widget) {
        const auto* button = dynamic_cast<const Button*>(&widget);
        if (!button)
            return;
        for (const Vec2 share : tries)
            if (const Vec2 point = button->toCanvas(share * button->extent()); canvas.buttonAt(point) == button)
                return spots.push_back({button->name, canvas.toWindow(point)});
    });
    return spots;
}

std::vector<Spot> pointerTargets(Stage& stage) {
    std::vector<Spot> spots;
    if (const Camera* camera = stage.activeCamera())
        visitShown(camera->scene.root, [&](const Node& node) {
            const auto* box = dynamic_cast<const HitBox*>(&node);
            if (!box || !box->takesPointer || !box->takesPointer())
                return;
            if (const Vec2 point = camera->project(box->worldPosition()); !stage.canvas.widgetAt(point))
                spots.push_back({box->name, stage.canvas.toWindow(point)});
        });
    return spots;
}

std::vector<std::string> visibleTexts(const Stage& stage) {
    std::vector<std::string> texts;
    if (const Camera* camera = stage.activeCamera())
        visitShown(camera->scene.root, [&](const Node& node) {
            if (const Sign* sign = node.asSign())
                visitShown(sign->face, [&](const Widget& widget) {
                    if (const Label* label = asReadable(widget))
                        texts.push_back(label->text);
                });
        });
    visitShown<Widget>(stage.canvas, [&](const Widget& widget) {
        if (isPageOver(widget, stage.canvas))
            texts.clear();
        else if (const Label* label = asReadable(widget); label && isInSight(widget))
            texts.push_back(label->text);
    });
    return texts;
}

std::vector<std::string> crampedTexts(const Stage& stage, Fonts& fonts, float smallest) {
    std::vector<std::string> texts;
    visitShown<Widget>(stage.canvas, [&](const Widget& widget) {
        if (isPageOver(widget, stage.canvas))
            texts.clear();
        const Label* label = asReadable(widget);
        if (!label || !isInSight(widget))
            return;
        const float scale = glm::length(widget.toCanvas({1, 0}) - widget.toCanvas({0, 0}));
        if (layOutText(fonts, label->text, label->style, widget.extent()).size * scale < smallest - 0.5f)
            texts.push_back(label->text);
    });
    return texts;
}

} // namespace brinkfall
