// The bridge operations and what each hands to the Java side.

#include "FrameTestSupport.h"

#include "frame/JavaBridge.h"
#include "frame/SettingsKeys.h"

#include "engine/core/Trace.h"
#include "engine/services/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Notes, at each call into Java, what the Java side would read from the store then.
class StoreWatchingBridge : public RecordingJavaBridge {
public:
    // One entry for each call, the method name and the flag as stored at that moment, such as
    // "mainScreenTrue:true".
    std::vector<std::string> seen;

protected:
    // The flag is read inside the call, so a write that came afterwards would show the old value.
    // The emitted "java" event puts the call into the same trace as the store's own events, which
    // lets the test compare their order.
    void callStatic(const std::string& method) override {
        RecordingJavaBridge::callStatic(method);
        seen.push_back(method + ":" +
                       (eng::SettingsStore::instance().getBool(keys::isMainScreen) ? "true" : "false"));
        eng::Trace::emit("\"ev\":\"java\",\"call\":" + eng::Trace::quote(method));
    }
};

// Different operations can end in the same Java method: ORBPromotion_ShowMoreButton and showMore
// both call "showMore", and setPopupLanguage and call_multilang both call "call_multilang".
// Numbers are recorded as decimal text, and calls without an argument have an empty one.
TEST(JavaBridge, OperationsCallTheirJavaMethods) {
    BootedGame game({}, false);
    RecordingJavaBridge& java = game.java();
    JavaBridge& bridge = JavaBridge::instance();
    bridge.ORBPromotion_ShowMoreButton();
    bridge.ORBPromotion_HideMoreButton();
    bridge.showMore();
    bridge.setPopupLanguage(7);
    bridge.call_multilang(10);
    bridge.getInstance();
    using Call = RecordingJavaBridge::Call;
    EXPECT_EQ(java.calls(), (std::vector<Call>{{"showMore", ""}, {"hideMore", ""}, {"showMore", ""},
                                               {"call_multilang", "7"}, {"call_multilang", "10"},
                                               {"getInstance", ""}}));
}

TEST(JavaBridge, SetMainScreenWritesAndFlushesTheFlagBeforeCallingJava) {
    BootedGame game({}, false);
    auto owned = std::make_unique<StoreWatchingBridge>();
    // Ownership moves to JavaBridge on the next line; this plain pointer is kept only to read what
    // was seen.
    StoreWatchingBridge* bridge = owned.get();
    JavaBridge::setInstance(std::move(owned));
    // Starts after the boot, so that store writes made while booting do not count in the order
    // below.
    TraceCapture trace;

    JavaBridge::instance().setMainScreen(true);
    JavaBridge::instance().setMainScreen(false);
    EXPECT_EQ(bridge->seen, (std::vector<std::string>{"mainScreenTrue:true", "mainScreenFalse:false"}));
    // Each call: the store write, its flush, then the Java method.
    std::vector<std::string> order;
    // Reduces the trace to the three kinds of event that matter, in the order they were emitted;
    // other lines are skipped.
    for (const std::string& line : trace.lines()) {
        for (const char* ev : {"store", "flush", "java"})
            if (line.find(std::string("\"ev\":\"") + ev + "\"") != std::string::npos) order.push_back(ev);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"store", "flush", "java", "store", "flush", "java"}));
    ASSERT_FALSE(trace.linesContaining("\"key\":\"isMainScreen\",\"value\":true").empty());
}

// The argument is "admob" joined directly to the unit ID. The second call follows a change of the
// environment variable and must already use the new value, so the ID is looked up at each call.
TEST(JavaBridge, FullScreenAdOpensAdmobAndTheUnitId) {
    BootedGame game({}, false);
    JavaBridge::instance().Full_Ad_Show();
    ASSERT_EQ(game.java().calls().size(), 1u);
    EXPECT_EQ(game.java().calls()[0].method, "openURL");
    EXPECT_EQ(game.java().calls()[0].arg, "admob" + JavaBridge::adUnitId());

    setenv("WELLBO_AD_UNIT_ID", "ca-app-pub-1234567890123456/1234567890", 1);
    JavaBridge::instance().Full_Ad_Show();
    unsetenv("WELLBO_AD_UNIT_ID");
    EXPECT_EQ(game.java().calls()[1].arg, "admobca-app-pub-1234567890123456/1234567890");
}

// Even with no bridge set, instance() gives an object that can be called, so callers need no null
// check.
TEST(JavaBridge, UnconnectedBridgeOnlyLogs) {
    BootedGame game({}, false);
    JavaBridge::setInstance(nullptr);
    JavaBridge::instance().showMore();
    EXPECT_TRUE(game.logged("Java side not connected: showMore"));
}

}  // namespace
