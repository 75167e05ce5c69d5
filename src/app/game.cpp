#include "game/state/services.h"
