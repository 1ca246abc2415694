/*
 * Expands the globals catalogue into one append per entry, so the text follows the list's order
 * and a new entry in the list appears without a change here.
 */
#include "frame/GlobalsJson.h"

#include "frame/GameGlobals.h"
#include "frame/GameGlobalsList.h"

#include <charconv>

namespace {

// Shortest decimal form that reads back as the same float (0.8f prints "0.8", not the
// double expansion 0.800000011920929).
std::string shortestFloat(float value) {
    // A float's shortest form fits easily in 32 characters. to_chars writes no terminator, so the
    // string is cut at result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

std::string jsonValue(bool value) { return value ? "true" : "false"; }
std::string jsonValue(int value) { return std::to_string(value); }
std::string jsonValue(float value) { return shortestFloat(value); }

}  // namespace

std::string globalsAsJson() {
    std::string json = "{";
    bool first = true;
// The cast to the listed type picks the jsonValue overload; the comma goes before every entry but
// the first.
#define WELLBO_GLOBAL_JSON(type, name, initial)                        \
    json += first ? "\"" #name "\":" : ",\"" #name "\":";              \
    json += jsonValue(static_cast<type>(name));                        \
    first = false;
    WELLBO_GAME_GLOBALS(WELLBO_GLOBAL_JSON)
#undef WELLBO_GLOBAL_JSON
    json += "}";
    return json;
}
