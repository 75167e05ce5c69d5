#pragma once

// All that a view is built from. For the .cpp files of views; headers make do with widgets_fwd.h.

#include "art/icons.h"
#include "art/kit.h"
#include "engine/ui/scroll_view.h"
#include "game/kit/amount.h"
#include "game/kit/animated_widgets.h"
#include "game/kit/banks.h"
#include "game/kit/buttons.h"
#include "game/kit/clips.h"
#include "game/kit/decorations.h"
#include "game/kit/dialog.h"
#include "game/kit/flip_book.h"
#include "game/kit/format.h"
#include "game/kit/layers.h"
#include "game/kit/page.h"
#include "game/kit/parts.h"
#include "game/kit/prize_message.h"
#include "game/kit/skins.h"
#include "game/kit/tarvo_mono.h"
#include "game/kit/theme.h"
