#pragma once
// The hub tests' helpers: the game booted and played into the hub (shared with the treatment
// tests) and a settings file that outlives a boot.

#include "support/HubGame.h"
#include "support/KeptStore.h"
