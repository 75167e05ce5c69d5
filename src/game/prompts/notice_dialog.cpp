#include "game/prompts/notice_dialog.h"

#include "game/audio/sound_player.h"
#include "game/kit/buttons.h"
#include "game/kit/dialog.h"
#include "game/kit/layers.h"
#include "game/state/services.h"

namespace brinkfall {

void addNoticeDialog(std::string buttonName, std::function<std::optional<Notice>()> next) {
    const Dialog dialog = addDialog(layer(Layer::System), {.size = {880, 640}});
    Label& message = dialog.content.add<Label>(Place::fill(20, 10, 20, 170), "", type::message);
    Button& ok = addTextButton(dialog.content, Place::bottom(0, -74, 400, 128), std::move(buttonName), "OK").button;

    ok.listeners.push_back([dialog] {
        _Sound.PlayOneShot(Sound::Click);
        dialog.root.active = false;
    });
    stage().eachFrame([dialog, &message, next = std::move(next)](float) {
        if (dialog.root.active)
            return;
        if (auto notice = next()) {
            dialog.title.text = std::move(notice->title);
            message.text = std::move(notice->text);
            dialog.root.active = true;
        }
    });
}

} // namespace brinkfall
