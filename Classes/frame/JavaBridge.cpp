/*
 * Turns the game's requests to the Java side into calls on three virtual primitives, whose
 * versions here only write a log line. One process-wide slot holds the bridge; it starts with a
 * logging one and is refilled on every setInstance, so instance() has an object to return from the
 * first call on.
 */
#include "frame/JavaBridge.h"

#include "frame/SettingsKeys.h"

#include "engine/platform/Platform.h"
#include "engine/services/SettingsStore.h"

#include <cstdlib>

#ifndef WELLBO_AD_UNIT_ID
#define WELLBO_AD_UNIT_ID "ca-app-pub-0000000000000000/0000000000"
#endif

namespace {

std::unique_ptr<JavaBridge>& slot() {
    static std::unique_ptr<JavaBridge> bridge = std::make_unique<JavaBridge>();
    return bridge;
}

}  // namespace

JavaBridge& JavaBridge::instance() { return *slot(); }

void JavaBridge::setInstance(std::unique_ptr<JavaBridge> bridge) {
    // The previous bridge is destroyed here, so a reference obtained earlier from instance() must
    // not be used afterwards.
    slot() = bridge ? std::move(bridge) : std::make_unique<JavaBridge>();
}

void JavaBridge::showMore() { callStatic("showMore"); }

void JavaBridge::hideMore() { callStatic("hideMore"); }

void JavaBridge::setMainScreen(bool flag) {
    eng::SettingsStore& store = eng::SettingsStore::instance();
    store.setBool(keys::isMainScreen, flag);
    store.flush();
    callStatic(flag ? "mainScreenTrue" : "mainScreenFalse");
}

void JavaBridge::call_multilang(int language) {
    callStaticWithText("call_multilang", std::to_string(language));
}

void JavaBridge::getInstance() { callStatic("getInstance"); }

void JavaBridge::Full_Ad_Show() { openAddress(adRequestText()); }

std::string JavaBridge::adUnitId() {
    // Read on every call, and it wins over the build setting whenever the variable exists, even
    // with an empty value.
    const char* fromEnvironment = std::getenv("WELLBO_AD_UNIT_ID");
    return fromEnvironment ? fromEnvironment : WELLBO_AD_UNIT_ID;
}

void JavaBridge::callStatic(const std::string& method) {
    eng::log("Java side not connected: %s", method.c_str());
}

void JavaBridge::callStaticWithText(const std::string& method, const std::string& text) {
    eng::log("Java side not connected: %s(\"%s\")", method.c_str(), text.c_str());
}

void JavaBridge::openAddress(const std::string& address) {
    eng::log("Java side not connected: open %s", address.c_str());
}

