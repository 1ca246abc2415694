#pragma once
// Parses `wellbo`'s options (see usage()). Values come as the next argument or after '='
// (--surface=768x1024).

#include "RunnerOptions.h"

#include <string>
#include <vector>

class CommandLine {
public:
    // False with a message in `error` for an unknown option or a bad value.
    static bool parse(const std::vector<std::string>& args, RunnerOptions& options, std::string& error);
    static bool parse(int argc, char** argv, RunnerOptions& options, std::string& error);
    static std::string usage();
    // The default data folder: $XDG_DATA_HOME/wellbo, else $HOME/.local/share/wellbo.
    static std::string defaultDataDir();
    // Where --temp-data makes its folder: $TMPDIR when set, else a folder in memory
    // ($XDG_RUNTIME_DIR, /dev/shm), where the store's flushes cost no disk syncs, else the
    // system's temporary folder.
    static std::string tempDataParent();
};
