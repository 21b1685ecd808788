// The holdings database: the total of 10,000 items read from the file, opening such a file, and
// the list of 100 statements.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ledger/database/database.h"

namespace myrtavo {
namespace {

const HoldingsPrices kPrices{52, 0.35, 5, 7.216, 1250, 21, 85, WornJewellery::Counted};

// A database in a fresh temporary folder, removed at the end.
struct BenchDatabase {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("myrtavo-bench-ledger-" + std::to_string(::getpid()));
    BenchDatabase() { std::filesystem::create_directories(folder); }
    ~BenchDatabase() { std::filesystem::remove_all(folder); }
    std::filesystem::path file() const { return folder / "myrtavo.db"; }
};

void AddItems(LedgerDatabase& database, int count) {
    const char* const units[] = {"g", "msqal", "lira"};
    const char* const grades[] = {"24", "21", "22", "18", "9"};
    std::vector<HoldingItem> items;
    for (int i = 0; i < count; ++i)
        items.push_back(MakeHoldingItem("item " + std::to_string(i), std::to_string(1 + i % 50),
                                        units[i % 3], i % 3 == 2 ? "22" : grades[i % 5],
                                        i % 4 == 0));
    database.AddItems(items);
}

// Reading every item of an open database and working out the total.
void BM_TotalOf10000Items(benchmark::State& state) {
    BenchDatabase bench;
    LedgerDatabase database(bench.file());
    AddItems(database, 10000);
    for (auto _ : state) benchmark::DoNotOptimize(TotalOf(database.Items(), kPrices));
}
BENCHMARK(BM_TotalOf10000Items)->Unit(benchmark::kMillisecond);

// Opening a file of 10,000 items: its checks (quick_check reads it whole) and its set-up.
void BM_Open10000Items(benchmark::State& state) {
    BenchDatabase bench;
    {
        LedgerDatabase database(bench.file());
        AddItems(database, 10000);
    }
    for (auto _ : state) LedgerDatabase database(bench.file());
}
BENCHMARK(BM_Open10000Items)->Unit(benchmark::kMillisecond);

// Listing 100 statements (each of 20 items) of an open database.
void BM_List100Statements(benchmark::State& state) {
    BenchDatabase bench;
    LedgerDatabase database(bench.file());
    AddItems(database, 20);
    for (int year = 0; year < 100; ++year)
        database.CloseStatement({1930 + year, 1, 1}, kPrices, "", "2026-12-17T00:00:00Z");
    for (auto _ : state) benchmark::DoNotOptimize(database.Statements());
}
BENCHMARK(BM_List100Statements)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace myrtavo
