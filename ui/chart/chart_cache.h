// The last chart that downloaded and decoded, kept on disk with the time it arrived, so that a
// later failed download can still show it: $XDG_CACHE_HOME/myrtavo/last-chart (~/.cache when
// XDG_CACHE_HOME is unset, empty or relative; on Windows the local application data folder).
//
// The file: the line "MYRTAVO-CHART 1", the line of the time (UTC, "2026-12-17T11:05:00Z"), then
// the chart's bytes exactly as they arrived.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <optional>

namespace myrtavo::ui {

struct SavedChart {
    QImage chart;
    QDateTime arrived;
};

QString ChartCacheFile();

// Replaces the kept chart with `body`, received at `arrived`: written to a temporary file in the
// same folder and renamed over the old one, so a reader finds the old chart or the new one,
// whole. The rename replaces the cache path's own entry; nothing is ever written through a
// symbolic link. False when the file cannot be written, or when the cache path is something
// other than a regular file (a symbolic link, even to a regular file; a FIFO; a folder): that is
// left as it is.
bool KeepChart(const QByteArray& body, const QDateTime& arrived);

// The kept chart; nothing when none is kept or the file is damaged (it is then left for the next
// KeepChart to replace). Only a regular file is read: a symbolic link at the cache path is not
// followed, even to a regular file, and a FIFO or a folder is never opened for reading (nor
// waited on).
std::optional<SavedChart> LoadSavedChart();

// "Saved chart of 17 Dec 2026 14:05 — not live", in local time.
QString SavedChartLine(const QDateTime& arrived);

}  // namespace myrtavo::ui
