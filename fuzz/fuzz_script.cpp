// Runner input fuzz target: any text is a script or a "script:LINE:" error, and any list of
// words (the input split at line breaks) is a command line or an error; what is accepted is
// within the bounds the runner promises.

#include "CommandLine.h"
#include "ScriptParser.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Script script;
    std::string error;
    if (ScriptParser::parse(text, script, error)) {
        for (const ScriptCommand& command : script) {
            for (double n : command.numbers) {
                if (!std::isfinite(n)) __builtin_trap();
            }
            const bool timed = command.kind == ScriptCommand::Kind::Wait || command.kind == ScriptCommand::Kind::Drag;
            if (timed && (command.numbers.back() < 0 || command.numbers.back() > ScriptParser::kMaxSeconds)) {
                __builtin_trap();
            }
        }
    } else if (error.rfind("script:", 0) != 0) {
        __builtin_trap();
    }

    std::vector<std::string> args;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) args.push_back(line);
    RunnerOptions options;
    error.clear();
    if (CommandLine::parse(args, options, error)) {
        if (options.surfaceWidth < 1 || options.surfaceHeight < 1) __builtin_trap();
        if (options.seconds && !std::isfinite(*options.seconds)) __builtin_trap();
    } else if (error.empty()) {
        __builtin_trap();
    }
    return 0;
}
