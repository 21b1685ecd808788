// The "My gold" window on a database of 10,000 items, under the offscreen platform: the time to
// open it (the database opened and read, the table and the total made, the window shown and
// painted once) and the time to scroll its table by one page and paint it. Target: opening in
// under 0.3 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/store/default_data.h"
#include "core/store/settings_store.h"
#include "ledger/database/database.h"
#include "ledger/holdings.h"
#include "ui/MyGoldWindow.h"
#include "ui/style/carbon_style.h"

namespace {

constexpr int kItems = 10000;

void FillDatabase() {
    const char* const units[] = {"g", "msqal", "lira"};
    const char* const grades[] = {"24", "21", "22"};
    std::vector<myrtavo::HoldingItem> items;
    items.reserve(kItems);
    for (int i = 0; i < kItems; ++i)
        items.push_back(myrtavo::MakeHoldingItem("item " + std::to_string(i) + " — قطعة",
                                                 std::to_string(1 + i % 97) + ".25", units[i % 3],
                                                 grades[i % 3], i % 2 == 0));
    myrtavo::LedgerDatabase database;
    database.AddItems(items);
}

void BM_OpenMyGoldWindow(benchmark::State& state) {
    for (auto _ : state) {
        auto window = std::make_unique<myrtavo::ui::MyGoldWindow>();
        window->show();
        window->repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenMyGoldWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ScrollOnePage(benchmark::State& state) {
    myrtavo::ui::MyGoldWindow window;
    window.show();
    QCoreApplication::processEvents();
    QScrollBar* bar = window.findChild<QTableView*>("ItemsView")->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + bar->pageStep();
        bar->setValue(next > bar->maximum() ? 0 : next);
        window.repaint();
    }
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    QTemporaryDir data;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    myrtavo::ApplyCarbonStyle();
    myrtavo::SaveDefaultData({}, [](const myrtavo::Message&) {});
    FillDatabase();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
