#include "ui/chart/chart_cache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryFile>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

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

// Renames `from` over `to`, replacing the entry `to` itself (whatever it pointed to is untouched).
bool RenameOver(const QString& from, const QString& to) {
#ifdef _WIN32
    const QString source = QDir::toNativeSeparators(from), target = QDir::toNativeSeparators(to);
    return ::MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()),
                         reinterpret_cast<const wchar_t*>(target.utf16()),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

// What is at the cache path, without following a symbolic link.
enum class CacheEntry { Missing, RegularFile, Other };

CacheEntry EntryAt(const QString& path) {
#ifdef _WIN32
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymbolicLink() && !info.isJunction()) return CacheEntry::Missing;
    if (info.isSymbolicLink() || info.isJunction() || !info.isFile()) return CacheEntry::Other;
    return CacheEntry::RegularFile;
#else
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0)
        return errno == ENOENT ? CacheEntry::Missing : CacheEntry::Other;
    return S_ISREG(entry.st_mode) ? CacheEntry::RegularFile : CacheEntry::Other;
#endif
}

// Opens the kept chart for reading if it is a regular file itself: never through a symbolic
// link, and never waiting on a FIFO (opened without blocking, then its kind checked on the open
// file, so that nothing swapped in after the check is read either).
bool OpenKeptFile(QFile& file) {
    const QString path = file.fileName();
#ifdef _WIN32
    return EntryAt(path) == CacheEntry::RegularFile && file.open(QIODevice::ReadOnly);
#else
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
#endif
}

}  // namespace

QString ChartCacheFile() {
    return CacheFolder() + "/last-chart";
}

bool KeepChart(const QByteArray& body, const QDateTime& arrived) {
    const QString folder = CacheFolder();
    if (!QDir().mkpath(folder)) return false;
    const QString path = ChartCacheFile();
    // Something other than a file of ours there (a link, a FIFO, a folder) is left alone.
    if (EntryAt(path) == CacheEntry::Other) return false;
    QTemporaryFile file(folder + "/last-chart.XXXXXX");
    if (!file.open()) return false;
    const QByteArray lines = kFirstLine + arrived.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    if (file.write(lines) != lines.size() || file.write(body) != body.size() || !file.flush())
        return false;
#ifndef _WIN32
    if (::fsync(file.handle()) != 0) return false;
#endif
    file.close();
    // The rename replaces the entry of the cache path itself: should a link have appeared there
    // meanwhile, the link goes, and what it pointed to stays as it was.
    if (!RenameOver(file.fileName(), path)) return false;
    file.setAutoRemove(false);  // it has become the cache path
    return true;
}

std::optional<SavedChart> LoadSavedChart() {
    QFile file(ChartCacheFile());
    if (!OpenKeptFile(file)) return std::nullopt;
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
