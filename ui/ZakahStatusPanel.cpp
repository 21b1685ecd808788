/*
 * Turns the stored zakah settings into three status lines: the nisab check for an amount, when the
 * zakah year is next due, and the age of the stored gold price. ZakahYearLine and GoldPriceLine
 * read the store for a given time and return a text with a warning flag, or an empty line when
 * there is nothing to show. The panel shows them in fixed labels, red when flagged, and remembers
 * the last amount checked, so Refresh and a language change rebuild every line.
 */
#include "ui/ZakahStatusPanel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>

#include "core/calendar/dates.h"
#include "core/errors.h"
#include "core/formulas/nisab.h"
#include "core/formulas/price_date.h"
#include "core/formulas/zakah_year.h"
#include "ui/layout/label_fit.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/date_text.h"
#include "ui/text/digits.h"
#include "ui/text/message_text.h"

namespace myrtavo::ui {
namespace {

// A due date this many days away or fewer, today included, is flagged: 10 days left warns, 11 does
// not.
constexpr int kWarningDays = 10;
const QString kWarningStyle = QStringLiteral("color: #ff6b6b;");

// An n of -1 selects no plural form; a count picks the form for %n.
QString Tr(const char* text, int n = -1) {
    return QCoreApplication::translate("ZakahStatusPanel", text, nullptr, n);
}

// One day has its own text; any other count takes the plural form, so 3 gives "3 days".
QString Days(int64_t days) {
    if (days == 1) return Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "1 day"));
    return Tr(QT_TRANSLATE_N_NOOP("ZakahStatusPanel", "%n days"), static_cast<int>(days));
}

// "in 1 day", "in 2 days": one text with its number, so that Arabic can say "tomorrow" and use
// its dual.
QString InDays(int64_t days) {
    if (days == 1) return Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "in 1 day"));
    return Tr(QT_TRANSLATE_N_NOOP("ZakahStatusPanel", "in %n days"), static_cast<int>(days));
}

// Whether a failure of the store is about the one value read, not about the whole file.
bool AboutTheValue(const ERegistryException& failure) {
    // Only InvalidDataType counts as about the value; any other store failure gives an empty line.
    return failure.Id() == MessageId::InvalidDataType;
}

void Show(QLabel* label, const StatusLine& line) {
    // A line without the flag clears the style sheet, so an earlier warning colour does not stay.
    label->setStyleSheet(line.warning ? kWarningStyle : QString());
    SetLabelText(label, ShownFigure(line.text));
}

}  // namespace

// The start is read first, then the due date is worked out with the stored adjustment; none of the
// failure lines is flagged.
StatusLine ZakahYearLine(const QDateTime& now) {
    const QString invalid =
        Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "Zakah year: the stored start date is not valid"));
    std::optional<CivilDate> start;
    try {
        start = ReadHawlStart(StoreLocation{});
    } catch (const EConvertError& failure) {
        // A date of the right form outside the range says which dates can be used.
        if (failure.Id() == MessageId::StoredNotADate) return {invalid, false};
        return {Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "Zakah year: %1"))
                    .arg(TranslatedMessage(failure.Content())),
                false};
    } catch (const ERegistryException& failure) {
        return {AboutTheValue(failure) ? invalid : QString(), false};
    }
    if (!start) return {};
    const QDate today = now.date();
    const QDate started(start->year, start->month, start->day);
    // A start after today is reported for correction, and no due date is worked out.
    if (started > today)
        return {Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel",
                                     "Zakah year: the stored start date %1 is after today; "
                                     "correct it in Settings"))
                    .arg(CivilDateText(started)),
                false};
    ZakahYear year;
    try {
        year = ZakahYearDue(*start, CivilDate{today.year(), today.month(), today.day()},
                            ReadHijriAdjust(StoreLocation{}));
    } catch (const EConvertError& failure) {  // a bad HijriAdjust, or due after the range
        return {Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "Zakah year: %1"))
                    .arg(TranslatedMessage(failure.Content())),
                false};
    } catch (const ERegistryException& failure) {  // HijriAdjust stored as another type
        if (!AboutTheValue(failure)) return {};
        return {Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "Zakah year: %1"))
                    .arg(TranslatedMessage(failure.Content())),
                false};
    }
    const QDate due(year.due.year, year.due.month, year.due.day);
    // 0 days left reads "today", 1 "in 1 day", 5 "in 5 days".
    const QString when = year.daysLeft == 0 ? Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "today"))
                                            : InDays(year.daysLeft);
    return {Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "Zakah year: due on %1 (%2), %3"))
                .arg(HijriDateText(year.dueHijri), CivilDateText(due), when),
            year.daysLeft <= kWarningDays};
}

// Three cases are flagged: no date of change, a date ahead of the clock, and a stale price; a
// price that is not stale shows its date unflagged.
StatusLine GoldPriceLine(const QDateTime& now) {
    GoldPriceAge age;
    try {
        age = AgeOfGoldPrice(StoreLocation{}, now.toSecsSinceEpoch());
    } catch (const Exception&) {
        return {};  // a store that cannot be read is reported by the panel's own sequences
    }
    if (!age.changedAt)
        return {Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel",
                                     "Gold price: date unknown; update it in Settings")),
                true};
    // The stored seconds since the epoch are shown as a local calendar date.
    const QDate changed = QDateTime::fromSecsSinceEpoch(*age.changedAt).toLocalTime().date();
    // A date ahead of the clock tells nothing of the price's age.
    if (age.future)
        return {Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel",
                                     "Gold price: its date %1 is in the future; update it in "
                                     "Settings"))
                    .arg(CivilDateText(changed)),
                true};
    const QString text =
        Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "Gold price of %1")).arg(CivilDateText(changed));
    if (!age.stale) return {text, false};
    return {Tr(QT_TRANSLATE_NOOP("ZakahStatusPanel", "%1: %2 old; update it in Settings"))
                .arg(text, Days(age.daysOld)),
            true};
}

ZakahStatusPanel::ZakahStatusPanel(QWidget* parent)
    : QWidget(parent),
      nisab_(new QLabel(this)),
      zakahYear_(new QLabel(this)),
      priceDate_(new QLabel(this)) {
    setObjectName(QStringLiteral("ZakahStatus"));
    nisab_->setObjectName(QStringLiteral("NisabLine"));
    zakahYear_->setObjectName(QStringLiteral("ZakahYearLine"));
    priceDate_->setObjectName(QStringLiteral("GoldPriceLine"));
    zakahYear_->setToolTip(
        tr("The Hijri dates follow the tabular Islamic calendar, which can differ by "
           "a day or two from the month announced by the sighting of the moon."));
    // The nisab label takes the top 28 pixels, room for two lines; the other two lines sit at 32
    // and 48.
    setFixedSize(594, 66);
    // Plain text, so a stored value is never read as markup.
    for (QLabel* label : {nisab_, zakahYear_, priceDate_}) label->setTextFormat(Qt::PlainText);
    // The nisab line may take two lines for a long amount; the others fit their texts.
    nisab_->setWordWrap(true);
    nisab_->setGeometry(8, 2, 578, 28);
    nisab_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    zakahYear_->move(8, 32);
    priceDate_->move(8, 48);
    KeepLabelsFitted(this);
}

// The amount is remembered even when the check fails, so Refresh runs it again; a failure's
// message goes into the same label.
void ZakahStatusPanel::CheckNisab(const QString& amountText) {
    const std::string amount = amountText.toStdString();
    QString text;
    try {
        const NisabCheck check = myrtavo::CheckNisab(StoreLocation{}, amount, CurrentFormat());
        text = TranslatedMessage(NisabLineMessage(check, amount, CurrentFormat()));
    } catch (const Exception& failure) {
        text = ShownText(
            tr("The nisab cannot be checked: %1").arg(TranslatedMessage(failure.Content())));
    }
    checkedAmount_ = amountText;
    SetLabelText(nisab_, ShownFigure(text));
}

void ZakahStatusPanel::ClearNisab() {
    // Forgetting the amount keeps Refresh from bringing the nisab line back.
    checkedAmount_.reset();
    SetLabelText(nisab_, QString());
}

void ZakahStatusPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        zakahYear_->setToolTip(
            tr("The Hijri dates follow the tabular Islamic calendar, which can differ by "
               "a day or two from the month announced by the sighting of the moon."));
        // Rebuilds the nisab line, if an amount was checked, and both store lines in the new
        // language.
        Refresh();
    }
    QWidget::changeEvent(event);
}

void ZakahStatusPanel::Refresh() {
    if (checkedAmount_) CheckNisab(*checkedAmount_);
    UpdateFromStore();
}

void ZakahStatusPanel::UpdateFromStore() {
    // One time for both lines, so they are worked out for the same moment.
    const QDateTime now = Now();
    Show(zakahYear_, ZakahYearLine(now));
    Show(priceDate_, GoldPriceLine(now));
}

}  // namespace myrtavo::ui
