#include "ui/plot/price_history_plot.h"

#include <QDate>
#include <QEvent>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

#include "core/calendar/dates.h"
#include "ui/text/current_format.h"
#include "ui/text/date_text.h"
#include "ui/text/digits.h"
#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

constexpr int64_t kDay = 86400;
constexpr int kMargin = 8;            // around the labels
constexpr int kTickLength = 4;        // of the marks on the axes
constexpr int kLabelGap = 16;         // the least room between two date labels
constexpr int kInkRoom = 2;           // beside a text's advance, where its letters may reach
constexpr double kDaySpanLimit = 62;  // up to two months the date axis counts days

// The line's gold and the marks' green read on the dark and on a light background alike.
const QColor kLineColour(0xd4, 0xa0, 0x17);
const QColor kMarkColour(0x4c, 0xaf, 0x50);

int64_t EpochDay() {
    static const int64_t day = JulianDay(CivilDate{1970, 1, 1});
    return day;
}

// The Julian day number of the day a moment falls on (UTC).
int64_t DayOf(int64_t time) {
    const int64_t days = time >= 0 ? time / kDay : -((-time + kDay - 1) / kDay);
    return EpochDay() + days;
}

int64_t StartOfDay(int64_t julianDay) {
    return (julianDay - EpochDay()) * kDay;
}

QString LegendText() {
    return PriceHistoryPlot::tr("A zakah statement was closed on this day");
}

QString NoPricesText() {
    return PriceHistoryPlot::tr("No prices in this span");
}

// The height of `value` in `area` on an axis from `low` to `high`.
double ValueY(double value, double low, double high, const QRect& area) {
    const double share = (value - low) / (high - low);
    return area.bottom() - share * (area.height() - 1);
}

// 1, 2 or 5 times a power of ten, the least not below `rough`.
double NiceStep(double rough) {
    if (!(rough > 0) || !std::isfinite(rough)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
        if (factor * power >= rough * (1 - 1e-12)) return factor * power;
    }
    return 10 * power;
}

}  // namespace

PriceHistoryPlot::PriceHistoryPlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PriceHistoryPlot"));
    setAutoFillBackground(false);
    // The digits follow the interface's choice while the plot lives.
    FollowInterface(this, [this] {
        lines_.reset();
        update();
    });
}

void PriceHistoryPlot::SetPoints(std::vector<PlotPoint> points) {
    points_ = std::move(points);
    axis_.reset();
    lines_.reset();
    update();
}

void PriceHistoryPlot::SetSpan(int64_t first, int64_t last) {
    first_ = first;
    last_ = std::max(first, last);
    axis_.reset();
    lines_.reset();
    update();
}

void PriceHistoryPlot::SetMarks(std::vector<int64_t> times) {
    marks_ = std::move(times);
    update();
}

void PriceHistoryPlot::SetHijriMonths(bool on) {
    hijri_ = on;
    lines_.reset();
    update();
}

void PriceHistoryPlot::SetDecimals(int decimals) {
    decimals_ = decimals;
    axis_.reset();
    lines_.reset();
    update();
}

QSize PriceHistoryPlot::sizeHint() const {
    return {640, 260};
}

QSize PriceHistoryPlot::minimumSizeHint() const {
    return {320, 160};
}

void PriceHistoryPlot::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::LanguageChange ||
        event->type() == QEvent::FontChange) {
        lines_.reset();
        update();
    }
    QWidget::changeEvent(event);
}

int PriceHistoryPlot::ValueLabelWidth() const {
    const ValueAxis& axis = Axis();
    const QFontMetrics metrics = fontMetrics();
    // Every label of the axis: digits of one kind need not all have the same width.
    int widest = 0;
    for (int i = 0;; ++i) {
        const double value = axis.low + i * axis.step;
        if (value > axis.high + axis.step / 2) break;
        widest = std::max(widest, metrics.horizontalAdvance(ValueText(value, axis.decimals)));
    }
    return widest;
}

int PriceHistoryPlot::LineHeight(const QStringList& texts) const {
    // Letters the widget's font lacks come from another font, whose ascent and descent the
    // line takes on: Arabic letters drawn beside a Latin font reach further below the line.
    QTextLayout layout(texts.join(QLatin1Char(' ')), font(), const_cast<PriceHistoryPlot*>(this));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int height =
        line.isValid() ? static_cast<int>(std::ceil(line.ascent()) + std::ceil(line.descent())) : 0;
    return std::max(height, fontMetrics().height());
}

const PriceHistoryPlot::LineHeights& PriceHistoryPlot::Lines() const {
    if (lines_) return *lines_;
    const ValueAxis& axis = Axis();
    QStringList values;
    for (int i = 0;; ++i) {
        const double value = axis.low + i * axis.step;
        if (value > axis.high + axis.step / 2) break;
        values << ValueText(value, axis.decimals);
    }
    QStringList dates;
    for (const Tick& tick : DateCandidates()) dates << tick.label;
    return lines_.emplace(LineHeights{LineHeight({LegendText(), NoPricesText()}),
                                      LineHeight(values), LineHeight(dates)});
}

QRect PriceHistoryPlot::PlotArea() const {
    const LineHeights& lines = Lines();
    const int valueSide = ValueLabelWidth() + kTickLength + 2 * kMargin;
    // The legend's line above, the date labels below; a value label at the area's top or bottom
    // edge reaches half its height beyond it.
    const int top = std::max(lines.legend, (lines.values + 1) / 2) + kMargin;
    const int bottom = std::max(lines.dates + kTickLength, (lines.values + 1) / 2) + kMargin;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int left = rtl ? kMargin * 2 : valueSide;
    const int right = rtl ? valueSide : kMargin * 2;
    return QRect(left, top, std::max(1, width() - left - right),
                 std::max(1, height() - top - bottom));
}

int PriceHistoryPlot::ColumnOf(int64_t time) const {
    const QRect area = PlotArea();
    const double span = static_cast<double>(last_ - first_);
    const double share = span > 0 ? static_cast<double>(time - first_) / span : 0.0;
    const int offset = static_cast<int>(std::lround(share * (area.width() - 1)));
    return layoutDirection() == Qt::RightToLeft ? area.right() - offset : area.left() + offset;
}

std::vector<PriceHistoryPlot::Column> PriceHistoryPlot::Columns() const {
    std::vector<Column> columns;
    const auto byTime = [](const PlotPoint& point, int64_t time) { return point.time < time; };
    auto point = std::lower_bound(points_.begin(), points_.end(), first_, byTime);
    const QRect area = PlotArea();
    const double span = static_cast<double>(last_ - first_);
    const double scale = span > 0 ? (area.width() - 1) / span : 0.0;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int current = -1;
    for (; point != points_.end() && point->time <= last_; ++point) {
        const int offset = static_cast<int>(std::lround((point->time - first_) * scale));
        if (offset != current || columns.empty()) {
            current = offset;
            const int x = rtl ? area.right() - offset : area.left() + offset;
            columns.push_back({x, point->value, point->value, point->value, point->value});
            continue;
        }
        Column& column = columns.back();
        column.low = std::min(column.low, point->value);
        column.high = std::max(column.high, point->value);
        column.last = point->value;
    }
    return columns;
}

const PriceHistoryPlot::ValueAxis& PriceHistoryPlot::Axis() const {
    if (axis_) return *axis_;
    const auto byTime = [](const PlotPoint& point, int64_t time) { return point.time < time; };
    auto point = std::lower_bound(points_.begin(), points_.end(), first_, byTime);
    double low = 0, high = 0;
    bool any = false;
    for (; point != points_.end() && point->time <= last_; ++point) {
        low = any ? std::min(low, point->value) : point->value;
        high = any ? std::max(high, point->value) : point->value;
        any = true;
    }
    ValueAxis& axis = axis_.emplace(ValueAxis{});
    if (!any) return axis;
    double step = NiceStep((high - low) / 5);
    if (high == low) step = NiceStep(std::max(std::fabs(high) / 10, 1e-2));
    axis.step = step;
    axis.low = std::floor(low / step) * step;
    axis.high = std::ceil(high / step) * step;
    if (axis.high <= axis.low) {
        axis.low -= step;
        axis.high += step;
    }
    axis.decimals = std::clamp(static_cast<int>(-std::floor(std::log10(step))), 0, decimals_);
    return axis;
}

std::pair<double, double> PriceHistoryPlot::ValueRange() const {
    const ValueAxis& axis = Axis();
    return {axis.low, axis.high};
}

QString PriceHistoryPlot::ValueText(double value, int decimals) const {
    return GroupedFigure(value, decimals);
}

std::vector<PriceHistoryPlot::Tick> PriceHistoryPlot::DateCandidates() const {
    std::vector<Tick> ticks;
    const int64_t firstDay = DayOf(first_);
    const int64_t lastDay = DayOf(last_);
    const bool days = static_cast<double>(last_ - first_) / kDay <= kDaySpanLimit;
    // Every candidate: each day's start, or each month's first day.
    for (int64_t day = firstDay; day <= lastDay;) {
        const int64_t time = StartOfDay(day);
        if (days) {
            if (time >= first_) {
                const QString label = hijri_ ? HijriDayText(HijriFromJulianDay(day))
                                             : CivilDayText(QDate::fromJulianDay(day));
                ticks.push_back({time, ShownDigits(label)});
            }
            ++day;
            continue;
        }
        if (hijri_) {
            const HijriDate date = HijriFromJulianDay(day);
            if (date.day == 1 && time >= first_)
                ticks.push_back({time, ShownDigits(HijriMonthText(date.year, date.month))});
            const HijriDate next = date.month == 12 ? HijriDate{date.year + 1, 1, 1}
                                                    : HijriDate{date.year, date.month + 1, 1};
            day = JulianDay(next);
        } else {
            const CivilDate date = CivilFromJulianDay(day);
            if (date.day == 1 && time >= first_)
                ticks.push_back({time, ShownDigits(CivilMonthText(QDate::fromJulianDay(day)))});
            const CivilDate next = date.month == 12 ? CivilDate{date.year + 1, 1, 1}
                                                    : CivilDate{date.year, date.month + 1, 1};
            day = JulianDay(next);
        }
    }
    return ticks;
}

std::vector<PriceHistoryPlot::Tick> PriceHistoryPlot::DateTicks(int width, int spacing) const {
    const std::vector<Tick> ticks = DateCandidates();
    if (ticks.empty()) return ticks;
    // Every k-th of them, so that the labels do not run into each other.
    int widest = 0;
    for (const Tick& tick : ticks)
        widest = std::max(widest, fontMetrics().horizontalAdvance(tick.label));
    const double room = static_cast<double>(widest + spacing) * ticks.size();
    const size_t every = std::max<size_t>(1, static_cast<size_t>(std::ceil(room / width)));
    std::vector<Tick> kept;
    for (size_t i = 0; i < ticks.size(); i += every) kept.push_back(ticks[i]);
    return kept;
}

std::vector<PriceHistoryPlot::AxisLabel> PriceHistoryPlot::ValueLabels() const {
    std::vector<AxisLabel> labels;
    const QRect area = PlotArea();
    const ValueAxis& axis = Axis();
    const int height = Lines().values;
    const int width = ValueLabelWidth();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const int x =
        rtl ? area.right() + kTickLength + kMargin : area.left() - kTickLength - kMargin - width;
    for (int i = 0;; ++i) {
        const double value = axis.low + i * axis.step;
        if (value > axis.high + axis.step / 2) break;
        const int y = static_cast<int>(std::lround(ValueY(value, axis.low, axis.high, area)));
        const QRect box(x - kInkRoom, y - height / 2, width + 2 * kInkRoom, height);
        // In a low plot, a label that would touch the one below it is left out.
        if (!labels.empty() && box.bottom() >= labels.back().box.top()) continue;
        labels.push_back({box, ValueText(value, axis.decimals),
                          int((rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter)});
    }
    return labels;
}

std::vector<PriceHistoryPlot::AxisLabel> PriceHistoryPlot::DateLabels() const {
    std::vector<AxisLabel> labels;
    const QRect area = PlotArea();
    const QFontMetrics metrics = fontMetrics();
    const int height = Lines().dates;
    for (const Tick& tick : DateTicks(area.width(), kLabelGap)) {
        const int width = metrics.horizontalAdvance(tick.label) + 2 * kInkRoom;
        // Centred below its mark, but within the area's width: clear of the value labels.
        const int left = std::clamp(ColumnOf(tick.time) - width / 2, area.left(),
                                    std::max(area.left(), area.right() + 1 - width));
        const QRect box(left, area.bottom() + kTickLength + 1, width, height);
        // One moved in from an edge may come too near the next: that one is left out.
        if (!labels.empty() &&
            box.adjusted(-kLabelGap / 2, 0, kLabelGap / 2, 0).intersects(labels.back().box))
            continue;
        labels.push_back({box, tick.label, int(Qt::AlignCenter)});
    }
    return labels;
}

void PriceHistoryPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    painter.fillRect(rect(), colours.base());
    const QRect area = PlotArea();
    const QFontMetrics metrics = fontMetrics();
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QColor text = colours.color(QPalette::Text);
    QColor grid = colours.color(QPalette::Mid);

    // The value axis: a line across the area at each step, its labels beside the area, on the
    // right when right to left.
    const ValueAxis axis = Axis();
    const auto yOf = [&](double value) { return ValueY(value, axis.low, axis.high, area); };
    painter.setPen(grid);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    for (int i = 0;; ++i) {
        const double value = axis.low + i * axis.step;
        if (value > axis.high + axis.step / 2) break;
        const int y = static_cast<int>(std::lround(yOf(value)));
        painter.drawLine(area.left(), y, area.right(), y);
    }
    // The date axis below the area: a mark at each labelled day or month.
    for (const Tick& tick : DateTicks(area.width(), kLabelGap)) {
        const int x = ColumnOf(tick.time);
        painter.drawLine(x, area.top(), x, area.bottom() + kTickLength);
    }
    painter.setPen(text);
    for (const std::vector<AxisLabel>& labels : {ValueLabels(), DateLabels()})
        for (const AxisLabel& label : labels) painter.drawText(label.box, label.flags, label.text);

    // The marked days, with their legend above the area.
    QPen markPen(kMarkColour, 1, Qt::DashLine);
    painter.setPen(markPen);
    bool marked = false;
    for (const int64_t mark : marks_) {
        if (mark < first_ || mark > last_) continue;
        const int x = ColumnOf(mark);
        painter.drawLine(x, area.top(), x, area.bottom());
        marked = true;
    }
    if (marked) {
        // a short mark, then what it means, from the reading side
        const int middle = area.top() / 2;
        const int segment = 12;
        const int start = rtl ? area.right() - segment : area.left();
        painter.drawLine(start + segment / 2, middle - metrics.height() / 3, start + segment / 2,
                         middle + metrics.height() / 3);
        painter.setPen(kMarkColour);
        const QRect room = rtl ? QRect(area.left(), 0, area.width() - segment - 4, area.top())
                               : QRect(area.left() + segment + 4, 0, area.width(), area.top());
        painter.drawText(room, (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                         LegendText());
    }

    // The line, one pixel column at a time.
    const std::vector<Column> columns = Columns();
    if (columns.empty()) {
        painter.setPen(text);
        painter.drawText(area, Qt::AlignCenter, NoPricesText());
        return;
    }
    // Each column's span from its lowest to its highest value, and a segment from the last
    // value of a column to the first of the next: as many segments as columns, whatever the
    // number of points, drawn one by one rather than as one long self-crossing path.
    std::vector<QLineF> segments;
    segments.reserve(columns.size() * 2);
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        if (column.low != column.high)
            segments.emplace_back(column.x, yOf(column.low), column.x, yOf(column.high));
        if (i > 0)
            segments.emplace_back(columns[i - 1].x, yOf(columns[i - 1].last), column.x,
                                  yOf(column.first));
    }
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setClipRect(area);
    if (segments.empty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(kLineColour);
        painter.drawEllipse(QPointF(columns.front().x, yOf(columns.front().first)), 2.5, 2.5);
        return;
    }
    painter.setPen(QPen(kLineColour, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(segments.data(), static_cast<int>(segments.size()));
}

}  // namespace myrtavo::ui
