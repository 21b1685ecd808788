// The chart download at the size cap: how much memory it needs at its peak, from the body's first
// byte to the bytes the chart window and the cache receive. Each iteration downloads a body of
// exactly 32 MiB from the local test HTTP server in a child process; the counter peak_MiB is how
// far that process's resident memory rose (one copy of the body is 32 MiB).
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "net/curl_library.h"
#include "net/http_get.h"
#include "tests/support/http_test_server.h"
#include "tests/support/peak_memory.h"
#include "ui/chart_image.h"

namespace {

using myrtavo::test::HttpTestServer;

constexpr std::size_t kCap = myrtavo::net::DownloadLimits{}.maxBody;

// One server for the whole run, answering every request with a body of exactly the cap (bytes
// of no image format: the chart stops at the recognition, before any decoding).
HttpTestServer& Server() {
    static HttpTestServer* server = [] {
        auto* made = new HttpTestServer;
        made->answer(HttpTestServer::Ok(std::string(kCap, 'x')));
        (void)myrtavo::net::LoadCurl();  // its pages are resident before any fork
        return made;
    }();
    return *server;
}

void Report(benchmark::State& state, long peakKiB) {
    if (peakKiB < 0) state.SkipWithError("the measuring process failed");
    state.counters["peak_MiB"] = static_cast<double>(peakKiB) / 1024.0;
    state.counters["body_MiB"] = static_cast<double>(kCap) / (1024.0 * 1024.0);
}

// The download alone, into its own buffer: the least the body can cost.
void BM_HttpGetPeakAtCap(benchmark::State& state) {
    const std::string url = Server().url();
    long peak = 0;
    for (auto _ : state) {
        peak = myrtavo::test::PeakResidentRiseKiB([&] {
            const std::string body = myrtavo::net::HttpGet(url);
            benchmark::DoNotOptimize(body.data());
        });
    }
    Report(state, peak);
}
BENCHMARK(BM_HttpGetPeakAtCap)->Unit(benchmark::kMillisecond)->Iterations(3);

// As the chart window gets it: the download handed over to the Qt bytes that the decoder and
// the cache share.
void BM_ChartBodyPeakAtCap(benchmark::State& state) {
    const QString url = QString::fromStdString(Server().url());
    long peak = 0;
    for (auto _ : state) {
        peak = myrtavo::test::PeakResidentRiseKiB([&] {
            QByteArray body;
            try {
                (void)myrtavo::ui::DownloadImage(url, std::nullopt, {}, nullptr, &body);
            } catch (...) {
            }
            if (body.size() != static_cast<qsizetype>(kCap)) ::_exit(2);
            benchmark::DoNotOptimize(body.data());
        });
    }
    Report(state, peak);
}
BENCHMARK(BM_ChartBodyPeakAtCap)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
