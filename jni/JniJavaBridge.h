#pragma once
// The Java side through JNI: static methods of "com/orvane/wellbogame/Wellbo", and the
// engine's open-address call on the renderer's activity class. A class or method that cannot
// be found is skipped (one log line) and its pending Java exception cleared, so the Java
// caller never sees it.

#include "frame/JavaBridge.h"

class JniJavaBridge : public JavaBridge {
public:
    // The activity class whose static openURL(String) opens an address.
    static constexpr const char* kEngineActivityClass = "com/quillet/frondel/lib/GameActivity";

    // Calls a static method returning nothing the game uses; false when it was skipped.
    static bool callStaticMethod(const char* className, const char* method, const char* signature,
                                 const std::string* textArg);

protected:
    void callStatic(const std::string& method) override;
    void callStaticWithText(const std::string& method, const std::string& text) override;
    void openAddress(const std::string& address) override;
};
