#include "ui/chart/chart_download.h"

#include <QMetaObject>
#include <QPointer>

#include "core/errors.h"
#include "ui/chart_image.h"

namespace myrtavo::ui {

ChartDownload::ChartDownload(const QString& url, const net::DownloadLimits& limits, QObject* parent)
    : QObject(parent) {
    thread_ = std::thread([this, url, limits] {
        QImage chart;
        QByteArray body;
        QString message;
        bool ok = false;
        try {
            chart = DownloadImage(url, std::nullopt, limits, &control_, &body);
            ok = true;
        } catch (const net::EDownloadCancelled&) {
            return;  // nothing to tell
        } catch (const Exception& failure) {
            message = QString::fromStdString(failure.Message());
        } catch (const std::exception& failure) {
            message = QString::fromLocal8Bit(failure.what());
        }
        // Delivered on the object's own thread; dropped when the object is gone by then.
        QMetaObject::invokeMethod(
            this, [this, ok, chart, body, message] { Finish(ok, chart, body, message); },
            Qt::QueuedConnection);
    });
}

ChartDownload::~ChartDownload() {
    control_.Cancel();
    if (thread_.joinable()) thread_.join();
}

void ChartDownload::Cancel() {
    control_.Cancel();
    running_ = false;
}

void ChartDownload::Finish(bool ok, const QImage& chart, const QByteArray& body,
                           const QString& message) {
    if (!running_) return;  // cancelled after the thread had finished
    running_ = false;
    if (thread_.joinable()) thread_.join();  // it has ended: it only posted this call
    if (ok)
        emit Succeeded(chart, body);
    else
        emit Failed(message);
}

}  // namespace myrtavo::ui
