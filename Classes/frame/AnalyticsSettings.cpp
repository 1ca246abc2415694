#include "frame/AnalyticsSettings.h"

#include <cstdlib>

#ifndef WELLBO_GA_ENDPOINT
#define WELLBO_GA_ENDPOINT ""
#endif
#ifndef WELLBO_GA_APP_NAME
#define WELLBO_GA_APP_NAME "Wellbo"
#endif
#ifndef WELLBO_GA_PROPERTY_ID
#define WELLBO_GA_PROPERTY_ID "UA-00000000-1"
#endif
#ifndef WELLBO_GA_APP_ID
#define WELLBO_GA_APP_ID "com.plimora.wellbogame"
#endif
#ifndef WELLBO_GA_APP_VERSION
#define WELLBO_GA_APP_VERSION "1.0.1"
#endif

namespace {

// An environment variable that is set (even to empty) replaces the built-in value, so a test
// can also switch the endpoint off.
std::string setting(const char* name, const char* builtIn) {
    const char* fromEnvironment = std::getenv(name);
    return fromEnvironment ? fromEnvironment : builtIn;
}

}  // namespace

AnalyticsSettings AnalyticsSettings::current() {
    AnalyticsSettings s;
    s.endpoint = setting("WELLBO_GA_ENDPOINT", WELLBO_GA_ENDPOINT);
    s.appName = setting("WELLBO_GA_APP_NAME", WELLBO_GA_APP_NAME);
    s.propertyId = setting("WELLBO_GA_PROPERTY_ID", WELLBO_GA_PROPERTY_ID);
    s.appId = setting("WELLBO_GA_APP_ID", WELLBO_GA_APP_ID);
    s.appVersion = setting("WELLBO_GA_APP_VERSION", WELLBO_GA_APP_VERSION);
    return s;
}
