// The desktop runner as a player meets it: how long `wellbo` takes from its start to its first
// drawn frame (headless), and how much memory a run of the engine demo and of the game's title
// needs at its peak. Each figure comes from a child process of the built runner (next to this
// benchmark in the build tree, or WELLBO_BINARY). Goals: the title's first frame within 80 ms
// and 50 MB at 1080 x 1920 (the runner's default surface); the demo within 80 MB.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string runnerPath() {
    if (const char* env = std::getenv("WELLBO_BINARY"); env && *env) return env;
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (self.parent_path().parent_path() / "desktop" / "wellbo").string();
}

struct ChildRun {
    bool ok = false;
    double seconds = 0;
    double peakMegabytes = 0;
};

// Runs the runner with `args`, output discarded; wall time and peak resident memory.
ChildRun runRunner(const std::vector<std::string>& args) {
    std::vector<std::string> argv = {runnerPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) return {};
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<char*> raw;
        for (auto& a : argv) raw.push_back(a.data());
        raw.push_back(nullptr);
        execv(raw[0], raw.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) return {};
    ChildRun run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return run;
}

void reportFailure(benchmark::State& state) { state.SkipWithError(("cannot run " + runnerPath()).c_str()); }

// Start, one frame drawn into the headless surface, exit.
void BM_StartToFirstDrawnFrame(benchmark::State& state, std::vector<std::string> args) {
    double worst = 0;
    for (auto _ : state) {
        ChildRun run = runRunner(args);
        if (!run.ok) return reportFailure(state);
        state.SetIterationTime(run.seconds);
        worst = std::max(worst, run.seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["budget_ms"] = 80;
}

// Peak resident memory of a run of some seconds, drawing every frame.
void BM_PeakMemory(benchmark::State& state, std::vector<std::string> args, double budgetMegabytes) {
    double peak = 0;
    for (auto _ : state) {
        ChildRun run = runRunner(args);
        if (!run.ok) return reportFailure(state);
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    if (budgetMegabytes > 0) state.counters["budget_MB"] = budgetMegabytes;
}

const std::vector<std::string> kHeadless = {"--headless", "--temp-data", "--draw-always"};

std::vector<std::string> with(std::vector<std::string> extra) {
    std::vector<std::string> args = kHeadless;
    args.insert(args.end(), extra.begin(), extra.end());
    return args;
}

BENCHMARK_CAPTURE(BM_StartToFirstDrawnFrame, demo, with({"--demo", "--frames", "1"}))
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_StartToFirstDrawnFrame, game, with({"--frames", "1"}))
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK_CAPTURE(BM_PeakMemory, game_first_frame, with({"--frames", "1"}), 50.0)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_PeakMemory, demo_5s, with({"--demo", "--seconds", "5"}), 80.0)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK_CAPTURE(BM_PeakMemory, game_title_5s, with({"--seconds", "5"}), 0.0)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
