/*
 * Decides how an opening of the chart proceeds and carries out the downloading case.
 * OpenPriceChart checks the configured address first, then asks the start-up check for a fresh
 * chart, and only then creates a ChartOpening, which owns a ChartDownload and the progress window.
 * The download's signals lead to Arrived or Failed, and the progress window's Cancelled leads to
 * Cancel. Each of these calls End, which deletes the progress window and schedules the opening's
 * own deletion. Chart windows are parented to the owner and are created only while the owner still
 * exists.
 */
#include "ui/chart/chart_opening.h"

#include <QCoreApplication>

#include <QDateTime>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "ui/PriceChartWindow.h"
#include "ui/chart/ChartProgressDialog.h"
#include "ui/chart/chart_address_setting.h"
#include "ui/chart/chart_cache.h"
#include "ui/chart/chart_download.h"
#include "ui/chart/missing_connection.h"
#include "ui/chart/startup_chart_check.h"
#include "ui/messages/message_box.h"

namespace myrtavo::ui {
namespace {

// An empty savedAt marks a live chart; the kept chart passes its arrival time instead.
void ShowChartWindow(QWidget* owner, const QImage& chart, const QDateTime& savedAt = {}) {
    auto* window = new PriceChartWindow(owner);
    window->ShowChart(chart, savedAt);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

// One opening that downloads: lives from the start of the download to the end of the progress
// window, owned by the opener.
class ChartOpening : public QObject {
  public:
    // Being a child of owner, the opening is destroyed with it. The download starts in download_'s
    // constructor, before the progress window exists.
    ChartOpening(QWidget* owner, const QString& address)
        : QObject(owner), owner_(owner), download_(address) {
        progress_ = new ChartProgressDialog(owner, [this] { return download_.Received(); });
        // Only the opening deletes the progress window, in End or in its destructor; the QPointer
        // becomes null if the window goes some other way.
        progress_->setAttribute(Qt::WA_DeleteOnClose, false);
        connect(progress_, &ChartProgressDialog::Cancelled, this, &ChartOpening::Cancel);
        connect(&download_, &ChartDownload::Succeeded, this, &ChartOpening::Arrived);
        connect(&download_, &ChartDownload::Failed, this, &ChartOpening::Failed);
        progress_->show();
    }
    // Covers an owner destroyed mid-download: the progress window goes, then download_'s
    // destructor cancels the transfer and joins its thread.
    ~ChartOpening() override { delete progress_.data(); }

  private:
    void Cancel() {
        // Cancel clears the download's running flag, so a result already queued on the event loop
        // is dropped and neither Arrived nor Failed runs.
        download_.Cancel();
        End();
    }
    void Arrived(const QImage& chart, const QByteArray& body) {
        // End only schedules this object's deletion, so the rest of this slot still runs on a live
        // object.
        End();
        KeepChart(body, QDateTime::currentDateTimeUtc());
        if (owner_) ShowChartWindow(owner_, chart);
    }
    void Failed() {
        End();
        ShowMissingConnection();
        // The failure's message is not used; the kept chart, if any, follows the box.
        if (const std::optional<SavedChart> saved = LoadSavedChart(); saved && owner_)
            ShowChartWindow(owner_, saved->chart, saved->arrived);
    }
    // The progress window goes at once; the opening itself when the event loop is back.
    void End() {
        delete progress_.data();
        deleteLater();
    }

    QPointer<QWidget> owner_;
    ChartDownload download_;
    QPointer<ChartProgressDialog> progress_;
};

}  // namespace

void OpenPriceChart(QWidget* owner) {
    const ChartAddressChoice address = ConfiguredChartAddress();
    if (address.address.isEmpty() && address.problem.isEmpty()) {
        InformationBox(
            QCoreApplication::translate("PriceChartWindow", "No Chart Address"),
            QCoreApplication::translate(
                "PriceChartWindow",
                "No chart address is set, so the gold price chart cannot be downloaded.\n\nTo "
                "set one, choose Actions \u2192 Settings, type the chart's http:// address in "
                "\"Chart address\" and press Save Settings."));
        return;
    }
    // A problem wins even when an address came with it; the advice depends on where that address
    // was set.
    if (!address.problem.isEmpty()) {
        const QString advice =
            address.fromEnvironment
                ? QCoreApplication::translate(
                      "PriceChartWindow",
                      "It comes from the environment variable MYRTAVO_CHART_URL.")
                : QCoreApplication::translate(
                      "PriceChartWindow",
                      "Correct it in Actions \u2192 Settings, \"Chart address\", and press Save "
                      "Settings.");
        InformationBox(QCoreApplication::translate("PriceChartWindow", "Chart Address Not Usable"),
                       address.problem + QStringLiteral("\n\n") + advice);
        return;
    }
    // Taking also cancels a start-up download still running, even when no fresh chart comes back.
    if (StartupChartCheck* check = StartupChartCheck::Current()) {
        if (const std::optional<QImage> chart = check->TakeFreshChart()) {
            ShowChartWindow(owner, *chart);
            return;
        }
    }
    // No pointer is kept: the owner holds it as a QObject child, and it deletes itself through
    // End.
    new ChartOpening(owner, address.address);
}

}  // namespace myrtavo::ui
