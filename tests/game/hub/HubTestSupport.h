#pragma once
// The hub tests' helpers: the game booted and played into the hub (shared with the treatment
// tests) and a settings file that outlives a boot.

#include "support/HubGame.h"

#include <string>

// A settings file that outlives one boot (a restart of the game), removed at the end.
class KeptStore {
public:
    KeptStore();
    ~KeptStore();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

