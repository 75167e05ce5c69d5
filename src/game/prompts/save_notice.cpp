/*
 * Adds a dialog whose callback takes one notice from the preferences and puts a fixed title on it,
 * or returns nullopt when none waits.
 */
#include "game/prompts/save_notice.h"

#include "art/icons.h"
#include "game/prompts/notice_dialog.h"
#include "game/state/services.h"
#include "platform/preferences.h"

namespace brinkfall {

SaveNotice::SaveNotice() {
    addNoticeDialog("saveNoticeButton", art::icons::info, []() -> std::optional<Notice> {
        if (auto text = prefs().takeNotice())
            return Notice{"ABOUT YOUR SAVE", std::move(*text)};
        return std::nullopt;
    });
}

} // namespace brinkfall
