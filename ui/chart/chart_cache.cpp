#include "ui/chart/chart_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/errors.h"
#include "net/http_get.h"
#include "ui/chart_image.h"
#include "ui/text/date_text.h"
#include "ui/text/digits.h"

namespace myrtavo::ui {
namespace {

const QByteArray kFirstLine = "MYRTAVO-CHART 1\n";

QString CacheFolder() {
#ifdef _WIN32
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/myrtavo";
#else
    const QString xdg = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg + "/myrtavo";
    return QDir::homePath() + "/.cache/myrtavo";
#endif
}

}  // namespace

QString ChartCacheFile() {
    return CacheFolder() + "/last-chart";
}

bool KeepChart(const QByteArray& body, const QDateTime& arrived) {
    if (!QDir().mkpath(CacheFolder())) return false;
    QSaveFile file(ChartCacheFile());
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(kFirstLine);
    file.write(arrived.toUTC().toString(Qt::ISODate).toLatin1() + '\n');
    file.write(body);
    return file.commit();
}

std::optional<SavedChart> LoadSavedChart() {
    QFile file(ChartCacheFile());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const auto longest = static_cast<qint64>(net::DownloadLimits{}.maxBody) + 64;
    if (file.size() > longest) return std::nullopt;
    const QByteArray content = file.readAll();
    if (!content.startsWith(kFirstLine)) return std::nullopt;
    const qsizetype timeEnd = content.indexOf('\n', kFirstLine.size());
    if (timeEnd < 0) return std::nullopt;
    const QDateTime arrived = QDateTime::fromString(
        QString::fromLatin1(content.mid(kFirstLine.size(), timeEnd - kFirstLine.size())),
        Qt::ISODate);
    if (!arrived.isValid()) return std::nullopt;
    try {
        return SavedChart{DecodeChart(content.mid(timeEnd + 1)), arrived};
    } catch (const Exception&) {
        return std::nullopt;
    }
}

QString SavedChartLine(const QDateTime& arrived) {
    const QDateTime local = arrived.toLocalTime();
    const QString when = CivilDateText(local.date()) + u' ' +
                         QLocale::c().toString(local.time(), QStringLiteral("HH:mm"));
    return ShownFigure(
        QCoreApplication::translate("PriceChartWindow", "Saved chart of %1 \u2014 not live")
            .arg(when));
}

}  // namespace myrtavo::ui
