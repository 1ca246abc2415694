/*
 * Joins JSON text by hand from live engine state, with a comma before every element but the first,
 * so an empty collection still gives a valid {} or [] for current() to embed.
 */
#include "StateDump.h"

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/core/Trace.h"
#include "engine/services/SettingsStore.h"
#include "frame/GlobalsJson.h"

std::string StateDump::globals() { return globalsAsJson(); }

std::string StateDump::store() {
    std::string out = "{";
    bool first = true;
    for (const auto& entry : eng::SettingsStore::instance().entries()) {
        if (!first) out += ",";
        first = false;
        out += eng::Trace::quote(entry.key) + ":";
        // The entry's type picks the form: a stored 1 prints as true for a flag and as 1 for a
        // number.
        out += entry.isBool ? (entry.value ? "true" : "false") : std::to_string(entry.value);
    }
    return out + "}";
}

std::string StateDump::scenes() {
    std::string out = "[";
    const auto& stack = eng::Director::instance().sceneStack();
    for (size_t i = 0; i < stack.size(); ++i) {
        if (i) out += ",";
        out += eng::Trace::quote(stack[i]->mainLayerName());
    }
    return out + "]";
}

std::string StateDump::current() {
    return "{\"globals\":" + globals() + ",\"store\":" + store() + ",\"scenes\":" + scenes() + "}";
}
