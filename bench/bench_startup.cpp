// Start-up: time from process start to the main window shown (the program quits right after
// its first show, MYRTAVO_QUIT_AFTER_SHOW) and peak memory, against a bare Qt window program of
// the same size, under the offscreen platform. The chart window's download goes to a closed port
// on 127.0.0.1. Targets: at most 1.3 times the time and 1.2 times the memory of the bare program.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Run {
    double seconds = 0;
    long peakKiB = 0;
};

// Starts `program`, waits for it, and returns its wall time and peak resident memory.
Run Measure(const char* program, const std::string& configHome) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("MYRTAVO_QUIT_AFTER_SHOW", "1", 1);
        setenv("MYRTAVO_CHART_URL", "http://127.0.0.1:9/chart.png", 1);
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        if (!std::freopen("/dev/null", "w", stderr)) _exit(127);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKiB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.seconds = -1;
    return run;
}

std::string ScratchConfig() {
    const auto folder = std::filesystem::temp_directory_path() / ("myrtavo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "myrtavo");
    return folder.string();
}

void BM_Startup(benchmark::State& state) {
    const std::string config = ScratchConfig();
    Measure(MYRTAVO_PROGRAM, config);  // first run writes the defaults; later runs are normal starts
    double program = 0, bare = 0;
    long programKiB = 0, bareKiB = 0;
    int runs = 0;
    for (auto _ : state) {
        const Run a = Measure(MYRTAVO_PROGRAM, config);
        const Run b = Measure(MYRTAVO_BARE_WINDOW, config);
        if (a.seconds < 0 || b.seconds < 0) {
            state.SkipWithError("a program did not end normally");
            break;
        }
        program += a.seconds;
        bare += b.seconds;
        programKiB = std::max(programKiB, a.peakKiB);
        bareKiB = std::max(bareKiB, b.peakKiB);
        ++runs;
    }
    std::filesystem::remove_all(config);
    if (runs == 0) return;
    state.counters["myrtavo_ms"] = 1000 * program / runs;
    state.counters["bare_ms"] = 1000 * bare / runs;
    state.counters["time_ratio"] = program / bare;
    state.counters["myrtavo_KiB"] = static_cast<double>(programKiB);
    state.counters["bare_KiB"] = static_cast<double>(bareKiB);
    state.counters["memory_ratio"] = static_cast<double>(programKiB) / bareKiB;
    std::printf("start-up: myrtavo %.1f ms, bare window %.1f ms, ratio %.2f (target <= 1.3)\n",
                1000 * program / runs, 1000 * bare / runs, program / bare);
    std::printf("peak memory: myrtavo %ld KiB, bare window %ld KiB, ratio %.2f (target <= 1.2)\n",
                programKiB, bareKiB, static_cast<double>(programKiB) / bareKiB);
}
BENCHMARK(BM_Startup)->Iterations(10)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
