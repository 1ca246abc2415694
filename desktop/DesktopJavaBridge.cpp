/*
 * Passes all three overrides through report, which logs every call and adds a trace event only
 * while tracing is on. callStatic alone does more: the first getInstance becomes a quit request
 * that stays set.
 */
#include "DesktopJavaBridge.h"

#include "engine/core/Trace.h"
#include "engine/platform/Platform.h"

// A null `arg` means the call has no argument, while empty text is still reported as "".
void DesktopJavaBridge::report(const std::string& call, const std::string* arg) {
    if (arg) {
        eng::log("Java side: %s(\"%s\")", call.c_str(), arg->c_str());
    } else {
        eng::log("Java side: %s", call.c_str());
    }
    if (!eng::Trace::enabled()) return;
    std::string fields = "\"ev\":\"java\",\"call\":" + eng::Trace::quote(call);
    if (arg) fields += ",\"arg\":" + eng::Trace::quote(*arg);
    eng::Trace::emit(fields);
}

void DesktopJavaBridge::callStatic(const std::string& method) {
    report(method, nullptr);
    if (method == "getInstance" && !quitRequested_) {
        // Set before the handler runs, so a further getInstance, even from inside the handler,
        // does not call it again.
        quitRequested_ = true;
        if (onQuit_) onQuit_();
    }
}

void DesktopJavaBridge::callStaticWithText(const std::string& method, const std::string& text) {
    report(method, &text);
}

// The request text ("admob" + unit id) is not an address: it is reported, never opened.
void DesktopJavaBridge::openAddress(const std::string& address) {
    report("Full_Ad_Show", &address);
}
