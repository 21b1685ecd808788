/*
 * Builds the zakah group's controls at fixed positions with their defaults, fills them from the
 * settings store and writes back only what the user changed. Load records what each field shows
 * after reading, and Save compares the fields with those records, so a Save with no Load before it
 * compares with the constructor's defaults. Problem checks the nisab and the start of the zakah
 * year before Save may run. Signal connections keep the Hijri label in step with the check box,
 * the date and the adjustment, and a language change rebuilds every text.
 */
#include "ui/ZakahSettingsGroup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "core/calendar/dates.h"
#include "core/errors.h"
#include "core/formulas/nisab.h"
#include "core/formulas/zakah_year.h"
#include "core/store/settings_store.h"
#include "ledger/holdings.h"
#include "ui/DateField.h"
#include "ui/layout/label_fit.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/date_text.h"
#include "ui/text/digits.h"
#include "ui/text/message_text.h"

namespace myrtavo::ui {
namespace {

// A number text from one set of separators to another: only the decimal separator differs.
QString WithDecimal(QString text, const std::string& from, const std::string& to) {
    // Replaces every occurrence of from with to: with "." to ",", "1.5" becomes "1,5"; when the
    // two are equal the text comes back unchanged.
    return text.replace(QString::fromStdString(from), QString::fromStdString(to));
}

// The days of HijriAdjust, a sign before the positive ones ("+1"), in the digits shown now; any
// digits typed are read.
class AdjustSpinBox : public QSpinBox {
  public:
    explicit AdjustSpinBox(QWidget* parent) : QSpinBox(parent) {}

  protected:
    // Positive values get an explicit sign, so 1 shows as "+1", 0 as "0" and -2 as "-2", then pass
    // through ShownDigits.
    QString textFromValue(int value) const override {
        return ShownDigits(value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value));
    }
    // Reads through Western digits with any plus sign dropped, so "+2" gives 2; QString::toInt
    // gives 0 for text it cannot read.
    int valueFromText(const QString& text) const override {
        return WesternDigits(text).remove(QLatin1Char('+')).toInt();
    }
    // An empty text or a lone sign is Intermediate so typing can go on; any other text is
    // Acceptable only when it reads as a number inside the range, so with -2 to 2, "+3" is
    // Invalid.
    QValidator::State validate(QString& text, int&) const override {
        const QString western = WesternDigits(text);
        if (western.isEmpty() || western == QLatin1String("-") || western == QLatin1String("+"))
            return QValidator::Intermediate;
        bool number = false;
        const int value = QString(western).remove(QLatin1Char('+')).toInt(&number);
        return number && value >= minimum() && value <= maximum() ? QValidator::Acceptable
                                                                  : QValidator::Invalid;
    }
};

}  // namespace

// Every control has the group as its Qt parent and is deleted with it; nisabLabel_ is made in the
// body.
ZakahSettingsGroup::ZakahSettingsGroup(QWidget* parent)
    : QGroupBox(parent),
      nisab_(new QLineEdit(this)),
      hawlOn_(new QCheckBox(this)),
      hawlDate_(new DateField(QStringLiteral("yyyy-MM-dd"), this)),
      hawlHijri_(new QLabel(this)),
      adjustLabel_(new QLabel(this)),
      hijriAdjust_(new AdjustSpinBox(this)),
      wornLabel_(new QLabel(this)),
      wornCounted_(new QRadioButton(this)),
      wornExempt_(new QRadioButton(this)),
      wornCountedNote_(new QLabel(this)),
      wornExemptNote_(new QLabel(this)) {
    setObjectName(QStringLiteral("ZakahGroup"));
    nisab_->setObjectName(QStringLiteral("NisabEdit"));
    hawlOn_->setObjectName(QStringLiteral("HawlCheck"));
    hawlDate_->setObjectName(QStringLiteral("HawlDate"));
    hawlHijri_->setObjectName(QStringLiteral("HawlHijri"));
    adjustLabel_->setObjectName(QStringLiteral("HijriAdjustLabel"));
    hijriAdjust_->setObjectName(QStringLiteral("HijriAdjustSpin"));
    wornLabel_->setObjectName(QStringLiteral("WornLabel"));
    wornCounted_->setObjectName(QStringLiteral("WornCounted"));
    wornExempt_->setObjectName(QStringLiteral("WornExempt"));
    wornCountedNote_->setObjectName(QStringLiteral("WornCountedNote"));
    wornExemptNote_->setObjectName(QStringLiteral("WornExemptNote"));

    nisabLabel_ = new QLabel(this);
    nisabLabel_->setObjectName(QStringLiteral("NisabLabel"));
    nisabLabel_->setGeometry(8, 24, 150, 16);
    nisab_->setGeometry(162, 20, 80, 24);
    // The default nisab is written with "." and shown with the current decimal separator, the same
    // conversion Load applies to a stored value.
    nisab_->setText(WithDecimal(QString::fromLatin1(kDefaultNisabGrams), ".",
                                CurrentFormat().DecimalSeparator));

    hawlOn_->setGeometry(8, 52, 150, 20);
    hawlDate_->setGeometry(162, 50, 110, 24);
    hawlDate_->setDate(Now().date());
    hawlDate_->setEnabled(false);
    hawlHijri_->setGeometry(280, 54, 130, 16);

    // The Hijri shift beside the start; its range is all that can be stored.
    adjustLabel_->setGeometry(8, 86, 150, 16);
    hijriAdjust_->setGeometry(162, 82, 56, 24);
    hijriAdjust_->setRange(kHijriAdjustLeast, kHijriAdjustMost);
    hijriAdjust_->setValue(0);

    // Worn jewellery: the two opinions, each with its line, neither preferred.
    wornLabel_->setGeometry(8, 114, 150, 16);
    wornCounted_->setGeometry(8, 134, 150, 20);
    wornCountedNote_->setGeometry(162, 135, 240, 30);
    wornExempt_->setGeometry(8, 168, 150, 20);
    wornExemptNote_->setGeometry(162, 169, 240, 30);
    for (QLabel* note : {wornCountedNote_, wornExemptNote_}) {
        note->setWordWrap(true);
        note->setAlignment(Qt::AlignLeading | Qt::AlignTop);
    }
    // Counted matches loadedExempt_'s initial false, so Save writes nothing for it unless the user
    // changes it.
    wornCounted_->setChecked(true);
    Retranslate();

    // These keep the date's enabled state and the Hijri label in step with the check box, the date
    // and the adjustment.
    connect(hawlOn_, &QCheckBox::toggled, hawlDate_, &QWidget::setEnabled);
    connect(hawlOn_, &QCheckBox::toggled, this, &ZakahSettingsGroup::ShowHijri);
    connect(hawlDate_, &QDateEdit::dateChanged, this, &ZakahSettingsGroup::ShowHijri);
    connect(hijriAdjust_, &QSpinBox::valueChanged, this, &ZakahSettingsGroup::ShowHijri);
    ShowHijri();
    KeepLabelsFitted(this);
    // The defaults are recorded as loaded values, so a Save with no Load writes only the fields
    // the user changed.
    loadedNisab_ = nisab_->text();
    loadedHawl_ = HawlText();
}

void ZakahSettingsGroup::Retranslate() {
    setTitle(tr("Zakah"));
    hawlOn_->setText(tr("Zakah year started on"));
    nisabLabel_->setText(tr("Nisab (grams of pure gold)"));
    const QString note =
        tr("The Hijri date follows the tabular Islamic calendar, which can differ by "
           "a day or two from the month announced by the sighting of the moon.");
    for (QWidget* widget : {static_cast<QWidget*>(hawlDate_), static_cast<QWidget*>(hawlHijri_)})
        widget->setToolTip(note);
    adjustLabel_->setText(tr("Hijri date adjustment (days)"));
    const QString adjustNote =
        tr("+1 begins each Hijri month one day earlier than the tabular calendar, -1 one day "
           "later: set it when the month announced where you live differs.");
    adjustLabel_->setToolTip(adjustNote);
    hijriAdjust_->setToolTip(adjustNote);
    wornLabel_->setText(tr("Worn jewellery"));
    wornCounted_->setText(tr("Counted"));
    wornExempt_->setText(tr("Exempt"));
    wornCountedNote_->setText(tr("The Hanafi school counts jewellery worn in use."));
    wornExemptNote_->setText(tr("Most other schools exempt jewellery in permissible use."));
}

// Retranslate does not touch the Hijri label, so ShowHijri rebuilds its text too.
void ZakahSettingsGroup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        ShowHijri();
    }
    QGroupBox::changeEvent(event);
}

// With no start set the label is emptied; otherwise the shown date goes to HijriOfDay as a
// CivilDate with the adjustment days, and the result is shown through ShownFigure.
void ZakahSettingsGroup::ShowHijri() {
    if (!hawlOn_->isChecked()) {
        hawlHijri_->clear();
        return;
    }
    const QDate date = hawlDate_->date();
    const HijriDate hijri =
        HijriOfDay(CivilDate{date.year(), date.month(), date.day()}, hijriAdjust_->value());
    hawlHijri_->setText(ShownFigure(HijriDateText(hijri)));
}

// Each value is read in its own try block, so one that cannot be read leaves only its own field as
// it was.
void ZakahSettingsGroup::Load(SettingsStore& store) {
    try {
        if (store.ValueExists(kNisabGramsName))
            nisab_->setText(WithDecimal(QString::fromStdString(store.ReadString(kNisabGramsName)),
                                        ".", CurrentFormat().DecimalSeparator));
    } catch (const Exception&) {
    }
    // Reset before reading: if ReadHijriAdjust throws, loadedAdjust_ stays nullopt, which differs
    // from any int, so Save writes the spin box's value in its place.
    loadedAdjust_ = std::nullopt;
    try {
        loadedAdjust_ = ReadHijriAdjust(store);
        hijriAdjust_->setValue(*loadedAdjust_);
    } catch (const Exception&) {
    }
    loadedExempt_ = std::nullopt;
    try {
        // A missing value reads as empty and counts as counted; any text other than "", "counted"
        // or "exempt" leaves loadedExempt_ nullopt and the buttons as they were, so Save writes
        // the checked one.
        const std::string worn =
            store.ValueExists(kWornJewelleryName) ? store.ReadString(kWornJewelleryName) : "";
        if (worn.empty() || worn == "counted" || worn == "exempt") {
            loadedExempt_ = worn == "exempt";
            (*loadedExempt_ ? wornExempt_ : wornCounted_)->setChecked(true);
        }
    } catch (const Exception&) {
    }
    try {
        // The start is taken only when it parses as an ISO date inside the range of dates;
        // otherwise HawlCheck keeps its state.
        if (store.ValueExists(kHawlStartName)) {
            const std::optional<CivilDate> start = ParseIsoDate(store.ReadString(kHawlStartName));
            if (start && InDateRange(*start)) {
                hawlDate_->setDate(QDate(start->year, start->month, start->day));
                hawlOn_->setChecked(true);
            }
        }
    } catch (const Exception&) {
    }
    // Recorded after every field is set: these are the texts Save compares the fields with.
    loadedNisab_ = nisab_->text();
    loadedHawl_ = HawlText();
}

// The checks run nisab, then range of dates, then future, and the first that fails gives the
// message.
std::optional<QString> ZakahSettingsGroup::Problem() const {
    bool nisabUsable = false;
    try {
        // A text StrToFloat cannot read throws and leaves nisabUsable false, so it gets the same
        // message as an amount out of range.
        nisabUsable = NisabInRange(StrToFloat(InputString(nisab_), CurrentFormat()));
    } catch (const Exception&) {
    }
    if (!nisabUsable)
        return tr("The nisab must be a number of grams of pure gold from 1 to 100000, not '%1'. "
                  "Nothing was saved.")
            .arg(Inserted(nisab_->text()));
    if (!hawlOn_->isChecked()) return std::nullopt;
    const QDate date = hawlDate_->date();
    const CivilDate start{date.year(), date.month(), date.day()};
    if (!InDateRange(start))
        return tr("The start of the zakah year must be between %1 and %2, not %3. Nothing was "
                  "saved.")
            .arg(DayInText(QString::fromStdString(IsoDate(kFirstDate))),
                 DayInText(QString::fromStdString(IsoDate(kLastDate))), DayInText(HawlText()));
    const QDate today = Now().date();
    if (date > today)
        return tr("The start of the zakah year, %1, is after today: a zakah year cannot start in "
                  "the future. Nothing was saved.")
            .arg(DayInText(HawlText()));
    return std::nullopt;
}

QString ZakahSettingsGroup::HawlText() const {
    const QDate date = hawlDate_->date();
    return hawlOn_->isChecked()
               ? QString::fromStdString(IsoDate(CivilDate{date.year(), date.month(), date.day()}))
               : QString();
}

// Each value is written only when it differs from what Load or the constructor recorded; values
// left alone stay in the store as they are.
void ZakahSettingsGroup::Save(SettingsStore& store) const {
    // The current decimal separator is turned back into "." for storing: with ",", "1,5" is stored
    // as "1.5".
    if (InputText(nisab_) != WesternDigits(loadedNisab_))
        store.WriteString(
            kNisabGramsName,
            WithDecimal(InputText(nisab_), CurrentFormat().DecimalSeparator, ".").toStdString());
    // Unticking HawlCheck after a start was loaded makes HawlText empty, so the empty text is
    // written and the start cleared.
    if (HawlText() != loadedHawl_) store.WriteString(kHawlStartName, HawlText().toStdString());
    // An int compared with a nullopt loadedAdjust_ is always unequal, so an unusable stored value
    // is replaced; -1 is stored as "-1".
    if (hijriAdjust_->value() != loadedAdjust_)
        store.WriteString(kHijriAdjustName, std::to_string(hijriAdjust_->value()));
    if (wornExempt_->isChecked() != loadedExempt_)
        store.WriteString(kWornJewelleryName, wornExempt_->isChecked() ? "exempt" : "counted");
}

}  // namespace myrtavo::ui
