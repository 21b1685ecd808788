// The settings store on its file. ReadString of a file holding the six defaults; one WriteString
// (a locked, flushed, renamed transaction); and, on large files (2,500 keys in 64 KB, 25,000 keys
// in 1 MiB, the settings key last): a get as myrtavo-calc does it, once while the file is
// unchanged and once after each change (every read then parses the file), and a Refresh panel.
// Prints reads and writes per second as items_per_second.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/formulas/price_formulas.h"
#include "core/store/default_data.h"
#include "core/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

class TempStore {
  public:
    // The defaults, after `keys` other keys that bring the file to about `bytes`.
    explicit TempStore(int keys = 0, std::size_t bytes = 0) {
        char pattern[] = "/tmp/myrtavo-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        if (keys > 0) {
            std::string text = "Windows Registry Editor Version 5.00\n\n";
            const std::size_t padding = bytes / static_cast<std::size_t>(keys);
            for (int k = 0; k < keys; ++k) {
                std::string block = "[HKEY_CURRENT_USER\\k" + std::to_string(k) + "]\n";
                if (padding >= block.size() + 10)
                    block += "\"v\"=\"" + std::string(padding - block.size() - 8, 'x') + "\"\n";
                text += block + "\n";
            }
            std::ofstream(File(), std::ios::binary) << text;
        }
        myrtavo::SaveDefaultData(File(), [](const myrtavo::Message&) {});
        // An old time stamp: the file is as a user's file usually is, long since written.
        const timespec old[] = {{1000000000, 0}, {1000000000, 0}};
        ::utimensat(AT_FDCWD, File().c_str(), old, 0);
    }
    ~TempStore() { fs::remove_all(folder_); }
    fs::path File() const { return folder_ / "settings.reg"; }
    // Another time stamp: the next read finds a changed file and parses it again.
    void Touch(long second) const {
        const timespec times[] = {{second, 0}, {second, 0}};
        ::utimensat(AT_FDCWD, File().c_str(), times, 0);
    }

  private:
    fs::path folder_;
};

void ReadString(benchmark::State& state) {
    TempStore store;
    myrtavo::SettingsStore settingsStore(store.File());
    settingsStore.OpenKey();
    for (auto _ : state) benchmark::DoNotOptimize(settingsStore.ReadString("addition"));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("reads");
}
BENCHMARK(ReadString)->UseRealTime();

void WriteString(benchmark::State& state) {
    TempStore store;
    myrtavo::SettingsStore settingsStore(store.File());
    settingsStore.OpenKey();
    int i = 0;
    for (auto _ : state) settingsStore.WriteString("goldprice", std::to_string(50 + (++i % 10)));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("writes");
}
BENCHMARK(WriteString)->UseRealTime();

// What `myrtavo-calc get goldprice` does: a store object, OpenKey, one ReadString.
std::string Get(const fs::path& file) {
    myrtavo::SettingsStore store(file);
    store.OpenKey();
    return store.ReadString("goldprice");
}

void GetLargeFile(benchmark::State& state) {
    const TempStore store(static_cast<int>(state.range(0)),
                          static_cast<std::size_t>(state.range(1)));
    for (auto _ : state) benchmark::DoNotOptimize(Get(store.File()));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(fs::file_size(store.File())) + " bytes, unchanged");
}
BENCHMARK(GetLargeFile)->Args({2500, 64 * 1024})->Args({25000, 1000 * 1024})->UseRealTime();

void GetLargeFileAfterChange(benchmark::State& state) {
    const TempStore store(static_cast<int>(state.range(0)),
                          static_cast<std::size_t>(state.range(1)));
    long second = 1000000000;
    for (auto _ : state) {
        store.Touch(++second);
        benchmark::DoNotOptimize(Get(store.File()));
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::to_string(fs::file_size(store.File())) + " bytes, parsed every time");
}
BENCHMARK(GetLargeFileAfterChange)
    ->Args({2500, 64 * 1024})
    ->Args({25000, 1000 * 1024})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void RefreshLargeFile(benchmark::State& state) {
    const TempStore store(static_cast<int>(state.range(0)),
                          static_cast<std::size_t>(state.range(1)));
    long second = 1000000000;
    for (auto _ : state) {
        store.Touch(++second);
        myrtavo::PricePanel(store.File(), myrtavo::TFormatSettings{},
                            [](const std::string&, const std::string&) {});
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("Refresh panel, file changed before each");
}
BENCHMARK(RefreshLargeFile)
    ->Args({2500, 64 * 1024})
    ->Args({25000, 1000 * 1024})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
