// Throughput of the number texts over a fixed mix of values: reading, the general format and
// the two pattern kinds the windows use most.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/number/number_text.h"

namespace {

using myrtavo::Extended;

// Fixed settings, not read from the system, so every run reads and formats with the same
// separators.
const myrtavo::TFormatSettings kSettings{".", ","};

// A function-local static: the list is built on the first call and then shared by every benchmark.
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts = {"7.216",        "52",
                                                   "1240",         "0.125",
                                                   "2.675",        "1234567.891",
                                                   "-2.5",         "5",
                                                   "0.0001",       "1e-5",
                                                   "99.995",       "  18  ",
                                                   "3.1415926535", "1e18",
                                                   "0.6",          "21.648",
                                                   "100000",       "0.333333333333333",
                                                   "1.5E-7",       "999999999999999.5"};
    return texts;
}

// The 20 texts, read with the same settings, plus two computed values, 22 in all. 1/3 and
// 22/24*52*5 (= 238.333…) have no finite decimal form.
const std::vector<Extended>& Values() {
    static const std::vector<Extended> values = [] {
        std::vector<Extended> out;
        // These values are whatever StrToFloat makes of the texts, so formatting them also depends
        // on the reader.
        for (const std::string& text : Texts()) out.push_back(myrtavo::StrToFloat(text, kSettings));
        out.push_back(static_cast<Extended>(1) / 3);
        out.push_back(static_cast<Extended>(22) / 24 * 52 * 5);
        return out;
    }();
    return values;
}

void BM_StrToFloat(benchmark::State& state) {
    const auto& texts = Texts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(myrtavo::StrToFloat(texts[i], kSettings));
        // The index goes back to 0 after the last text, so the benchmark cycles through the texts
        // in order.
        if (++i == texts.size()) i = 0;
    }
    // One item per iteration, so items_per_second is conversions per second.
    state.SetItemsProcessed(state.iterations());
}

void BM_FloatToStr(benchmark::State& state) {
    const auto& values = Values();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(myrtavo::FloatToStr(values[i], kSettings));
        if (++i == values.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_FormatFloat(benchmark::State& state, const char* pattern) {
    const auto& values = Values();
    // The pattern is copied to a std::string once, outside the loop, so only the formatting is
    // timed.
    const std::string patternText = pattern;
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(myrtavo::FormatFloat(patternText, values[i], kSettings));
        if (++i == values.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(BM_StrToFloat);
BENCHMARK(BM_FloatToStr);
// BENCHMARK_CAPTURE passes the pattern as the extra argument and adds the label to the benchmark's
// name.
BENCHMARK_CAPTURE(BM_FormatFloat, two_decimals, "00.00");
BENCHMARK_CAPTURE(BM_FormatFloat, grouped, "###,00");
