#include "frame/GameGlobals.h"

#include "frame/GameGlobalsList.h"

// Constant-initialised, so every global holds its initial value before any code runs.
#define WELLBO_DEFINE_GLOBAL(type, name, initial) type name = initial;
WELLBO_GAME_GLOBALS(WELLBO_DEFINE_GLOBAL)
#undef WELLBO_DEFINE_GLOBAL

void resetGameGlobals() {
#define WELLBO_RESET_GLOBAL(type, name, initial) name = initial;
    WELLBO_GAME_GLOBALS(WELLBO_RESET_GLOBAL)
#undef WELLBO_RESET_GLOBAL
}
