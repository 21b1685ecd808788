// The price history plot: points reach the pixel columns their moments map to, several points of
// one column become its first, lowest, highest and last value, right to left the time axis runs
// from the right with the value labels on the right, and the texts beside the axes are drawn whole
// and apart in both languages.
#include <QImage>
#include <QPainter>
#include <QtTest>
#include <vector>

#include "ui/layout/follow_language.h"
#include "ui/plot/price_history_plot.h"
#include "ui/style/carbon_style.h"

using myrtavo::ui::Digits;
using myrtavo::ui::Language;
using myrtavo::ui::PlotPoint;
using myrtavo::ui::PriceHistoryPlot;
Q_DECLARE_METATYPE(myrtavo::ui::Language)

namespace {

constexpr int64_t kStart = 1767225600;  // 2026-01-01T00:00:00Z
constexpr int64_t kDay = 86400;

// Five points over a span of 100 days: the first and last days, two in the middle (within one
// minute, so in one column) and one after the span, which is not drawn.
void Fill(PriceHistoryPlot& plot) {
    plot.resize(420, 220);
    plot.SetSpan(kStart, kStart + 100 * kDay);
    plot.SetPoints({{kStart, 100},
                    {kStart + 50 * kDay, 200},
                    {kStart + 50 * kDay + 60, 180},
                    {kStart + 100 * kDay, 150},
                    {kStart + 101 * kDay, 400}});
}

// Whether any pixel of column x (or a column beside it: the line has a width) is the line's gold.
bool GoldIn(const QImage& image, int x) {
    for (int column = x - 1; column <= x + 1; ++column) {
        for (int y = 0; y < image.height(); ++y) {
            const QColor colour = image.pixelColor(column, y);
            if (colour.red() > 180 && colour.green() > 130 && colour.green() < 180 &&
                colour.blue() < 60)
                return true;
        }
    }
    return false;
}

// The pixels `label` inks when drawn unclipped in its box with `font`, in the plot's coordinates.
QRect InkOf(const PriceHistoryPlot::AxisLabel& label, const QFont& font, QSize size) {
    constexpr int kRoom = 40;  // around the plot, for ink that would leave it
    QImage image(size + QSize(2 * kRoom, 2 * kRoom), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(label.box.translated(kRoom, kRoom), label.flags | Qt::TextDontClip,
                     label.text);
    painter.end();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x - kRoom, y - kRoom, 1, 1);
    return ink;
}

}  // namespace

class TestPricePlot : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // The program's fonts: Tahoma, and the font Arabic letters fall back to.
        myrtavo::EnsureTahoma();
    }

    void cleanup() { myrtavo::ui::ApplyLanguage(Language::English, Digits::Arabic); }

    void pointsMapToTheirColumns_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }

    void pointsMapToTheirColumns() {
        QFETCH(Qt::LayoutDirection, direction);
        PriceHistoryPlot plot;
        plot.setLayoutDirection(direction);
        Fill(plot);
        const QRect area = plot.PlotArea();
        const bool rtl = direction == Qt::RightToLeft;
        const int middle = (area.width() - 1 + 1) / 2;  // half of width - 1, rounded
        const std::vector<int> expected =
            rtl ? std::vector<int>{area.right(), area.right() - middle, area.left()}
                : std::vector<int>{area.left(), area.left() + middle, area.right()};

        const auto columns = plot.Columns();
        QCOMPARE(static_cast<int>(columns.size()), 3);
        for (int i = 0; i < 3; ++i) QCOMPARE(columns[i].x, expected[i]);
        QCOMPARE(plot.ColumnOf(kStart), expected[0]);
        QCOMPARE(plot.ColumnOf(kStart + 100 * kDay), expected[2]);
        // the two points of the middle column
        QCOMPARE(columns[1].first, 200.0);
        QCOMPARE(columns[1].low, 180.0);
        QCOMPARE(columns[1].high, 200.0);
        QCOMPARE(columns[1].last, 180.0);
        // the value axis holds the points of the span only, on round values
        const auto [low, high] = plot.ValueRange();
        QVERIFY(low <= 100 && low > 50);
        QVERIFY(high >= 200 && high < 250);

        // The value labels stand on the reading side's start: left, or right when mirrored.
        const int leftRoom = area.left();
        const int rightRoom = plot.width() - 1 - area.right();
        QVERIFY2(rtl ? rightRoom > leftRoom + 10 : leftRoom > rightRoom + 10,
                 qPrintable(QStringLiteral("%1 left, %2 right").arg(leftRoom).arg(rightRoom)));

        // And the line is drawn in those columns.
        QImage image(plot.size(), QImage::Format_ARGB32);
        plot.render(&image);
        for (const int x : expected) QVERIFY2(GoldIn(image, x), qPrintable(QString::number(x)));
    }

    // However many points, one column each at most: 100,000 points over 100 days.
    void manyPointsBecomeOneColumnEach() {
        PriceHistoryPlot plot;
        plot.resize(420, 220);
        plot.SetSpan(kStart, kStart + 100 * kDay);
        std::vector<PlotPoint> points;
        for (int i = 0; i < 100000; ++i)
            points.push_back({kStart + static_cast<int64_t>(i) * 100 * kDay / 100000, i % 7 + 1.0});
        plot.SetPoints(points);
        const auto columns = plot.Columns();
        QCOMPARE(static_cast<int>(columns.size()), plot.PlotArea().width());
        for (const auto& column : columns) {
            QCOMPARE(column.low, 1.0);
            QCOMPARE(column.high, 7.0);
        }
    }

    // Every text beside the axes is drawn whole in its box (the dots below the letters of an
    // Arabic month name included), the box inside the plot, and no two boxes overlap: a date
    // label by the value labels moves in rather than over them.
    void axisTextsAreWholeAndApart_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("hijri");
        QTest::addColumn<int>("days");
        QTest::newRow("English, months") << Language::English << false << 210;
        QTest::newRow("English, Hijri days") << Language::English << true << 40;
        QTest::newRow("Arabic, months") << Language::Arabic << false << 210;
        QTest::newRow("Arabic, Hijri months") << Language::Arabic << true << 210;
        QTest::newRow("Arabic, Hijri days") << Language::Arabic << true << 40;
    }
    void axisTextsAreWholeAndApart() {
        QFETCH(Language, language);
        QFETCH(bool, hijri);
        QFETCH(int, days);
        myrtavo::ui::ApplyLanguage(language, Digits::Arabic);
        PriceHistoryPlot plot;
        plot.resize(736, 260);
        // From 1 November 2025 (10 Jumada al-Ula 1447), prices from 220 up.
        constexpr int64_t kFirst = 1761955200;
        plot.SetSpan(kFirst, kFirst + days * kDay);
        plot.SetHijriMonths(hijri);
        std::vector<PlotPoint> points;
        for (int day = 0; day <= days; ++day)
            points.push_back({kFirst + day * kDay, 220 + 80.0 * (day % 50) / 49});
        plot.SetPoints(points);

        std::vector<PriceHistoryPlot::AxisLabel> labels = plot.ValueLabels();
        const auto dates = plot.DateLabels();
        QVERIFY(dates.size() >= 3);
        labels.insert(labels.end(), dates.begin(), dates.end());
        QStringList texts;
        for (const auto& label : labels) texts << label.text;
        // Month names with letters dotted below the line (رجب, جمادى) among them.
        if (language == Language::Arabic && hijri && days > 62)
            QVERIFY2(texts.join(' ').contains(QRegularExpression(QStringLiteral("[جبي]"))),
                     qPrintable(texts.join(", ")));
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const auto& label = labels[i];
            const QRect ink = InkOf(label, plot.font(), plot.size());
            const QString what = QStringLiteral("'%1' inks %2,%3 %4x%5 in its box %6,%7 %8x%9")
                                     .arg(label.text)
                                     .arg(ink.x())
                                     .arg(ink.y())
                                     .arg(ink.width())
                                     .arg(ink.height())
                                     .arg(label.box.x())
                                     .arg(label.box.y())
                                     .arg(label.box.width())
                                     .arg(label.box.height());
            QVERIFY2(label.box.contains(ink), qPrintable(what));
            QVERIFY2(plot.rect().contains(label.box), qPrintable(what));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(!labels[j].box.intersects(label.box),
                         qPrintable(label.text + " over " + labels[j].text));
        }
    }

    void nothingInTheSpanDrawsNoColumn() {
        PriceHistoryPlot plot;
        Fill(plot);
        plot.SetSpan(kStart + 200 * kDay, kStart + 230 * kDay);
        QVERIFY(plot.Columns().empty());
    }
};

QTEST_MAIN(TestPricePlot)
#include "tst_price_plot.moc"
