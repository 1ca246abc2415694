#pragma once
// Build settings of the screen-view hits. Each is a CMake cache variable of the same name
// (compiled in as a definition) and can be overridden at run time by an environment variable
// of that name, which the tests use to aim hits at a local server:
//
//   WELLBO_GA_ENDPOINT     the collection endpoint ("https://host/collect"); empty (the
//                          default): hits are logged as not sent, nothing goes on the network
//   WELLBO_GA_APP_NAME     "Wellbo"
//   WELLBO_GA_PROPERTY_ID  the property identifier (letters, digits, dashes)
//   WELLBO_GA_APP_ID       "com.plimora.wellbogame"
//   WELLBO_GA_APP_VERSION  "1.0.1"

#include <string>

struct AnalyticsSettings {
    std::string endpoint;
    std::string appName;
    std::string propertyId;
    std::string appId;
    std::string appVersion;

    // The compiled-in values with the environment's overrides, read now.
    static AnalyticsSettings current();
};
