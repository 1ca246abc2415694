#pragma once
// A Java side for tests: calls nothing, remembers every call in order. Installed by a test with
// RecordingJavaBridge::install(), which hands back a pointer that stays valid until the next
// JavaBridge::setInstance().

#include "frame/JavaBridge.h"

#include <string>
#include <vector>

class RecordingJavaBridge : public JavaBridge {
public:
    struct Call {
        std::string method;  // "showMore", "mainScreenTrue", "call_multilang", "openURL", ...
        std::string arg;     // the string argument or the opened address, else empty
        bool operator==(const Call& other) const {
            return method == other.method && arg == other.arg;
        }
    };

    static RecordingJavaBridge* install();

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> methods() const;
    size_t count(const std::string& method) const;
    void clear() { calls_.clear(); }

protected:
    void callStatic(const std::string& method) override;
    void callStaticWithText(const std::string& method, const std::string& text) override;
    void openAddress(const std::string& address) override;

private:
    std::vector<Call> calls_;
};

