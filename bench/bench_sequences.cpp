// Each calculation sequence in-process against a store file of the defaults, store reads
// included. Goal: every sequence well under 1 ms per run (more than 1000 runs per second).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/formulas/conversion_formulas.h"
#include "core/formulas/price_formulas.h"
#include "core/formulas/trade_formulas.h"
#include "core/store/default_data.h"
#include "core/store/settings_store.h"

namespace {

using namespace myrtavo;

// Fixed settings, so every run parses and formats the same way.
const TFormatSettings kSettings{".", ","};

// A temporary folder holding a store file of the defaults, for the whole program run.
class DefaultStore {
  public:
    DefaultStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "myrtavo-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the writable buffer with a unique name and creates the
        // folder. It returns null on failure.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        // The callback throws, so a failed write stops the store from being built at all rather
        // than leaving a partial file to measure against.
        SaveDefaultData(file(), [](const Message& message) {
            throw std::runtime_error("cannot write the defaults: " + message.English());
        });
    }
    ~DefaultStore() {
        std::error_code ignored;
        // The error_code overload keeps the destructor from throwing while the program exits.
        std::filesystem::remove_all(folder_, ignored);
    }
    std::filesystem::path file() const { return folder_ / "settings.reg"; }

  private:
    std::filesystem::path folder_;
};

// A function-local static: the store is made when a benchmark first needs it, shared by all later
// ones, and removed at program exit.
const DefaultStore& Store() {
    static const DefaultStore store;
    return store;
}

// Counts the texts written so the work cannot be optimised away.
struct Sink {
    std::size_t texts = 0;
    Output output() {
        // Only non-empty texts are counted; the first argument is ignored.
        return [this](const std::string&, const std::string& text) { texts += !text.empty(); };
    }
};

void Report(benchmark::State& state, const Sink& sink) {
    // Marks the count as used, so the calls that fill it cannot be optimised away.
    benchmark::DoNotOptimize(sink.texts);
    // kIsRate divides the iteration count by the elapsed time, so the counter reads as runs per
    // second.
    state.counters["runs_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_StartPanel(benchmark::State& state) {
    Sink sink;
    for (auto _ : state)
        StartPanel(
            Store().file(), kSettings, sink.output(), [] {}, [](const Message&) {});
    Report(state, sink);
}

void BM_RefreshPanel(benchmark::State& state) {
    Sink sink;
    for (auto _ : state) PricePanel(Store().file(), kSettings, sink.output());
    Report(state, sink);
}

void BM_Zakah(benchmark::State& state) {
    Sink sink;
    for (auto _ : state) Zakah(Store().file(), "100", kSettings, sink.output());
    Report(state, sink);
}

void BM_ConvertLira(benchmark::State& state) {
    Sink sink;
    for (auto _ : state) ConvertLira(Store().file(), "3", kSettings, sink.output());
    Report(state, sink);
}

void BM_ConvertGrade(benchmark::State& state) {
    Sink sink;
    // This sequence takes no store file, so it is the only one here without store reads, and alone
    // it never creates the store.
    for (auto _ : state) ConvertGrade("24", Grade::Grade24, kSettings, sink.output());
    Report(state, sink);
}

void BM_BuyGold(benchmark::State& state) {
    Sink sink;
    for (auto _ : state)
        BuyGold(Store().file(), "1000000", Currency::Dinar, Unit::Msqal, kSettings, sink.output());
    Report(state, sink);
}

void BM_SellGold(benchmark::State& state) {
    Sink sink;
    for (auto _ : state)
        SellGold(Store().file(), "2", Grade::Grade24, Unit::Msqal, kSettings, sink.output());
    Report(state, sink);
}

BENCHMARK(BM_StartPanel);
BENCHMARK(BM_RefreshPanel);
BENCHMARK(BM_Zakah);
BENCHMARK(BM_ConvertLira);
BENCHMARK(BM_ConvertGrade);
BENCHMARK(BM_BuyGold);
BENCHMARK(BM_SellGold);

}  // namespace
