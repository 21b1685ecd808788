/*
 * Builds a closed zakah year's statement as HTML, lays it out in a QTextDocument and paints it
 * page by page onto a printer or a PDF writer. Html assembles headings and tables from small
 * helpers that show every figure in the digits of the interface, and Prepare sets the document's
 * font and direction before loading that HTML. PrintPages expects a prepared document: it calls
 * Paginate, which sizes the pages to the device less a foot strip and pushes headings onto the
 * next page until none stands apart from what it heads, then draws each page's slice and its
 * number. Pdf runs the same path into an A4 page set written to memory.
 */
#include "ui/statement_page.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <optional>

#include "core/number/number_text.h"
#include "ui/style/carbon_style.h"
#include "ui/text/date_text.h"
#include "ui/text/digits.h"
#include "ui/text/language.h"

namespace myrtavo::ui {
namespace {

// The format FloatToStr writes with here: a point and an empty second separator, whatever format
// the user has chosen.
const TFormatSettings kPoint{".", ""};

// A text the user typed, read in its own direction whatever the page's (first strong isolate).
QString Escaped(const std::string& text) {
    // Escaping comes first, so a typed '<' or '&' is not read as markup; the isolate marks are
    // added after it and stay as they are.
    return QChar(0x2068) + QString::fromStdString(text).toHtmlEscaped() + QChar(0x2069);
}

// A UTC time "2026-12-16T09:00:00Z" as "16 Dec 2026 09:00", in the digits shown now.
QString Timestamp(const std::string& text) {
    const QDateTime time = QDateTime::fromString(QString::fromStdString(text), Qt::ISODate);
    // A text that is not an ISO time is shown as given, only its digits changed, so a malformed
    // time still appears on the page.
    if (!time.isValid()) return ShownDigits(QString::fromStdString(text));
    // The offset is removed before formatting: "2026-12-16T12:00:00+03:00" prints its hour as
    // 09:00.
    const QDateTime utc = time.toUTC();
    return ShownDigits(CivilDateText(utc.date()) + QLatin1Char(' ') +
                       utc.time().toString(QStringLiteral("HH:mm")));
}

// A number as stored (the shortest text that reads back the same), as figures are shown now.
QString Number(double value) {
    return ShownPointNumber(QString::fromStdString(FloatToStr(value, kPoint)));
}

// A row of cells; in Arabic the first cell at the right end, as Arabic reads (the text layout
// places a table's first column at the left whatever the direction of the text).
QString Row(QStringList cells, bool header = false) {
    // The copy is reversed before the tags are written: cells {A, B, C} become C, B, A, so A lands
    // at the right end in Arabic.
    if (CurrentLanguage() == Language::Arabic) std::reverse(cells.begin(), cells.end());
    const QString tag = header ? QStringLiteral("th") : QStringLiteral("td");
    QString row = QStringLiteral("<tr>");
    // Cells go in unescaped; text the user typed must already have passed through Escaped.
    for (const QString& cell : cells) row += QStringLiteral("<%1>%2</%1>").arg(tag, cell);
    return row + QStringLiteral("</tr>");
}

// A table the width of the page. Its `header` row, when given, is the table's header: repeated
// at the top of each page the table runs onto, and kept on the page of the first row below it.
QString Table(const QString& rows, const QString& header = QString()) {
    // An empty header gives no thead, and then no row is repeated on later pages.
    const QString head =
        header.isEmpty() ? QString() : QStringLiteral("<thead>%1</thead>").arg(header);
    return QStringLiteral(
               "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
               "width=\"100%\">%1%2</table>")
        .arg(head, rows);
}

// Room at the foot of each printed page for its number, in inches.
constexpr qreal kFootInches = 0.4;

// The zero-based page holding document position y: with pages 1000 high, y 999 is page 0 and y
// 1000 is page 1.
int PageOf(qreal y, qreal pageHeight) {
    return static_cast<int>(y / pageHeight);
}

// The bottom of what the heading at `it` heads: the next paragraph with text, or the first row of
// the next table below its header rows (the header row itself when the table has no other); none
// when nothing follows.
std::optional<qreal> BottomOfWhatFollows(QTextFrame::iterator it,
                                         QAbstractTextDocumentLayout* layout) {
    // Starts just past the heading. A frame that is not a table has no valid current block and is
    // passed over, as is an empty paragraph.
    for (++it; !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame())) {
            // Clamped to the last row, so a table made only of header rows yields its header: one
            // header row in five rows gives row 1; one header row alone gives row 0.
            const int row = std::min(table->format().headerRowCount(), table->rows() - 1);
            qreal bottom = 0;
            // A row is as tall as its tallest cell, so the bottom is the deepest among the cells'
            // last blocks.
            for (int column = 0; column < table->columns(); ++column) {
                const QTextBlock last = table->cellAt(row, column).lastCursorPosition().block();
                bottom = std::max(bottom, layout->blockBoundingRect(last).bottom());
            }
            return bottom;
        }
        const QTextBlock block = it.currentBlock();
        // length() counts the block separator, so a length of 1 is an empty paragraph.
        if (block.isValid() && block.length() > 1) return layout->blockBoundingRect(block).bottom();
    }
    return std::nullopt;
}

}  // namespace

QString StatementPage::CivilDate(const std::string& iso) {
    const QDate date = QDate::fromString(QString::fromStdString(iso), Qt::ISODate);
    // The fallback goes through ShownDigits too, so it is still written in the digits of the
    // interface.
    return ShownDigits(date.isValid() ? CivilDateText(date) : QString::fromStdString(iso));
}

QString StatementPage::HijriDate(const std::string& numbers) {
    const QStringList parts = QString::fromStdString(numbers).split(QLatin1Char('-'));
    bool ok[3] = {false, false, false};
    // Needs exactly three dash-separated integers and a month of 1 to 12: "1448-7-7" is formatted,
    // while "1448-13-1" or "1448-7" is shown as the raw text.
    if (parts.size() == 3) {
        const myrtavo::HijriDate date{parts[0].toInt(&ok[0]), parts[1].toInt(&ok[1]),
                                      parts[2].toInt(&ok[2])};
        if (ok[0] && ok[1] && ok[2] && date.month >= 1 && date.month <= 12)
            return ShownDigits(HijriDateText(date));
    }
    return ShownDigits(QString::fromStdString(numbers));
}

QString StatementPage::Paid(const Statement& statement) {
    double usd = 0;
    double iqd = 0;
    // Any currency other than "usd" is summed as dinars.
    for (const Payment& payment : statement.payments)
        (payment.currency == "usd" ? usd : iqd) += payment.amount;
    QStringList sums;
    // Only a positive total is listed; a currency whose sum is zero is left out.
    if (usd > 0) sums << tr("%1 $").arg(AmountFigure(usd));
    if (iqd > 0) sums << tr("%1 IQD").arg(DinarsFigure(iqd));
    return sums.isEmpty() ? QStringLiteral("—") : sums.join(QStringLiteral(" + "));
}

QString StatementPage::Html(const Statement& s) {
    const HoldingsPrices& p = s.prices;
    const HoldingsTotal& t = s.total;
    // Any unit other than gram or msqal is shown as lira.
    const auto unit = [](WeightUnit u) {
        return u == WeightUnit::Gram ? tr("g") : u == WeightUnit::Msqal ? tr("msqal") : tr("lira");
    };
    const auto yesNo = [](bool yes) { return yes ? tr("yes") : tr("no"); };
    QString html = QStringLiteral("<h2>%1</h2>").arg(tr("Yearly zakah statement"));
    // The day three ways: the civil date, its figures, and the Hijri date.
    html += QStringLiteral("<p><b>%1</b> %2 (%3)<br><b>%4</b> %5</p>")
                .arg(tr("Date:"), CivilDate(s.day), DayInFigures(QString::fromStdString(s.day)),
                     tr("Hijri date:"), HijriDate(s.dayHijri));

    html += QStringLiteral("<h3>%1</h3>").arg(tr("Items"));
    const QString itemColumns =
        Row({tr("Description"), tr("Weight"), tr("Unit"), tr("Grade"), tr("Kind"), tr("Counted")},
            true);
    QString items;
    for (const StatementItem& entry : s.items) {
        const HoldingItem& item = entry.item;
        // The weight is shown from its stored text, not from a number, so its figures stay as the
        // record holds them.
        items += Row({Escaped(item.description),
                      ShownPointNumber(QString::fromStdString(item.weightText)), unit(item.unit),
                      ShownDigits(QString::number(item.grade)), item.worn ? tr("worn") : tr("kept"),
                      yesNo(entry.counted)});
    }
    html += Table(items, itemColumns);

    html += QStringLiteral("<h3>%1</h3>").arg(tr("Prices and settings used"));
    // An empty date reads "unknown" instead of passing the empty text through Timestamp.
    const QString priceDate = s.goldPriceDate.empty() ? tr("unknown") : Timestamp(s.goldPriceDate);
    // These tables have no header row; their two cells are still swapped in Arabic by Row.
    html += Table(Row({tr("Gold price (USD per gram)"), Number(p.goldPrice)}) +
                  Row({tr("Date of the gold price (UTC)"), priceDate}) +
                  Row({tr("Addition per msqal (USD)"), Number(p.addition)}) +
                  Row({tr("Weight of a msqal (g)"), Number(p.gramsPerMsqal)}) +
                  Row({tr("Weight of a lira (g)"), Number(p.gramsPerLira)}) +
                  Row({tr("Dollar price in dinars"), Number(p.dinarsPerDollar)}) +
                  Row({tr("Zakah grade"), ShownDigits(QString::number(p.grade))}) +
                  Row({tr("Worn jewellery", "statement row"),
                       p.wornJewellery == WornJewellery::Exempt ? tr("exempt") : tr("counted")}));

    html += QStringLiteral("<h3>%1</h3>").arg(tr("Total and zakah"));
    // Totals use AmountFigure and DinarsFigure, the same formatting as Paid.
    html += Table(Row({tr("Pure gold (g)"), AmountFigure(t.pure)}) +
                  Row({tr("Value (USD)"), AmountFigure(t.valueUsd)}) +
                  Row({tr("Value (IQD)"), DinarsFigure(t.valueIqd)}) +
                  Row({tr("Nisab (g)"), AmountFigure(t.nisab)}) +
                  Row({tr("Zakah is due", "zakah due"),
                       t.due ? tr("yes", "zakah due") : tr("no", "zakah due")}) +
                  Row({tr("Zakah (g)"), AmountFigure(t.zakahGrams)}) +
                  Row({tr("Zakah (msqal)"), AmountFigure(t.zakahMsqal)}) +
                  Row({tr("Zakah (USD)"), AmountFigure(t.zakahUsd)}) +
                  Row({tr("Zakah (IQD)"), DinarsFigure(t.zakahIqd)}));

    html += QStringLiteral("<h3>%1</h3>").arg(tr("Payments"));
    const QString paymentColumns = Row({tr("Date paid"), tr("Amount paid"), tr("Note")}, true);
    QString payments;
    for (const Payment& payment : s.payments) {
        // The amount comes from its stored text, and anything but "usd" is labelled IQD, as in
        // Paid.
        const QString amount = ShownPointNumber(QString::fromStdString(payment.amountText));
        payments +=
            Row({CivilDate(payment.paidOn),
                 payment.currency == "usd" ? tr("%1 $").arg(amount) : tr("%1 IQD").arg(amount),
                 Escaped(payment.note)});
    }
    html += Table(payments, paymentColumns);
    // Paid sums the numeric amounts, while the table above shows each amount's stored text.
    html += QStringLiteral("<p><b>%1</b> %2</p>").arg(tr("Paid so far:"), Paid(s));
    html += QStringLiteral("<p><small>%1<br>%2</small></p>")
                .arg(tr("Closed at %1 (UTC)").arg(Timestamp(s.closedAt)),
                     tr("The Hijri dates follow the tabular Islamic calendar, which can differ by "
                        "a day or two from the month announced by the sighting of the moon."));
    // The body's direction goes with the direction Prepare sets on the document.
    const bool rtl = CurrentLanguage() == Language::Arabic;
    return QStringLiteral("<html><body dir=\"%1\">%2</body></html>")
        .arg(rtl ? QStringLiteral("rtl") : QStringLiteral("ltr"), html);
}

void StatementPage::Prepare(QTextDocument& document, const Statement& statement) {
    const bool rtl = CurrentLanguage() == Language::Arabic;
    QFont font;
    // Families in order of preference: in Arabic the Arabic font first, otherwise Tahoma first,
    // with the other as the fallback.
    font.setFamilies(rtl ? QStringList{kArabicFontFamily, QStringLiteral("Tahoma")}
                         : QStringList{QStringLiteral("Tahoma"), kArabicFontFamily});
    font.setPointSize(10);
    document.setDefaultFont(font);
    QTextOption option = document.defaultTextOption();
    option.setTextDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
    document.setDefaultTextOption(option);
    document.setHtml(Html(statement));
}

void StatementPage::Paginate(QTextDocument& document, QPagedPaintDevice& device) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    // The layout works in the device's resolution, so the positions it measures are those drawn on
    // the device.
    layout->setPaintDevice(&device);
    // The document's pages are the device's less the foot, where PrintPages numbers them.
    document.setPageSize(
        QSizeF(device.width(), device.height() - kFootInches * device.logicalDpiY()));
    // At a logical resolution of 1200 dpi the foot takes 0.4 × 1200 = 480 device units from each
    // page.
    const qreal pageHeight = document.pageSize().height();
    // A heading moved to the next page moves what follows it: look again from the start. Each
    // heading is moved at most once.
    for (bool moved = true; moved;) {
        moved = false;
        for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd() && !moved; ++it) {
            const QTextBlock heading = it.currentBlock();
            // Paragraphs that are not headings are skipped, and so are headings already moved, so
            // each heading is moved once and the loop ends.
            if (!heading.isValid() || heading.blockFormat().headingLevel() == 0 ||
                heading.blockFormat().pageBreakPolicy().testFlag(
                    QTextFormat::PageBreak_AlwaysBefore))
                continue;
            const std::optional<qreal> bottom = BottomOfWhatFollows(it, layout);
            // Taking 1 from the bottom keeps content that ends exactly on a page boundary on the
            // page above: with pages 1000 high, a bottom at 1000 counts as page 0.
            if (!bottom || PageOf(layout->blockBoundingRect(heading).top(), pageHeight) ==
                               PageOf(*bottom - 1, pageHeight))
                continue;
            QTextBlockFormat format = heading.blockFormat();
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            // The format is set through a cursor on the document, whose layout then places the
            // heading on a new page.
            QTextCursor(heading).setBlockFormat(format);
            moved = true;
        }
    }
}

void StatementPage::PrintPages(QTextDocument& document, QPagedPaintDevice& device) {
    // Paginate sets the page size and may add page breaks, so the page size and pageCount are read
    // only after it.
    Paginate(document, device);
    const QSizeF page = document.pageSize();
    // The strip between the document page's bottom and the device's, where the number is drawn.
    const QRectF foot(0, page.height(), page.width(), device.height() - page.height());
    QPainter painter(&device);
    for (int i = 0; i < document.pageCount(); ++i) {
        // The device starts on its first page, so a new one is begun only before each later page.
        if (i > 0) device.newPage();
        // Page i covers document positions from i × page height. The painter shifts that slice to
        // the top of the device and clips to it, so nothing from the neighbouring pages is drawn.
        const QRectF area(QPointF(0, i * page.height()), page);
        painter.save();
        painter.translate(0, -area.top());
        painter.setClipRect(area);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = area;
        // Black on paper, whatever the colours of the windows' style.
        context.palette.setColor(QPalette::Text, Qt::black);
        document.documentLayout()->draw(&painter, context);
        // Restored before the number is drawn, so the foot is placed in device coordinates,
        // neither shifted nor clipped.
        painter.restore();
        painter.setFont(document.defaultFont());
        painter.setPen(Qt::black);
        // Pages are numbered from 1.
        painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom,
                         ShownDigits(QString::number(i + 1)));
    }
}

QByteArray StatementPage::Pdf(const Statement& statement) {
    QByteArray bytes;
    // The writer writes into the buffer, and the buffer into `bytes`.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // The same A4 paper and 15 mm margins as the printer the print dialog starts with.
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // The title carries the statement's day as stored, its digits unchanged.
        writer.setTitle(tr("Yearly zakah statement") + QStringLiteral(" ") +
                        QString::fromStdString(statement.day));
        writer.setCreator(QStringLiteral("Myrtavo"));
        QTextDocument document;
        Prepare(document, statement);
        PrintPages(document, writer);
    }
    return bytes;
}

}  // namespace myrtavo::ui
