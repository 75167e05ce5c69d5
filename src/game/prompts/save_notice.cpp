#include "game/prompts/save_notice.h"

#include "game/prompts/notice_dialog.h"
#include "game/state/services.h"
#include "platform/preferences.h"

namespace brinkfall {

SaveNotice::SaveNotice() {
    addNoticeDialog("saveNoticeButton", []() -> std::optional<Notice> {
        if (auto text = prefs().takeNotice())
            return Notice{"YOUR SAVE", std::move(*text)};
        return std::nullopt;
    });
}

} // namespace brinkfall
