// The price history: spans of a table of 100,000 days, the latest price of a day, reading and
// writing a CSV file of 100,000 lines, and importing one.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ledger/database/database.h"
#include "ledger/database/price_files.h"
#include "ledger/price_history.h"

namespace myrtavo {
namespace {

constexpr int kRows = 100000;

// A database in a fresh temporary folder, removed at the end.
struct BenchFolder {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("myrtavo-bench-prices-" + std::to_string(::getpid()));
    BenchFolder() { std::filesystem::create_directories(folder); }
    ~BenchFolder() { std::filesystem::remove_all(folder); }
};

// One line a day from 1900-01-01 on.
std::string CsvOfDays(int count) {
    std::string csv = "date,goldprice,dolarprice,addition\r\n";
    const int64_t first = JulianDay(CivilDate{1900, 1, 1});
    for (int i = 0; i < count; ++i)
        csv += IsoDate(CivilFromJulianDay(first + i)) + "," + std::to_string(20 + i % 7000) + "." +
               std::to_string(i % 100) + "," + std::to_string(1100 + i % 400) + ",0." +
               std::to_string(i % 10) + "\r\n";
    return csv;
}

struct Filled {
    BenchFolder bench;
    LedgerDatabase database{bench.folder / "myrtavo.db"};
    Filled() { database.AddPrices(ParsePriceCsv(CsvOfDays(kRows))); }
};

// A year of days out of 100,000 (the window's usual span).
void BM_SpanOfAYearIn100000Rows(benchmark::State& state) {
    Filled filled;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            filled.database.Prices(CivilDate{2000, 1, 1}, CivilDate{2000, 12, 31}));
}
BENCHMARK(BM_SpanOfAYearIn100000Rows)->Unit(benchmark::kMillisecond);

// Every row of 100,000.
void BM_All100000Rows(benchmark::State& state) {
    Filled filled;
    for (auto _ : state) benchmark::DoNotOptimize(filled.database.Prices());
}
BENCHMARK(BM_All100000Rows)->Unit(benchmark::kMillisecond);

void BM_LatestPriceOfADayIn100000Rows(benchmark::State& state) {
    Filled filled;
    for (auto _ : state)
        benchmark::DoNotOptimize(filled.database.LatestPriceOn(CivilDate{2050, 6, 15}));
}
BENCHMARK(BM_LatestPriceOfADayIn100000Rows)->Unit(benchmark::kMicrosecond);

void BM_ParseCsvOf100000Lines(benchmark::State& state) {
    const std::string csv = CsvOfDays(kRows);
    for (auto _ : state) benchmark::DoNotOptimize(ParsePriceCsv(csv));
}
BENCHMARK(BM_ParseCsvOf100000Lines)->Unit(benchmark::kMillisecond);

// The whole import: the file read and checked, the rows added in one transaction to a new
// database.
void BM_ImportCsvOf100000Lines(benchmark::State& state) {
    BenchFolder bench;
    const auto csv = bench.folder / "prices.csv";
    std::ofstream(csv, std::ios::binary) << CsvOfDays(kRows);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto file = bench.folder / ("import-" + std::to_string(round++) + ".db");
        state.ResumeTiming();
        LedgerDatabase database(file);
        benchmark::DoNotOptimize(ImportPriceCsvFile(database, csv));
    }
}
BENCHMARK(BM_ImportCsvOf100000Lines)->Unit(benchmark::kMillisecond);

void BM_ExportCsvOf100000Rows(benchmark::State& state) {
    Filled filled;
    const auto out = filled.bench.folder / "out.csv";
    for (auto _ : state) ExportPriceCsvFile(filled.database, out);
}
BENCHMARK(BM_ExportCsvOf100000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace myrtavo
