// Memory of a whole visit as a phone plays it: the game drawn every frame through the OpenGL ES 2
// backend (an EGL pbuffer under Mesa, whose software rasteriser keeps the textures in the
// process, as a phone's shared graphics memory counts them against the app), from the title
// through every treatment the hub's spots open and the doctor's bag, each played with its play
// script from tests/play, then one game of each kind from the title's chooser.
//
// The visit runs in a child process, so its peak resident memory (the kernel's high-water mark)
// is its own. Printed: that peak; the peak of its anonymous memory, which leaves out the mapped
// code of the libraries (Mesa's software driver among them); and the high-water marks of the
// pictures' decoded CPU copies and of the texture data, counted every frame, with the pictures
// cached at the peak.
//
//   build/release/bench/gles2/visit_memory_bench            # 768 x 1024
//   build/release/bench/gles2/visit_memory_bench 1080 1920 --per-screen
//   build/release/bench/gles2/visit_memory_bench --undrawn  # no drawing, as the game's tests run
//   build/release/bench/gles2/visit_memory_bench --per-screen Matching Boo_Slide  # these alone
//
// Budget: a peak of 80 MB.

#include "app/GameApp.h"
#include "app/ScreenOpener.h"
#include "frame/SettingsKeys.h"
#include "hub/HelloWorld.h"
#include "support/PlayScript.h"
#include "testing/RecordingJavaBridge.h"

#include "engine/core/Director.h"
#include "engine/core/Ref.h"
#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/render/gles2/Gles2Renderer.h"
#include "engine/render/gles2/egl/EglOffscreen.h"
#include "engine/services/SettingsStore.h"
#include "engine/testing/Harness.h"

#include <GLES2/gl2.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr double kBudgetMegabytes = 80.0;
constexpr double kMegabyte = 1024.0 * 1024.0;

struct Peaks {
    size_t decodedBytes = 0;   // CPU copies of the cached pictures
    size_t textureBytes = 0;   // texture data the renderer holds
    size_t pictures = 0;       // pictures cached when the sum of both peaked
    size_t sum = 0;
    double startMegabytes = 0; // resident on the title, before the visit
    double contextMegabytes = 0;     // resident with the GL context and renderer made, no game yet
    double contextAnonMegabytes = 0; // of which anonymous
    double anonMegabytes = 0;        // peak anonymous resident memory, sampled every frame
    int screens = 0;           // screens opened
    char anonScreen[64] = "";  // the screen where the anonymous memory peaked
    char sumPictures[512] = "";// the largest pictures cached when decoded + texture data peaked
    int scriptsFailed = 0;
};

// Anonymous resident memory now (RssAnon in /proc/self/status): the process's own data (heap,
// pictures, the software rasteriser's textures) without the libraries' mapped code, of which
// Mesa's libLLVM alone is over 50 MB here and a phone's driver has nothing like.
double anonymousMegabytes() {
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) return 0;
    char line[256];
    long kilobytes = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "RssAnon: %ld kB", &kilobytes) == 1) break;
    }
    std::fclose(status);
    return static_cast<double>(kilobytes) / 1024.0;
}

std::string largestPictures(size_t count);
std::string currentScreen = "the title";  // the screen being played, for the peaks

void sample(Peaks& peaks, const eng::Gles2Renderer& renderer) {
    const double anonymous = anonymousMegabytes();
    if (anonymous > peaks.anonMegabytes) {
        peaks.anonMegabytes = anonymous;
        std::snprintf(peaks.anonScreen, sizeof peaks.anonScreen, "%s", currentScreen.c_str());
    }
    size_t decoded = 0;
    const std::vector<std::string> names = eng::TextureCache::instance().names();
    for (const std::string& name : names) decoded += eng::TextureCache::instance().find(name)->decodedBytes();
    const size_t textures = renderer.textureBytesHeld();
    peaks.decodedBytes = std::max(peaks.decodedBytes, decoded);
    peaks.textureBytes = std::max(peaks.textureBytes, textures);
    if (decoded + textures > peaks.sum) {
        peaks.sum = decoded + textures;
        peaks.pictures = names.size();
        std::snprintf(peaks.sumPictures, sizeof peaks.sumPictures, "%s in %s", largestPictures(4).c_str(), currentScreen.c_str());
    }
}

struct Settings {
    int width = 768;
    int height = 1024;
    bool perScreen = false;  // --per-screen: resident memory after each screen
    bool undrawn = false;    // --undrawn: nothing drawn, as the game's tests run it
    std::vector<std::string> only;  // screens named on the command line: just these
};
Settings settings;
int reportFd = STDOUT_FILENO;  // the visit's own lines; the game's log goes nowhere

// Resident memory now, from /proc/self/statm.
double residentMegabytes() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMegabyte;
}

// The largest cached pictures, "name WxH" each, biggest first.
std::string largestPictures(size_t count) {
    std::vector<std::pair<double, std::string>> pictures;
    for (const std::string& name : eng::TextureCache::instance().names()) {
        const eng::Size size = eng::TextureCache::instance().find(name)->size();
        pictures.emplace_back(static_cast<double>(size.width) * size.height,
                              name + " " + std::to_string(static_cast<int>(size.width)) + "x" +
                                  std::to_string(static_cast<int>(size.height)));
    }
    std::sort(pictures.rbegin(), pictures.rend());
    std::string text;
    for (size_t i = 0; i < std::min(count, pictures.size()); ++i) text += (i ? ", " : "") + pictures[i].second;
    return text;
}

void playScreen(eng::Harness& harness, const std::string& name, Peaks& peaks, const eng::Gles2Renderer& renderer) {
    if (!settings.only.empty() && std::find(settings.only.begin(), settings.only.end(), name) == settings.only.end()) {
        return;
    }
    eng::Random::seed(1);  // where the play scripts find the random source, as --open seeds it
    if (!ScreenOpener::open(name, ScreenOpener::isGame(name))) {
        dprintf(reportFd, "visit: cannot open %s\n", name.c_str());
        ++peaks.scriptsFailed;
        return;
    }
    ++peaks.screens;
    currentScreen = name;
    std::string error;
    if (!PlayScript(harness).play(PlayScript::pathOf(name), error)) {
        dprintf(reportFd, "visit: %s\n", error.c_str());
        ++peaks.scriptsFailed;
    }
    harness.advance(2.0);  // the popup and its way out
    if (settings.perScreen) {
        // What the allocator has handed out and not had back: small blocks in its heap, large
        // ones mapped on their own.
        const struct mallinfo2 heap = mallinfo2();
        dprintf(reportFd, "  after %-24s %7.1f MB resident (%5.1f MB anonymous), %3zu pictures cached, %5.1f MB textures\n"
                "        allocated %.1f MB in the heap and %.1f MB in large blocks; largest: %s\n",
                name.c_str(), residentMegabytes(), anonymousMegabytes(), eng::TextureCache::instance().names().size(),
                static_cast<double>(renderer.textureBytesHeld()) / kMegabyte, static_cast<double>(heap.uordblks) / kMegabyte,
                static_cast<double>(heap.hblkhd) / kMegabyte, largestPictures(4).c_str());
    }
}

// The whole visit in this process; false when no GL context could be had.
bool visit(Peaks& peaks) {
    const int width = settings.width;
    const int height = settings.height;
    auto context = eng::EglOffscreen::create(width, height);
    if (!context) return false;
    GameApp::instance().resetForNewProcess();
    eng::HarnessOptions options;
    options.surface = eng::Size(static_cast<float>(width), static_cast<float>(height));
    options.now = "2027-03-01 10:00:00";
    options.designSize = false;
    eng::Harness harness(options);
    auto renderer = eng::Gles2Renderer::create(options.surface);
    if (!renderer) return false;
    peaks.contextMegabytes = residentMegabytes();
    peaks.contextAnonMegabytes = anonymousMegabytes();
    if (!settings.undrawn) eng::Director::instance().setRenderer(renderer.get());
    // Each frame is finished before the next, as a phone's swap does: the driver frees what the
    // frame no longer needs only then.
    eng::Director::instance().addFrameStartHook([&peaks, &renderer] {
        glFinish();
        sample(peaks, *renderer);
    });
    RecordingJavaBridge::install();
    eng::SettingsStore::instance().setBool(keys::ToolInApp1, true);  // the doctor's tools bought
    GameApp::instance().start();
    harness.advance(2.0);
    peaks.startMegabytes = residentMegabytes();
    std::vector<std::string> games;
    for (const std::string& name : ScreenOpener::knownNames()) {
        if (ScreenOpener::isGame(name)) {
            games.push_back(name);
        } else {
            playScreen(harness, name, peaks, *renderer);
        }
    }
    for (const std::string& name : games) {
        eng::Director::instance().replaceAllScenes(HelloWorld::scene());
        harness.advance(1.0);
        playScreen(harness, name, peaks, *renderer);
    }
    eng::Director::instance().setRenderer(nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int sizes = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--per-screen") {
            settings.perScreen = true;
        } else if (arg == "--undrawn") {
            settings.undrawn = true;
        } else if (std::atoi(argv[i]) > 0 && sizes < 2) {
            (sizes++ == 0 ? settings.width : settings.height) = std::atoi(argv[i]);
        } else if (const auto names = ScreenOpener::knownNames(); std::count(names.begin(), names.end(), arg)) {
            settings.only.push_back(arg);
        } else {
            std::fprintf(stderr, "usage: visit_memory_bench [WIDTH HEIGHT] [--per-screen] [--undrawn] [SCREEN...]\n");
            return 2;
        }
    }
    std::fflush(stdout);
    int channel[2];
    if (pipe(channel) != 0) return 1;
    const pid_t pid = fork();
    if (pid < 0) return 1;
    if (pid == 0) {
        close(channel[0]);
        // glibc's allocator raises its threshold for mapping a block of its own each time
        // such a block is freed, and then keeps freed picture buffers in its heap for good; a
        // phone's allocator gives large blocks back. A fixed threshold does the same here, so
        // the peak shows the pictures held, not the allocator's leftovers.
        mallopt(M_MMAP_THRESHOLD, 256 * 1024);
        reportFd = dup(STDOUT_FILENO);
        if (!std::freopen("/dev/null", "w", stdout) || !std::freopen("/dev/null", "w", stderr)) _exit(4);
        Peaks peaks;
        const bool ran = visit(peaks);
        if (write(channel[1], &peaks, sizeof peaks) != static_cast<ssize_t>(sizeof peaks)) _exit(3);
        _exit(ran ? 0 : 2);
    }
    close(channel[1]);
    Peaks peaks;
    const bool got = read(channel[0], &peaks, sizeof peaks) == static_cast<ssize_t>(sizeof peaks);
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0 || !got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "visit_memory_bench: the visit did not run (no EGL context?)\n");
        return 1;
    }
    const double peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    std::printf("whole visit at %dx%d%s: %d screens (%d scripts not played through)\n", settings.width,
                settings.height, settings.undrawn ? ", undrawn" : "", peaks.screens, peaks.scriptsFailed);
    std::printf("  peak resident memory        %7.1f MB (budget %.0f MB; %.1f MB on the title before the visit)\n",
                peakMegabytes, kBudgetMegabytes, peaks.startMegabytes);
    std::printf("  peak anonymous memory       %7.1f MB in %s (the process's own data; %.1f MB resident,\n"
                "                                         %.1f MB of it anonymous, with the GL context alone)\n",
                peaks.anonMegabytes, peaks.anonScreen, peaks.contextMegabytes, peaks.contextAnonMegabytes);
    std::printf("  peak decoded CPU copies     %7.1f MB\n", static_cast<double>(peaks.decodedBytes) / kMegabyte);
    std::printf("  peak texture data           %7.1f MB\n", static_cast<double>(peaks.textureBytes) / kMegabyte);
    std::printf("  peak of both together       %7.1f MB, %zu pictures cached then\n"
                "        largest: %s\n",
                static_cast<double>(peaks.sum) / kMegabyte, peaks.pictures, peaks.sumPictures);
    return 0;
}
