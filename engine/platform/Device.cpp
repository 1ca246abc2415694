/*
 * Keeps one process-wide language code and one address handler, which the static Device calls read
 * and replace.
 */
#include "engine/platform/Platform.h"

namespace eng {

namespace {

struct DeviceState {
    std::string language = "en";
    std::function<void(const std::string&)> openURL;
};

DeviceState& state() {
    // Allocated once and never deleted, so a call made while other static objects are destroyed at
    // exit still finds it.
    static DeviceState* s = new DeviceState();
    return *s;
}

}  // namespace

std::string Device::language() { return state().language; }

void Device::setLanguage(const std::string& code) {
    if (code.size() == 2) {
        state().language = code;
    } else {
        log("Device: language code \"%s\" is not two letters; keeping \"%s\"", code.c_str(),
            state().language.c_str());
    }
}

void Device::openURL(const std::string& url) {
    // Handed to the platform's handler only; an address is never run as a command.
    if (state().openURL) {
        state().openURL(url);
    } else {
        log("openURL %s", url.c_str());
    }
}

void Device::setOpenURLHandler(std::function<void(const std::string&)> handler) {
    // An empty handler is allowed: openURL then goes back to logging the address.
    state().openURL = std::move(handler);
}

}  // namespace eng
