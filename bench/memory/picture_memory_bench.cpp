// Memory the pictures take on a surface, with the design-size set alone and with the
// double-size set the large tablets draw: a whole visit (the title, every treatment and the
// doctor's bag played with its play script from tests/play, then every mini-game from the
// title's chooser), each set in a child process of its own.
//
// Printed per set: the high-water mark of the cached pictures' pixels (4 bytes a pixel: what
// their decoded copies, or their textures on a phone, take), the pictures cached at that mark,
// and the child's peak resident memory.
//
//   build/release/bench/memory/picture_memory_bench            # 1536 x 2048
//   build/release/bench/memory/picture_memory_bench 768 1024

#include "app/GameApp.h"
#include "app/ScreenOpener.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "support/PlayScript.h"
#include "testing/RecordingJavaBridge.h"

#include "engine/core/Director.h"
#include "engine/platform/Platform.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/services/SettingsStore.h"
#include "engine/testing/Harness.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

struct Peak {
    size_t pictureBytes = 0;
    size_t pictures = 0;
    size_t doubleSize = 0;  // of those, from the double-size set
    int scriptsFailed = 0;
};

void sample(Peak& peak) {
    eng::TextureCache& cache = eng::TextureCache::instance();
    size_t bytes = 0, doubled = 0;
    const std::vector<std::string> names = cache.names();
    for (const std::string& name : names) {
        const eng::Texture* texture = cache.find(name);
        const double perPoint = texture->pixelsPerPoint();
        bytes += static_cast<size_t>(texture->size().width * perPoint) *
                 static_cast<size_t>(texture->size().height * perPoint) * 4;
        if (texture->pixelsPerPoint() > 1) ++doubled;
    }
    if (bytes > peak.pictureBytes) peak = {bytes, names.size(), doubled, peak.scriptsFailed};
}

void playScreen(eng::Harness& harness, const std::string& name, Peak& peak) {
    eng::Random::seed(1);  // where the play scripts find the random source, as --open seeds it
    std::string error;
    if (!ScreenOpener::open(name, ScreenOpener::isGame(name)) ||
        !PlayScript(harness).play(PlayScript::pathOf(name), error)) {
        ++peak.scriptsFailed;
    }
    harness.advance(2.0);  // the popup and its way out
}

Peak visit(const eng::Size& surface, bool doubleSizeSet) {
    if (!doubleSizeSet) {  // the asset folder alone, as `--asset-dir` searches it
        eng::FileUtils::instance().clearSearchPaths();
        eng::FileUtils::instance().addSearchPath(eng::FileUtils::defaultSearchPath());
    }
    GameApp::instance().resetForNewProcess();
    eng::HarnessOptions options;
    options.surface = surface;
    options.now = "2027-03-01 10:00:00";
    options.designSize = false;
    eng::Harness harness(options);
    Peak peak;
    eng::Director::instance().addFrameStartHook([&peak] { sample(peak); });
    RecordingJavaBridge::install();
    eng::SettingsStore::instance().setBool(keys::ToolInApp1, true);  // the doctor's tools bought
    GameApp::instance().start();
    harness.advance(2.0);
    std::vector<std::string> games;
    for (const std::string& name : ScreenOpener::knownNames()) {
        if (ScreenOpener::isGame(name)) {
            games.push_back(name);
        } else {
            playScreen(harness, name, peak);
        }
    }
    for (const std::string& name : games) {
        eng::Director::instance().replaceAllScenes(HelloWorld::scene());
        harness.advance(1.0);
        playScreen(harness, name, peak);
    }
    return peak;
}

// Runs one visit in a child process and prints its line.
bool report(const eng::Size& surface, bool doubleSizeSet) {
    int channel[2];
    if (pipe(channel) != 0) return false;
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(channel[0]);
        if (!std::freopen("/dev/null", "w", stderr)) _exit(4);
        const Peak peak = visit(surface, doubleSizeSet);
        if (write(channel[1], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) _exit(3);
        _exit(0);
    }
    close(channel[1]);
    Peak peak;
    const bool got = read(channel[0], &peak, sizeof peak) == static_cast<ssize_t>(sizeof peak);
    close(channel[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    std::printf("%gx%g %-16s pictures peak %7.1f MB (%3zu cached, %3zu double-size), resident peak %7.1f MB%s\n",
                surface.width, surface.height, doubleSizeSet ? "double-size set" : "design-size set",
                static_cast<double>(peak.pictureBytes) / kMegabyte, peak.pictures, peak.doubleSize,
                static_cast<double>(usage.ru_maxrss) * 1024.0 / kMegabyte,
                peak.scriptsFailed ? (", " + std::to_string(peak.scriptsFailed) + " scripts failed").c_str() : "");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    eng::Size surface(1536, 2048);
    if (argc == 3 && std::atoi(argv[1]) > 0 && std::atoi(argv[2]) > 0) {
        surface = eng::Size(static_cast<float>(std::atoi(argv[1])), static_cast<float>(std::atoi(argv[2])));
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: picture_memory_bench [WIDTH HEIGHT]\n");
        return 2;
    }
    const bool both = eng::TextureCache::pixelsPerPointFor(surface) > 1;
    return report(surface, false) && (!both || report(surface, true)) ? 0 : 1;
}
