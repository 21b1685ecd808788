// PriceHistoryPlot — a line of prices over a span of time, drawn by the widget itself: a value
// axis, a date axis (Gregorian days or months, or Hijri months on request) and a vertical mark on
// each marked day. Right to left, time runs from the right and the values are labelled on the
// right. The texts beside the axes are drawn whole in boxes as tall as their letters reach (an
// Arabic font's reaches further below the line than the widget's own), and never over one another.
//
// However many points the span holds, the line is drawn one pixel column at a time: the points
// that fall in a column give its first, lowest, highest and last value, so that the drawing costs
// as much for a million points as for the width of the widget.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

namespace myrtavo::ui {

struct PlotPoint {
    int64_t time = 0;  // seconds since 1970-01-01T00:00:00Z
    double value = 0;
};

class PriceHistoryPlot : public QWidget {
    Q_OBJECT

  public:
    explicit PriceHistoryPlot(QWidget* parent = nullptr);

    // The points in time order; only those in the span are drawn.
    void SetPoints(std::vector<PlotPoint> points);
    // The span shown, its first and last moment (seconds since 1970), first <= last.
    void SetSpan(int64_t first, int64_t last);
    // The moments marked by a vertical line (the days zakah statements were closed).
    void SetMarks(std::vector<int64_t> times);
    // Date labels with Hijri month names instead of Gregorian ones.
    void SetHijriMonths(bool on);
    // Decimal places of the value labels.
    void SetDecimals(int decimals);

    const std::vector<PlotPoint>& Points() const { return points_; }
    int64_t SpanFirst() const { return first_; }
    int64_t SpanLast() const { return last_; }

    // The rectangle the line is drawn in, inside the axes' labels.
    QRect PlotArea() const;
    // The pixel column of a moment: the span's first moment at the area's left edge (its right
    // edge right to left), its last at the other.
    int ColumnOf(int64_t time) const;

    // One pixel column of the line: the values of the points that fall in it.
    struct Column {
        int x = 0;
        double first = 0, low = 0, high = 0, last = 0;
    };
    // The columns that hold points of the span, in time order.
    std::vector<Column> Columns() const;
    // The lowest and highest value of the value axis (nice round values around the points).
    std::pair<double, double> ValueRange() const;

    // A text beside an axis: the box it is drawn in (and clipped to) and how it is aligned there.
    struct AxisLabel {
        QRect box;
        QString text;
        int flags = 0;
    };
    // The value labels, lowest first, beside the area.
    std::vector<AxisLabel> ValueLabels() const;
    // The date labels below the area, in time order: as many as fit without touching.
    std::vector<AxisLabel> DateLabels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    struct Tick {
        int64_t time;
        QString label;
    };
    // The value axis: its step and the range it spans.
    struct ValueAxis {
        double low = 0, high = 1, step = 1;
        int decimals = 0;
    };
    // Worked out once for the points, the span and the decimals shown.
    const ValueAxis& Axis() const;
    QString ValueText(double value, int decimals) const;
    // The date labels, at most one per `spacing` pixels across `width`.
    std::vector<Tick> DateTicks(int width, int spacing) const;
    // Every day's or month's start in the span that may get a label.
    std::vector<Tick> DateCandidates() const;
    int ValueLabelWidth() const;
    // The height of a line holding these texts as they are drawn, the fonts their letters fall
    // back to included.
    int LineHeight(const QStringList& texts) const;
    // The lines of the legend, the value labels and the date labels, worked out once for what
    // they show.
    struct LineHeights {
        int legend = 0, values = 0, dates = 0;
    };
    const LineHeights& Lines() const;

    std::vector<PlotPoint> points_;
    std::vector<int64_t> marks_;
    int64_t first_ = 0;
    int64_t last_ = 0;
    bool hijri_ = false;
    int decimals_ = 2;
    mutable std::optional<ValueAxis> axis_;
    mutable std::optional<LineHeights> lines_;
};

}  // namespace myrtavo::ui
