/*
 * Makes room at the top of the screen for a notch. A look reads the device's safe area and, if it
 * qualifies, turns the top inset into an extra shift, converts that from screen pixels to canvas
 * units, lowers the given elements and covers the gap above them.
 */
#include "game/screen/notch.h"

#include "engine/core/log.h"
#include "game/kit/kit.h"
#include "game/state/estatica.h"
#include "game/state/services.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>

namespace brinkfall {
namespace {

/// The room for a usual notch, in canvas pixels.
constexpr float correccionPos = 116;
constexpr float lastLookDelay = 0.25f;

float PixelsToCanvasUnits(float pixels, const SafeArea& area) {
    const Canvas& canvas = stage().canvas;
    const float scaleFactor = area.screenHeight * canvas.windowArea().size().y / canvas.size.y;
    // A screen height of zero would leave nothing to divide by, so the pixels then pass through
    // unconverted.
    return scaleFactor > 0 ? pixels / scaleFactor : pixels;
}

void MoveRectDown(Place& place, float units) {
    // Anchors that differ vertically mean a stretched place. For 100 units its centre drops 50 and
    // its height loses 100, so the top edge falls by 100 while the bottom edge stays.
    const bool esStretch = place.anchorMax.y - place.anchorMin.y > 0.001f;
    place.position.y += esStretch ? units / 2 : units;
    if (esStretch)
        place.size.y -= units;
}

} // namespace

float DynamicNotch::GetDynamicBaselineTopUnsafePx(const SafeArea& area) const {
    if (dynamicNotchBaselineTopUnsafePxOverride > 0)
        return float(dynamicNotchBaselineTopUnsafePxOverride);
    return dynamicNotchBaselineTopUnsafePercent * area.screenHeight;
}

float DynamicNotch::GetDynamicNotchExtraDownPx(const SafeArea& area) const {
    // With the default fields, a screen 2400 pixels high has a baseline of 132: an inset of 150
    // gives 18 + 18 = 36, and one of 220 gives 106, cut to 80.
    float extra = dynamicNotchBaseExtraDownPx;
    if (dynamicNotchUsarProfundidadReal)
        extra += std::max(0.f, float(GetTopUnsafeInsetPx(area)) - GetDynamicBaselineTopUnsafePx(area));
    return dynamicNotchMaxExtraDownPx > 0 ? std::min(extra, dynamicNotchMaxExtraDownPx) : extra;
}

int GetTopUnsafeInsetPx(const SafeArea& area) {
    return std::max(0, int(std::lrint(area.top)));
}

bool DetectaNotchCompatible(const SafeArea& area) {
    return area.bottom > 1 || area.left > 1;
}

IphoneNotch::IphoneNotch(std::vector<Widget*> elements) : obj(std::move(elements)) {
    // A device may not know its insets in the first frame.
    const Action look = [this] { DetectaYAplica(); };
    look();
    jobs().timeline({{0, look}, {lastLookDelay, look}});
}

void IphoneNotch::DetectaYAplica() {
    const SafeArea area = platform().device->safeArea();
    // The flag is set only once a notch is found, because the first test short-circuits; a look
    // that finds none leaves the next one free to act.
    if (!DetectaNotchCompatible(area) || std::exchange(correccionAplicada, true))
        return;
    Estatica.conNotch = true;
    const float extra = DynamicNotch().GetDynamicNotchExtraDownPx(area);
    logDebug("[IphoneNotch] screen height: {} | top inset: {} | extra: {}", area.screenHeight, area.top, extra);
    corrigeGUI(correccionPos + PixelsToCanvasUnits(extra, area));
}

void IphoneNotch::corrigeGUI(float units) {
    for (Widget* element : obj)
        MoveRectDown(*element, units);
    layer(Layer::Curtains).add<Image>(Place::topStrip(units / 2, units), palette::ink).blocksPointer = true;
}

} // namespace brinkfall
