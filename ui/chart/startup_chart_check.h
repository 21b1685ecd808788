// The chart check of the start: it runs in the background once the main window shows. When it
// fails, the missing-connection box shows over the main window; when it succeeds, the chart is
// kept on disk (chart_cache.h) and in memory for the first opening of the chart in the next few
// minutes, which then needs no download.
#pragma once

#include <QDateTime>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <chrono>
#include <memory>
#include <optional>

namespace myrtavo::ui {

class ChartDownload;

class StartupChartCheck : public QObject {
    Q_OBJECT

  public:
    // Starts the download `startAfter` from now when a usable chart address is configured;
    // otherwise does nothing (no box either). A chart that arrives stays fresh for `freshFor`.
    explicit StartupChartCheck(std::chrono::milliseconds startAfter = {},
                               std::chrono::milliseconds freshFor = std::chrono::minutes(5),
                               QObject* parent = nullptr);
    // Cancels a download still running and waits for its thread.
    ~StartupChartCheck() override;

    // The check alive in this process, if any.
    static StartupChartCheck* Current();

    // Whether the check is waiting to start or downloading.
    bool Running() const;
    // For an opening of the chart: the chart, when it arrived less than `freshFor` ago and no
    // opening took it yet. A download still running is cancelled (nothing is shown for it).
    std::optional<QImage> TakeFreshChart();

  private:
    void Arrived(const QImage& chart, const QByteArray& body);
    void Failed();

    std::chrono::milliseconds freshFor_;
    bool waiting_ = false;
    std::unique_ptr<ChartDownload> download_;
    std::optional<QImage> chart_;
    QElapsedTimer age_;
};

}  // namespace myrtavo::ui
