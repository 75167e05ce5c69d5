// TEMPORARY: sound and music are on, and the panel never opens.
#include "game/kit/placeholder.h"
#include "game/machine/machine_script.h"
#include "game/settings/settings_panel.h"
#include "game/state/estatica.h"

namespace brinkfall {

void CanvasSettings::buildSettings() {
    settingsPanel = placeholderPanel();
}
void CanvasSettings::SetSettingPanel() {
    machine().SetSonido(1);
    machine().SetMusic(1);
}
void CanvasSettings::OpenSettings() {}

} // namespace brinkfall
