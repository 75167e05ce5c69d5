// TEMPORARY: no question is asked.
#include "game/kit/placeholder.h"
#include "game/question/question_launcher.h"
#include "game/question/question_panel.h"

namespace brinkfall {

void MachineQuestion::LlamarPreguntaDelDia() {}
void CanvasQuestion::buildQuestionPanel() {
    questionPanel = placeholderPanel();
}

} // namespace brinkfall
