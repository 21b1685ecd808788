// Drawing the price history plot offscreen into an image: 100,000 prices over about five and a
// half years, drawn one pixel column at a time, must take well under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <vector>

#include "ui/plot/price_history_plot.h"

namespace {

constexpr int64_t kStart = 1577836800;  // 2020-01-01T00:00:00Z
constexpr int64_t kDay = 86400;

// Point i is at kStart + span*i/count. For 100,000 points over 2000 days (172,800,000 s), that
// puts a point every 1728 s. The product is computed in int64_t before the division, so it neither
// overflows nor loses the fraction of each step.
std::vector<myrtavo::ui::PlotPoint> Prices(int count, int64_t span) {
    std::vector<myrtavo::ui::PlotPoint> points;
    points.reserve(count);
    double value = 260;
    for (int i = 0; i < count; ++i) {
        // A fixed mix of two waves, so every run draws the same curve.
        value += std::sin(i * 0.37) * 0.8 + std::cos(i * 0.011) * 0.3;
        points.push_back({kStart + span * i / count, value});
    }
    return points;
}

void DrawPlot(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int64_t span = 2000 * kDay;
    myrtavo::ui::PriceHistoryPlot plot;
    plot.resize(800, 300);
    plot.SetSpan(kStart, kStart + span);
    plot.SetPoints(Prices(count, span));
    plot.SetHijriMonths(state.range(1) != 0);
    std::vector<int64_t> marks;
    // Five marks, 365 days apart, the first 100 days after kStart.
    for (int year = 0; year < 5; ++year) marks.push_back(kStart + (year * 365 + 100) * kDay);
    plot.SetMarks(marks);
    // The image is made once, outside the loop, so each iteration times only render().
    QImage image(plot.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        plot.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    // Points per iteration, so items_per_second counts points drawn.
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(DrawPlot)
    ->ArgNames({"points", "hijri"})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Args({1000, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Set before the QApplication is made, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
