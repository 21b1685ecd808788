// One chart download on a thread of its own, so that the windows keep repainting and answering
// while it runs: the GET, the recognition of the format and the decoding.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <cstddef>
#include <memory>
#include <thread>

#include "net/download_control.h"
#include "net/http_get.h"

namespace myrtavo::ui {

class ChartDownload : public QObject {
    Q_OBJECT

  public:
    // Starts downloading `url` at once. Exactly one of Succeeded and Failed follows, on the
    // thread that created the object, unless Cancel comes first.
    explicit ChartDownload(const QString& url, const net::DownloadLimits& limits = {},
                           QObject* parent = nullptr);
    // Cancels a download still running and waits for its thread, which ends at once.
    ~ChartDownload() override;

    // Ends the transfer at once; neither signal follows.
    void Cancel();
    // The bytes of the chart received so far (from any thread).
    std::size_t Received() const { return control_.Received(); }
    bool Running() const { return running_; }

  signals:
    // `body` is the chart exactly as it arrived.
    void Succeeded(const QImage& chart, const QByteArray& body);
    void Failed(const QString& message);

  private:
    void Finish(bool ok, const QImage& chart, const QByteArray& body, const QString& message);

    net::DownloadControl control_;
    bool running_ = true;
    std::thread thread_;
};

}  // namespace myrtavo::ui
