#include "drive/eyes.h"

#include "engine/scene/hit_box.h"
#include "engine/scene/sign.h"
#include "engine/scene/stage.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

#include <fmt/core.h>

#include <algorithm>
#include <typeinfo>
#include <utility>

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

/// Where a widget's place puts it within its parent's box.
Rect laidOut(const Widget& widget, const Rect& parent) {
    const Vec2 room = parent.size();
    const Vec2 centre = parent.min + room * (widget.anchorMin + widget.anchorMax) / 2.f + widget.position;
    return Rect::around(centre, room * (widget.anchorMax - widget.anchorMin) + widget.size);
}

std::string nameOf(const Widget& widget) {
    if (const auto* button = dynamic_cast<const Button*>(&widget))
        return "button " + button->name;
    if (const auto* label = dynamic_cast<const Label*>(&widget))
        return "label \"" + label->text + '"';
    if (const auto* image = dynamic_cast<const Image*>(&widget); image && image->picture)
        return std::string(image->picture.name);
    return "a group";
}

/// By how many pixels `inner` sticks out of `outer`, at its worst side.
float overhang(const Rect& inner, const Rect& outer) {
    const Vec2 out = glm::max(outer.min - inner.min, inner.max - outer.max);
    return std::max(out.x, out.y);
}

/// The first words under a widget, which tell a panel: its title, most often.
std::string wordsOf(const Widget& widget) {
    if (const auto* label = dynamic_cast<const Label*>(&widget); label && !label->text.empty())
        return label->text;
    for (const auto& child : widget.children())
        if (std::string words = wordsOf(*child); !words.empty())
            return words;
    return "";
}

class StrayFinder {
public:
    StrayFinder(const Canvas& canvas, std::span<const Picture> light) : light_(light) {
        const Rect screen = Rect::around({0, 0}, canvas.size);
        for (const auto& child : canvas.children())
            visit(*child, screen, &screen, nullptr, false);
    }

    std::vector<std::string> strays;

private:
    /// `sight` is the screen, or none under a mask, which clips what would stray and does so on purpose. `inside` is
    /// the inner edge of the innermost frame around the widget, if any. `onCard` tells that the widget is on a card:
    /// a group that a frame fills, with what rides on the frame.
    void visit(const Widget& widget, const Rect& parent, const Rect* sight, const Rect* inside, bool onCard) {
        const Rect box = laidOut(widget, parent);
        if (isLight(widget))
            return;
        const auto* image = dynamic_cast<const Image*>(&widget);
        const bool framed = isFrame(widget);
        onCard = onCard || std::ranges::any_of(widget.children(), [](const auto& child) {
                     return isFrame(*child) && child->anchorMin == Vec2(0) && child->anchorMax == Vec2(1) &&
                            child->position == Vec2(0) && child->size == Vec2(0);
                 });
        if (inside && overhang(box, *inside) > tolerance)
            report(widget, overhang(box, *inside), "its frame's inner edge");
        else if ((framed || inside || onCard) && sight && overhang(box, *sight) > tolerance)
            report(widget, overhang(box, *sight), "the screen");

        Rect within;
        std::string outerPanel;
        if (framed) {
            const Margins in = image->inside();
            within = {box.min + Vec2(in.left, in.top), box.max - Vec2(in.right, in.bottom)};
            inside = &within;
            outerPanel = std::exchange(panel_, wordsOf(*widget.parent()));
        }
        for (const auto& child : widget.children())
            visit(*child, box, widget.masksChildren ? nullptr : sight,
                  widget.masksChildren && !framed ? nullptr : inside, onCard);
        if (framed)
            panel_ = outerPanel;
    }

    static bool isFrame(const Widget& widget) {
        const auto* image = dynamic_cast<const Image*>(&widget);
        return image && image->inside() != Margins{};
    }

    /// A glow, rays or sparkles fade out before their edges, and may spread beyond a frame.
    bool isLight(const Widget& widget) const {
        if (const auto* image = dynamic_cast<const Image*>(&widget))
            return std::ranges::find(light_, image->picture) != light_.end();
        return !widget.children().empty() && typeid(widget) == typeid(Widget) &&
               std::ranges::all_of(widget.children(), [this](const auto& child) { return isLight(*child); });
    }

    void report(const Widget& widget, float by, std::string_view what) {
        strays.push_back(fmt::format("{} leaves {} by {:.0f}, in \"{}\"", nameOf(widget), what, by, panel_));
    }

    std::span<const Picture> light_;
    std::string panel_;

    /// For rounding.
    static constexpr float tolerance = 0.5f;
};

bool fillsParent(const Widget& widget) {
    return widget.anchorMin == Vec2(0) && widget.anchorMax == Vec2(1) && widget.position == Vec2(0) &&
           widget.size == Vec2(0);
}

/// A text or a button, and where it is.
struct Mark {
    const Widget* widget;
    Rect box;
    /// What may lie on it: all that it holds, or for a button that fills a picture, all that the picture holds.
    const Widget* face;
};

/// The box of a label's letters within its own, from the top of the first line's capitals to the last line's baseline.
Rect inked(const Label& label, const Rect& box, Fonts& fonts) {
    const TextLayout layout = layOutText(fonts, label.text, label.style, box.size());
    float width = 0;
    for (const TextLine& line : layout.lines)
        width = std::max(width, line.width);
    const float lines = float(layout.lines.size() - 1) * label.style.lineHeight;
    const Vec2 ink = layout.size * Vec2(width, fonts.capHeight(label.style.font) + lines);
    const float slack = std::max(0.f, box.size().x - ink.x) / 2;
    const float shift = label.align == Align::Left ? -slack : label.align == Align::Right ? slack : 0;
    return Rect::around(box.centre() + Vec2(shift, 0), ink);
}

/// Whatever keeps the pointer from what lies behind it, such as a shade, a page or a lock on a card, covers what came
/// before it within its box: the two are meant to lie on one another.
struct Cover {
    Rect box;
    size_t after; ///< The marks before it.
};

/// The texts and buttons that show, as laid out from back to front, and what covers them.
class MarkFinder {
public:
    MarkFinder(const Widget& panel, const Rect& parent, Fonts& fonts) : fonts_(fonts) { visit(panel, parent); }

    std::vector<Mark> marks;
    std::vector<Cover> covers;

private:
    void visit(const Widget& widget, const Rect& parent) {
        if (!widget.active)
            return;
        const Rect box = laidOut(widget, parent);
        if (widget.blocksPointer)
            covers.push_back({box, marks.size()});
        if (const Label* label = asReadable(widget))
            marks.push_back({&widget, inked(*label, box, fonts_), &widget});
        else if (const auto* button = dynamic_cast<const Button*>(&widget);
                 button && button->interactable && opacityOf(widget) > 0)
            marks.push_back({&widget, box, fillsParent(widget) ? widget.parent() : &widget});
        for (const auto& child : widget.children())
            visit(*child, box);
    }

    Fonts& fonts_;
};

bool holds(const Widget& outer, const Widget& inner) {
    for (const Widget* widget = &inner; widget; widget = widget->parent())
        if (widget == &outer)
            return true;
    return false;
}

/// How deep the two boxes cross, at their shallower side.
float overlap(const Rect& one, const Rect& other) {
    const Vec2 depth = glm::min(one.max, other.max) - glm::max(one.min, other.min);
    return std::min(depth.x, depth.y);
}

} // namespace

std::vector<std::string> overlappingWidgets(const Canvas& canvas, Fonts& fonts) {
    // For letters that reach a little beyond the capitals and the baseline.
    constexpr float tolerance = 2;
    std::vector<std::string> found;
    const Rect screen = Rect::around({0, 0}, canvas.size);
    for (const auto& layer : canvas.children()) {
        if (!layer->active)
            continue;
        for (const auto& panel : layer->children()) {
            const MarkFinder finder(*panel, laidOut(*layer, screen), fonts);
            const auto covered = [&finder](size_t back, size_t front) {
                const Rect& box = finder.marks[back].box;
                return std::ranges::any_of(finder.covers, [&](const Cover& cover) {
                    return back < cover.after && cover.after <= front && overhang(box, cover.box) <= tolerance;
                });
            };
            const std::vector<Mark>& marks = finder.marks;
            for (size_t one = 0; one < marks.size(); ++one)
                for (size_t other = one + 1; other < marks.size(); ++other)
                    if (const float by = overlap(marks[one].box, marks[other].box);
                        by > tolerance && !holds(*marks[one].face, *marks[other].widget) &&
                        !holds(*marks[other].face, *marks[one].widget) && !covered(one, other))
                        found.push_back(fmt::format("{} lies on {} by {:.0f}, in \"{}\"", nameOf(*marks[other].widget),
                                                    nameOf(*marks[one].widget), by, wordsOf(*panel)));
        }
    }
    return found;
}

std::vector<std::string> strayWidgets(const Canvas& canvas, std::span<const Picture> light) {
    return StrayFinder(canvas, light).strays;
}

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
