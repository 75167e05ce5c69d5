#include "game/prompts/save_notice.h"

#include "game/audio/sound_player.h"
#include "game/kit/buttons.h"
#include "game/kit/dialog.h"
#include "game/kit/layers.h"
#include "game/state/services.h"
#include "platform/preferences.h"

namespace brinkfall {

SaveNotice::SaveNotice() {
    const Dialog dialog = addDialog(layer(Layer::System), {.title = "YOUR SAVE", .size = {880, 640}});
    Label& message = dialog.content.add<Label>(Place::fill(20, 10, 20, 170), "", type::message);
    Button& ok = addTextButton(dialog.content, Place::bottom(0, -74, 400, 128), "saveNoticeButton", "OK").button;

    Widget& root = dialog.root;
    ok.listeners.push_back([&root] {
        _Sound.PlayOneShot(Sound::Click);
        root.active = false;
    });
    stage().eachFrame([&root, &message](float) {
        if (root.active)
            return;
        if (auto notice = prefs().takeNotice()) {
            message.text = std::move(*notice);
            root.active = true;
        }
    });
}

} // namespace brinkfall
