#pragma once
// A settings file that outlives one boot of the game (a restart), removed at the end.

#include <string>

class KeptStore {
public:
    KeptStore();
    ~KeptStore();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};
