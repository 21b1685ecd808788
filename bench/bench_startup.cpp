// Start-up: time from process start to the main window shown (the program quits right after
// its first show, MYRTAVO_QUIT_AFTER_SHOW) and peak memory, against a bare Qt window program of
// the same size, under the offscreen platform. The settings are stored beforehand, the chart
// address among them (ChartUrl): a closed port on 127.0.0.1, so the start-up chart check runs. Both
// programs run alternately under the same environment, each once first to warm the file cache; the
// figures are medians over the runs. Targets: at most 1.3 times the time and 1.2 times the memory
// of the bare program.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Run {
    double seconds = 0;
    double cpuSeconds = 0;  // user + system
    long peakKiB = 0;
};

double Seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Starts `program`, waits for it, and returns its wall time and peak resident memory.
Run Measure(const char* program, const std::string& configHome) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("MYRTAVO_QUIT_AFTER_SHOW", "1", 1);
        unsetenv("MYRTAVO_CHART_URL");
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
    run.cpuSeconds = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakKiB = usage.ru_maxrss;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) run.seconds = -1;
    return run;
}

// A port on 127.0.0.1 that nothing listens on: bound, read, closed.
int ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// A settings folder holding the six settings and the chart address.
std::string ScratchConfig() {
    const auto folder =
        std::filesystem::temp_directory_path() / ("myrtavo-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "myrtavo");
    std::ofstream(folder / "myrtavo" / "settings.reg")
        << "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\Software\\myrtavo\\Setting]\n"
           "\"weightoflira\"=\"7.216\"\n\"goldprice\"=\"52\"\n\"dolarprice\"=\"1250\"\n"
           "\"wofmsqal\"=\"5\"\n\"addition\"=\"0.35\"\n\"Grade\"=dword:00000015\n"
           "\"ChartUrl\"=\"http://127.0.0.1:"
        << ClosedPort() << "/chart.png\"\n\n";
    return folder.string();
}

void BM_Startup(benchmark::State& state) {
    const std::string config = ScratchConfig();
    Measure(MYRTAVO_PROGRAM, config);  // warms the file cache
    Measure(MYRTAVO_BARE_WINDOW, config);
    std::vector<double> program, bare, programCpu, bareCpu;
    std::vector<long> programKiB, bareKiB;
    for (auto _ : state) {
        const Run a = Measure(MYRTAVO_PROGRAM, config);
        const Run b = Measure(MYRTAVO_BARE_WINDOW, config);
        if (a.seconds < 0 || b.seconds < 0) {
            state.SkipWithError("a program did not end normally");
            break;
        }
        program.push_back(a.seconds);
        bare.push_back(b.seconds);
        programCpu.push_back(a.cpuSeconds);
        bareCpu.push_back(b.cpuSeconds);
        programKiB.push_back(a.peakKiB);
        bareKiB.push_back(b.peakKiB);
    }
    std::filesystem::remove_all(config);
    if (program.empty()) return;
    const double ms = 1000 * Median(program), bareMs = 1000 * Median(bare);
    const double cpuMs = 1000 * Median(programCpu), bareCpuMs = 1000 * Median(bareCpu);
    const double kib = Median(programKiB), bareKib = Median(bareKiB);
    state.counters["myrtavo_ms"] = ms;
    state.counters["bare_ms"] = bareMs;
    state.counters["time_ratio"] = ms / bareMs;
    state.counters["cpu_ratio"] = cpuMs / bareCpuMs;
    state.counters["myrtavo_KiB"] = kib;
    state.counters["bare_KiB"] = bareKib;
    state.counters["memory_ratio"] = kib / bareKib;
    std::printf(
        "start-up (median of %zu): myrtavo %.1f ms, bare window %.1f ms, ratio %.2f (target <= "
        "1.3)\n",
        program.size(), ms, bareMs, ms / bareMs);
    std::printf("processor time: myrtavo %.1f ms, bare window %.1f ms, ratio %.2f\n", cpuMs,
                bareCpuMs, cpuMs / bareCpuMs);
    std::printf("peak memory: myrtavo %.0f KiB, bare window %.0f KiB, ratio %.2f (target <= 1.2)\n",
                kib, bareKib, kib / bareKib);
}
BENCHMARK(BM_Startup)->Iterations(21)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
