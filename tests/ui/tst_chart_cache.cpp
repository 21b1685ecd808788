// The last chart kept on disk: replaced whole through a temporary file, and never written or read
// through anything but a regular file at its own path (a symbolic link, a FIFO, a folder there is
// left alone and reads as no chart, at once). And the window of a kept chart: its line readable on
// what is drawn behind it, and its title never saying live, in both languages.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLabel>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include "tests/support/chart_support.h"
#include "ui/PriceChartWindow.h"
#include "ui/chart/chart_cache.h"
#include "ui/layout/follow_language.h"
#include "ui/style/carbon_style.h"

using namespace myrtavo::ui;
Q_DECLARE_METATYPE(myrtavo::ui::Language)

namespace {

const QByteArray kChart = myrtavo::test::PngBytes(30, 20, QColor(0, 128, 0));
const QDateTime kArrived(QDate(2026, 12, 17), QTime(11, 5), Qt::UTC);

// The whole content of a regular file; a null array when it cannot be read.
QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// While alive, makes sure no one stays blocked opening the FIFO at `path`: after a grace time it
// opens the FIFO for reading and writing (which never blocks and releases a blocked opener on
// either side) until it is destroyed. `released` tells whether it had to.
class FifoRescue {
  public:
    explicit FifoRescue(const QString& path)
        : path_(QFile::encodeName(path)), thread_([this] { Run(); }) {}
    ~FifoRescue() {
        done_ = true;
        thread_.join();
    }
    bool released() const { return released_; }

  private:
    void Run() {
        const auto start = std::chrono::steady_clock::now();
        while (!done_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (std::chrono::steady_clock::now() - start < std::chrono::seconds(3)) continue;
            const int fd = ::open(path_.constData(), O_RDWR | O_NONBLOCK);
            if (fd >= 0) {
                released_ = true;
                ::close(fd);
            }
        }
    }

    QByteArray path_;
    std::atomic<bool> done_{false};
    std::atomic<bool> released_{false};
    std::thread thread_;
};

// The contrast ratio of two colours by the relative luminance of sRGB (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](double channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
               0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace

class ChartCacheTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        cache_ = std::make_unique<myrtavo::test::TempCache>();
        QVERIFY(QDir().mkpath(folder()));
    }
    void cleanup() { cache_.reset(); }

    void keptWholeWithoutATemporaryFileLeft() {
        QVERIFY(KeepChart("old chart", kArrived));
        QVERIFY(KeepChart(kChart, kArrived));
        QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                          QDir::NoDotAndDotDot),
                 QStringList{"last-chart"});
        const QFileInfo kept(ChartCacheFile());
        QVERIFY(kept.isFile() && !kept.isSymLink());
        QCOMPARE(Content(ChartCacheFile()), "MYRTAVO-CHART 1\n2026-12-17T11:05:00Z\n" + kChart);
        const auto saved = LoadSavedChart();
        QVERIFY(saved);
        QCOMPARE(saved->arrived, kArrived);
        QCOMPARE(saved->chart.pixelColor(0, 0), QColor(0, 128, 0));
    }

    // Something else than a regular file at the cache path: nothing is read from it, nothing is
    // written through it, and it stays exactly as it was.
    void nothingButARegularFileIsUsed_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("link to a kept chart") << "link";
        QTest::newRow("link to nothing") << "dangling link";
        QTest::newRow("link to a folder") << "link to folder";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("folder") << "folder";
    }
    void nothingButARegularFileIsUsed() {
        QFETCH(QString, kind);
        const QString path = ChartCacheFile();
        // Another file of the user's, which holds a valid kept chart: followed, it would be read
        // as one, and a write through the link would overwrite it.
        const QString other = cache_->path() + "/precious";
        const QByteArray precious = "MYRTAVO-CHART 1\n2026-12-17T11:05:00Z\n" + kChart;
        {
            QFile file(other);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(precious);
        }
        const QString missing = cache_->path() + "/nothing-here";
        const QString otherFolder = cache_->path() + "/elsewhere";
        QVERIFY(QDir().mkpath(otherFolder));
        const QByteArray local = QFile::encodeName(path);
        if (kind == "link")
            QVERIFY(QFile::link(other, path));
        else if (kind == "dangling link")
            QVERIFY(QFile::link(missing, path));
        else if (kind == "link to folder")
            QVERIFY(QFile::link(otherFolder, path));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(local.constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(path));
        struct stat before {};
        QCOMPARE(::lstat(local.constData(), &before), 0);

        QElapsedTimer clock;
        clock.start();
        {
            FifoRescue rescue(path);  // a blocked open would hang the test for good otherwise
            QVERIFY(!LoadSavedChart());
            QVERIFY2(!rescue.released(), "reading the cache waited on the FIFO");
            QVERIFY(!KeepChart("new chart", kArrived.addSecs(60)));
            QVERIFY2(!rescue.released(), "writing the cache waited on the FIFO");
        }
        QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));

        struct stat after {};
        QCOMPARE(::lstat(local.constData(), &after), 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_ino, before.st_ino);
        if (kind.contains("link")) QVERIFY(QFileInfo(path).isSymLink());
        QCOMPARE(Content(other), precious);
        QVERIFY(!QFileInfo::exists(missing));
        QVERIFY(QDir(otherFolder).isEmpty());
        if (kind == "folder") QVERIFY(QDir(path).isEmpty());
        // No temporary file is left behind either.
        const QStringList entries = QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(entries, QStringList{"last-chart"});
    }

    // The line is drawn on the window's own background: measured on the drawn window, as the
    // program shows it (the Carbon style) and without any style sheet of the application.
    void savedChartLineIsReadable_data() {
        QTest::addColumn<bool>("carbon");
        QTest::newRow("no application style") << false;
        QTest::newRow("Carbon") << true;
    }
    void savedChartLineIsReadable() {
        QFETCH(bool, carbon);
        const QString styleSheet = qApp->styleSheet();
        const QPalette palette = QApplication::palette();
        const QString style = QApplication::style()->name();
        if (carbon) QVERIFY(myrtavo::ApplyCarbonStyle());
        {
            PriceChartWindow window;
            window.ShowChart(QImage(600, 400, QImage::Format_RGB32), kArrived);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* line = window.findChild<QLabel*>("Label3");
            QVERIFY(line && line->isVisible());
            QVERIFY(!line->text().isEmpty());
            const QColor text = line->palette().color(QPalette::WindowText);
            const QImage drawn = window.grab().toImage();
            const QRect area(line->mapTo(&window, QPoint(0, 0)), line->size());
            // The background: the colour most of the line's area is drawn in.
            QHash<QRgb, int> counts;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    ++counts[drawn.pixel(x * drawn.width() / window.width(),
                                         y * drawn.height() / window.height())];
            QRgb background = 0;
            for (auto it = counts.cbegin(); it != counts.cend(); ++it)
                if (it.value() > counts.value(background)) background = it.key();
            QVERIFY2(counts.value(text.rgb()) > 0, "the text is drawn in another colour");
            const double ratio = ContrastRatio(text, QColor(background));
            qInfo("saved-chart line %s on %s: %.2f:1", qPrintable(text.name()),
                  qPrintable(QColor(background).name()), ratio);
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                  .arg(text.name(), QColor(background).name())
                                                  .arg(ratio, 0, 'f', 2)));
        }
        qApp->setStyleSheet(styleSheet);
        QApplication::setPalette(palette);
        QApplication::setStyle(QStyleFactory::create(style));
    }

    // A kept chart's window never says live: its title says saved, in each language and after a
    // change of language while it is open, above its line that says it is not live. A live
    // chart's keeps its title; the grade note names the fineness.
    void keptChartIsNotTitledLive_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("live");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("notLive");
        QTest::addColumn<QString>("grade");
        QTest::newRow("English") << Language::English << "Gold Price (Now)"
                                 << "Gold Price (Saved)"
                                 << "not live"
                                 << "Alloy :1 (Means Grade 24)";
        QTest::newRow("Arabic") << Language::Arabic << "سعر الذهب (مباشر)"
                                << "سعر الذهب (محفوظ)"
                                << "ليس مباشرًا"
                                << "النقاوة: ١ (أي عيار ٢٤)";
    }
    void keptChartIsNotTitledLive() {
        QFETCH(Language, language);
        QFETCH(QString, live);
        QFETCH(QString, kept);
        QFETCH(QString, notLive);
        QFETCH(QString, grade);
        const Language other = language == Language::Arabic ? Language::English : Language::Arabic;
        ApplyLanguage(other, Digits::Arabic);
        PriceChartWindow opened;  // open while the language changes
        opened.ShowChart(QImage(60, 40, QImage::Format_RGB32), kArrived);
        opened.show();
        ApplyLanguage(language, Digits::Arabic);
        QCoreApplication::processEvents();  // the change of language reaches the open window
        PriceChartWindow now, saved;
        now.ShowChart(QImage(60, 40, QImage::Format_RGB32));
        saved.ShowChart(QImage(60, 40, QImage::Format_RGB32), kArrived);
        QCOMPARE(now.windowTitle(), live);
        QCOMPARE(now.findChild<QLabel*>("Label2")->text(), grade);
        for (PriceChartWindow* window : {&saved, &opened}) {
            QCOMPARE(window->windowTitle(), kept);
            QVERIFY2(window->findChild<QLabel*>("Label3")->text().contains(notLive),
                     qPrintable(window->findChild<QLabel*>("Label3")->text()));
        }
        ApplyLanguage(Language::English, Digits::Arabic);
    }

  private:
    QString folder() const { return cache_->path() + "/myrtavo"; }

    std::unique_ptr<myrtavo::test::TempCache> cache_;
};

QTEST_MAIN(ChartCacheTest)
#include "tst_chart_cache.moc"
