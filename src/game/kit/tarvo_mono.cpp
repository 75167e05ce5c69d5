/*
 * Wires buttons, paints labels and images, stacks rows and starts panel clips on widgets that the
 * caller passes in. Handlers live in the button's own list, which these calls replace, extend or
 * empty. Random numbers and delayed callbacks come from the shared services.
 */
#include "game/kit/tarvo_mono.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/state/services.h"

#include <stdexcept>

namespace brinkfall {
namespace {

// Searches depth first, so a label nested in the first active child wins over a direct label
// further along. The starting widget itself is not tested for being active.
Label* firstLabel(Widget& widget) {
    if (auto* label = dynamic_cast<Label*>(&widget))
        return label;
    for (const auto& child : widget.children())
        if (Label* label = child->active ? firstLabel(*child) : nullptr)
            return label;
    return nullptr;
}

} // namespace

void TarvoMono::SetButtonEvent(Button& button, Action action) {
    button.listeners = {std::move(action)};
}

void TarvoMono::SetButtonEventOnce(Button& button, Action action) {
    // The list is emptied before the action runs, so that an action which wires this button again
    // does not lose its new handler.
    SetButtonEvent(button, [&button, action = std::move(action)] {
        button.listeners.clear();
        action();
    });
}

void TarvoMono::AddButtonEvent(Button& button, Action action) {
    button.listeners.push_back(std::move(action));
}

void TarvoMono::RemoveButtonEvent(Button& button) {
    logDebug("borrare eventos del boton {}", button.name);
    button.listeners.clear();
}

void TarvoMono::SetInteractable(Button& button, bool on) {
    button.interactable = on;
}

int TarvoMono::RandomRange(int min, int max) {
    return rng().range(min, max);
}

void TarvoMono::SetText(Widget& target, std::string text) {
    Label* label = firstLabel(target);
    if (!label)
        throw std::logic_error("no label to write \"" + text + "\" on");
    label->text = std::move(text);
}

void TarvoMono::SetColorText(Label& target, float red, float green, float blue, float alpha) {
    target.style.color = {red, green, blue, alpha};
    // Styles built on `type::display` carry a second colour for the foot, which would otherwise
    // stay beside the new one.
    target.style.footColor.reset();
}

void TarvoMono::SetSprite(Image& target, Picture sprite) {
    target.picture = sprite;
}

void TarvoMono::SetRellenoImagen(Image& target, float fill) {
    target.fillAmount = fill;
}

float TarvoMono::ResetLayout(Widget& column, float gap) {
    float height = 0;
    for (const auto& row : column.children()) {
        if (!row->active)
            continue;
        // `position.y` is the row's centre. Rows of 100 and 50 with a gap of 10 land at 50 and
        // 135, and the result is 170, since the gap is also counted after the last row.
        row->position.y = height + row->size.y / 2;
        height += row->size.y + gap;
    }
    return height;
}

void TarvoMono::PlayAnimation(Widget& panel, std::string_view clip, Action callback) {
    panel.active = true;
    panel.animation.play(clip);
    if (!callback)
        return;
    const float length = panel.animation.length(clip);
    logDebug("Tiempo animacion {} es de : {}", clip, length);
    jobs().after(length, std::move(callback));
}

} // namespace brinkfall
