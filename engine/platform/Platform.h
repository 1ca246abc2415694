#pragma once
// Platform services: asset lookup, device language, clock, random source, log, opening an address.

#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// Assets are found by their bare file name in the asset folders (searched recursively);
// names are used exactly as written, blanks included.
//
// A folder may also hold copies of some assets for one language, in "lang/<code>/" right under
// it (the voice lines). Those copies stay out of the bare-name index; while the language source
// names a code, a name resolves to that language's copy when there is one, else to the
// ordinary file, so callers keep asking for the same names in every language.
class FileUtils {
public:
    static constexpr const char* kLanguageFolder = "lang";

    static FileUtils& instance();
    // Adds a folder to search; its files are indexed by bare name (first folder wins).
    void addSearchPath(const std::string& folder);
    void clearSearchPaths();
    // Full path of an asset, or empty when there is none.
    std::string fullPathFor(const std::string& name) const;
    // Called on every look-up for the current language's folder code ("fr"); empty or unset:
    // no language copies are used.
    void setLanguageSource(std::function<std::string()> currentCode) { languageSource_ = std::move(currentCode); }
    // Path of this language's copy of an asset, or empty when the language has none.
    std::string languageCopyFor(const std::string& code, const std::string& name) const;
    bool exists(const std::string& name) const { return !fullPathFor(name).empty(); }
    // Contents of an asset (or of a full path); empty with ok=false when unreadable.
    std::vector<uint8_t> readData(const std::string& nameOrPath, bool* ok = nullptr) const;
    std::string readText(const std::string& nameOrPath, bool* ok = nullptr) const;
    // The folder searched from the start: $WELLBO_ASSET_DIR, else the build's asset folder.
    static std::string defaultSearchPath();
    // The folder of the double-size pictures searched from the start, after the asset folder:
    // $WELLBO_PICTURES_2X_DIR, else the build's own when the asset folder is the build's.
    static std::string defaultPictures2xPath();
    // A writable folder for the settings store and the like.
    void setWritablePath(const std::string& folder) { writable_ = folder; }
    const std::string& writablePath() const { return writable_; }

private:
    using Index = std::vector<std::pair<std::string, std::string>>;  // name -> path, sorted by name
    static void indexFolder(const std::string& folder, Index& into);
    static void indexLanguageCopies(const std::string& folder, std::vector<std::pair<std::string, Index>>& into);

    std::vector<std::string> folders_;
    Index index_;
    std::vector<std::pair<std::string, Index>> languageIndex_;  // code -> its copies
    std::function<std::string()> languageSource_;
    std::string writable_;
};

class Device {
public:
    // Two-letter ISO 639-1 code ("en" unless set).
    static std::string language();
    static void setLanguage(const std::string& code);
    // Opens an address through the platform (the runner logs it; never run as a command).
    static void openURL(const std::string& url);
    static void setOpenURLHandler(std::function<void(const std::string&)> handler);
};

// Local time. Real by default; tests and the runner fix a start and advance it with frames.
// Moments are 64-bit seconds since 1970-01-01 00:00:00 UTC whatever the platform's time_t
// (32 bits on older phones, where it ends in 2038): the calendar arithmetic is our own
// (CivilDate), the time zone's offset and summer time the platform's.
class Clock {
public:
    using Seconds = int64_t;
    static Seconds now();
    static std::tm localNow();
    // A moment in the device's time zone / in UTC, broken down (years past 2038 too).
    static std::tm localTime(Seconds t);
    static std::tm universalTime(Seconds t);
    // Reads a local date-time "YYYY-MM-DD HH:MM:SS": a real day of its month, hours 0-23,
    // minutes and seconds 0-59, from 1970-01-01 00:00:00 UTC up to the year 9999. The one
    // check of that range (the runner's --now uses it too). False, out untouched, otherwise.
    static bool parseLocal(const std::string& localDateTime, Seconds& out);
    // Fixes the clock at a local date-time (parseLocal); false, with a log line and the clock
    // unchanged, if it is not one.
    static bool setFixed(const std::string& localDateTime);
    static void setFixed(Seconds t);
    static void useRealTime();
    // Moves a fixed clock on (the director calls this each frame).
    static void advance(double seconds);
};

// arc4random-style source of 32-bit values.
class Random {
public:
    // The game's source: every draw the game plays by.
    static uint32_t next();
    // The particle systems' own source. A decoration takes as many numbers as its file asks
    // for, so a missing, edited or broken particle file must not shift the game's draws.
    static uint32_t nextForParticles();
    // Seeds both sources with the same seed (each gives its own sequence).
    static void seed(uint64_t seed);
};

class LogSink;

// printf-style log lines to the log output (stderr, or logcat in the Android library) and to
// the trace when one is open. log() is for information; the other two for what went wrong,
// with the game going on (logWarning) or something lost, such as saving (logError).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A listener that hears every line besides the output (tests collect them); nullptr: none.
void setLogSink(std::function<void(const std::string&)> sink);
// Replaces the log output (nullptr: stderr again) and hands back the old one.
std::unique_ptr<LogSink> setLogOutput(std::unique_ptr<LogSink> output);

}  // namespace eng

// The game calls these by their platform names.
inline uint32_t arc4random() { return eng::Random::next(); }
