/*
 * Stands in for the Java bridge and appends each call to a list that tests can read back or count
 * by method name.
 */
#include "testing/RecordingJavaBridge.h"

#include <algorithm>

RecordingJavaBridge* RecordingJavaBridge::install() {
    auto bridge = std::make_unique<RecordingJavaBridge>();
    // Taken before the move, which empties the local owner; the bridge then belongs to JavaBridge
    // and callers must not delete it.
    RecordingJavaBridge* raw = bridge.get();
    JavaBridge::setInstance(std::move(bridge));
    return raw;
}

std::vector<std::string> RecordingJavaBridge::methods() const {
    std::vector<std::string> names;
    for (const Call& call : calls_) names.push_back(call.method);
    return names;
}

size_t RecordingJavaBridge::count(const std::string& method) const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(),
                                             [&](const Call& c) { return c.method == method; }));
}

void RecordingJavaBridge::callStatic(const std::string& method) { calls_.push_back({method, {}}); }

void RecordingJavaBridge::callStaticWithText(const std::string& method, const std::string& text) {
    calls_.push_back({method, text});
}

void RecordingJavaBridge::openAddress(const std::string& address) {
    // Recorded under a fixed name, so count("openURL") finds opened addresses.
    calls_.push_back({"openURL", address});
}

