// The settings store on its file: one ReadString of a file holding the six defaults (every read
// opens and parses the file), and one WriteString (a locked, flushed, renamed transaction).
// Prints reads and writes per second as items_per_second; reads should reach 20,000/s.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/store/settings_store.h"

namespace {

namespace fs = std::filesystem;

class TempStore {
  public:
    TempStore() {
        char pattern[] = "/tmp/myrtavo-bench-XXXXXX";
        folder_ = ::mkdtemp(pattern);
        myrtavo::SaveDefaultData(File(), myrtavo::TFormatSettings{}, [](const std::string&) {});
    }
    ~TempStore() { fs::remove_all(folder_); }
    fs::path File() const { return folder_ / "settings.reg"; }

  private:
    fs::path folder_;
};

void ReadString(benchmark::State& state) {
    TempStore store;
    myrtavo::SettingsStore Regkey(store.File());
    Regkey.OpenKey();
    for (auto _ : state) benchmark::DoNotOptimize(Regkey.ReadString("addition"));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("reads");
}
BENCHMARK(ReadString)->UseRealTime();

void WriteString(benchmark::State& state) {
    TempStore store;
    myrtavo::SettingsStore Regkey(store.File());
    Regkey.OpenKey();
    int i = 0;
    for (auto _ : state) Regkey.WriteString("goldprice", std::to_string(50 + (++i % 10)));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("writes");
}
BENCHMARK(WriteString)->UseRealTime();

}  // namespace
