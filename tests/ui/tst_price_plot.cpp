// The price history plot: points reach the pixel columns their moments map to, several points of
// one column become its first, lowest, highest and last value, and right to left the time axis
// runs from the right with the value labels on the right.
#include <QImage>
#include <QtTest>
#include <vector>

#include "ui/chart/price_history_plot.h"

using myrtavo::ui::PlotPoint;
using myrtavo::ui::PriceHistoryPlot;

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

}  // namespace

class TestPricePlot : public QObject {
    Q_OBJECT

  private slots:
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

    void nothingInTheSpanDrawsNoColumn() {
        PriceHistoryPlot plot;
        Fill(plot);
        plot.SetSpan(kStart + 200 * kDay, kStart + 230 * kDay);
        QVERIFY(plot.Columns().empty());
    }
};

QTEST_MAIN(TestPricePlot)
#include "tst_price_plot.moc"
