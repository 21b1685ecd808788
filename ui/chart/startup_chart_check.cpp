/*
 * Runs one background chart download at start-up and hands a fresh result to the first opening.
 * The constructor registers the object as current and schedules the download. Arrived keeps the
 * chart on disk and in memory and starts its age timer; TakeFreshChart stops any waiting or
 * running download and gives the chart away once.
 */
#include "ui/chart/startup_chart_check.h"

#include <QTimer>

#include "ui/chart/chart_address_setting.h"
#include "ui/chart/chart_cache.h"
#include "ui/chart/chart_download.h"
#include "ui/chart/missing_connection.h"

namespace myrtavo::ui {
namespace {
StartupChartCheck* current = nullptr;
}

StartupChartCheck::StartupChartCheck(std::chrono::milliseconds startAfter,
                                     std::chrono::milliseconds freshFor, QObject* parent)
    : QObject(parent), freshFor_(freshFor) {
    // Registered even without a usable address, so Current still answers and TakeFreshChart
    // returns nothing.
    current = this;
    const ChartAddressChoice address = ConfiguredChartAddress();
    if (address.address.isEmpty() || !address.problem.isEmpty()) return;
    waiting_ = true;
    // With this as the context object, the timer never fires after the check is destroyed.
    QTimer::singleShot(startAfter, this, [this, url = address.address] {
        if (!waiting_) return;  // an opening came first
        waiting_ = false;
        download_ = std::make_unique<ChartDownload>(url);
        connect(download_.get(), &ChartDownload::Succeeded, this, &StartupChartCheck::Arrived);
        connect(download_.get(), &ChartDownload::Failed, this, &StartupChartCheck::Failed);
    });
}

StartupChartCheck::~StartupChartCheck() {
    // Only clears the pointer when no later check has replaced this one.
    if (current == this) current = nullptr;
}

StartupChartCheck* StartupChartCheck::Current() {
    return current;
}

bool StartupChartCheck::Running() const {
    return waiting_ || (download_ && download_->Running());
}

std::optional<QImage> StartupChartCheck::TakeFreshChart() {
    waiting_ = false;
    if (download_) download_->Cancel();
    std::optional<QImage> chart;
    // For example, with freshFor at 5 minutes (300000 ms), a chart that arrived 299 s ago is
    // taken, and one that arrived 301 s ago is dropped.
    if (chart_ && age_.elapsed() < freshFor_.count()) chart = std::move(chart_);
    // A moved-from optional still holds a value, so the reset is what makes a second take return
    // nothing.
    chart_.reset();
    return chart;
}

void StartupChartCheck::Arrived(const QImage& chart, const QByteArray& body) {
    KeepChart(body, QDateTime::currentDateTimeUtc());
    chart_ = chart;
    age_.start();
}

void StartupChartCheck::Failed() {
    ShowMissingConnection();
}

}  // namespace myrtavo::ui
