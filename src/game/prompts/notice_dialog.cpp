#include "game/prompts/notice_dialog.h"

#include "game/audio/sound_player.h"
#include "game/kit/kit.h"
#include "game/state/estatica.h"
#include "game/state/play_control.h"
#include "game/state/services.h"

#include <algorithm>

namespace brinkfall {
namespace {

constexpr size_t addressLineLength = 40;
const Place messageAlone = Place::top(0, 318, 760, 305);
const Place messageOverAddress = Place::top(0, 250, 760, 200);

/// The address's pill grows with its lines, down to the OK button, so that a long path keeps its letters' size.
Place addressPlace(std::string_view lines) {
    constexpr float padding = 14;
    constexpr float lineHeight = 35;
    constexpr float mostHeight = 154;
    const auto count = float(std::ranges::count(lines, '\n') + 1);
    constexpr float topEdge = 358;
    const float height = std::clamp(padding + lineHeight * count, 90.f, mostHeight);
    return Place::top(0, topEdge + height / 2, 760, height);
}

/// Lines break only at spaces, which an address has none of: it breaks after a slash instead, where it must.
std::string brokenAtSlashes(std::string_view address) {
    std::string lines;
    size_t lineStart = 0;
    for (size_t start = 0; start < address.size();) {
        const size_t end = std::min(address.find('/', start), address.size() - 1) + 1;
        if (lines.size() > lineStart && lines.size() - lineStart + end - start > addressLineLength) {
            lines += '\n';
            lineStart = lines.size();
        }
        lines += address.substr(start, end - start);
        start = end;
    }
    return lines;
}

} // namespace

void addNoticeDialog(std::string buttonName, Picture icon, std::function<std::optional<Notice>()> next) {
    const Dialog dialog = addDialog(layer(Layer::System), {.size = {880, 800}, .hue = Hue::Blue});
    addGlow(dialog.content, Place::top(0, 75, 340, 340));
    Image& picture = dialog.content.add<Image>(Place::top(0, 75, 150, 150), icon);
    playOnShow(picture, sway(picture));
    Label& message = dialog.content.add<Label>(messageAlone, "", type::message.sized(42));
    Image& address = dialog.content.add<Image>(Place::top(0, 420, 760, 90), skin::pill(90));
    Label& addressText = address.add<Label>(Place::fill(36, 8, 36, 8), "", type::small.colored(white));
    Button& ok = addTextButton(dialog.content, Place::bottom(0, -74, 400, 128), std::move(buttonName), "OK").button;

    // The table stands still behind a notice, however often something else sets it going; the notice lets go of it
    // only if it held it.
    auto heldTable = std::make_shared<bool>(false);
    ok.listeners.push_back([dialog, heldTable] {
        _Sound.PlayOneShot(Sound::Click);
        dialog.root.active = false;
        if (std::exchange(*heldTable, false))
            play().ResumeGame();
    });
    stage().eachFrame([=, &message, &address, &addressText, next = std::move(next)](float) {
        if (dialog.root.active) {
            if (!Estatica.pause_physics && Estatica._play) {
                play().PauseGame();
                *heldTable = true;
            }
            return;
        }
        if (auto notice = next()) {
            dialog.title.text = std::move(notice->title);
            message.text = std::move(notice->text);
            address.active = !notice->address.empty();
            addressText.text = brokenAtSlashes(notice->address);
            static_cast<Place&>(address) = addressPlace(addressText.text);
            static_cast<Place&>(message) = address.active ? messageOverAddress : messageAlone;
            dialog.root.active = true;
        }
    });
}

} // namespace brinkfall
