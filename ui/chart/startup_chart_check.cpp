#include "ui/chart/startup_chart_check.h"

#include "ui/chart/chart_address_setting.h"
#include "ui/chart/chart_cache.h"
#include "ui/chart/chart_download.h"
#include "ui/chart/chart_opening.h"

namespace myrtavo::ui {
namespace {
StartupChartCheck* current = nullptr;
}

StartupChartCheck::StartupChartCheck(std::chrono::milliseconds freshFor, QObject* parent)
    : QObject(parent), freshFor_(freshFor) {
    current = this;
    const ChartAddressChoice address = ConfiguredChartAddress();
    if (address.address.isEmpty() || !address.problem.isEmpty()) return;
    download_ = std::make_unique<ChartDownload>(address.address);
    connect(download_.get(), &ChartDownload::Succeeded, this, &StartupChartCheck::Arrived);
    connect(download_.get(), &ChartDownload::Failed, this, &StartupChartCheck::Failed);
}

StartupChartCheck::~StartupChartCheck() {
    if (current == this) current = nullptr;
}

StartupChartCheck* StartupChartCheck::Current() {
    return current;
}

bool StartupChartCheck::Running() const {
    return download_ && download_->Running();
}

std::optional<QImage> StartupChartCheck::TakeFreshChart() {
    if (download_) download_->Cancel();
    std::optional<QImage> chart;
    if (chart_ && !age_.hasExpired(freshFor_.count())) chart = std::move(chart_);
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
