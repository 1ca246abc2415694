#include "frame/SettingsKeys.h"

#include "engine/platform/Platform.h"


// The number is spliced in as text rather than through printf, so a key format can never be
// read as a format with other directives.
std::string keyWithNumber(const char* format, int n) {
    std::string key = format ? format : "";
    const std::string::size_type at = key.find("%d");
    if (at == std::string::npos) {
        eng::log("settings key \"%s\" has no %%d for the number %d", key.c_str(), n);
        return key;
    }
    return key.replace(at, 2, std::to_string(n));
}
