#include "ui/ZakahSettingsGroup.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>

#include "core/calendar/dates.h"
#include "core/errors.h"
#include "core/formulas/nisab.h"
#include "core/formulas/zakah_year.h"
#include "ui/DateField.h"
#include "ui/layout/label_fit.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/date_text.h"
#include "ui/text/digits.h"

namespace myrtavo::ui {
namespace {

// A number text from one set of separators to another: only the decimal separator differs.
QString WithDecimal(QString text, const std::string& from, const std::string& to) {
    return text.replace(QString::fromStdString(from), QString::fromStdString(to));
}

}  // namespace

ZakahSettingsGroup::ZakahSettingsGroup(QWidget* parent)
    : QGroupBox(parent),
      nisab_(new QLineEdit(this)),
      hawlOn_(new QCheckBox(this)),
      hawlDate_(new DateField(QStringLiteral("yyyy-MM-dd"), this)),
      hawlHijri_(new QLabel(this)) {
    setObjectName(QStringLiteral("ZakahGroup"));
    nisab_->setObjectName(QStringLiteral("NisabEdit"));
    hawlOn_->setObjectName(QStringLiteral("HawlCheck"));
    hawlDate_->setObjectName(QStringLiteral("HawlDate"));
    hawlHijri_->setObjectName(QStringLiteral("HawlHijri"));

    nisabLabel_ = new QLabel(this);
    nisabLabel_->setObjectName(QStringLiteral("NisabLabel"));
    nisabLabel_->setGeometry(8, 24, 150, 16);
    nisab_->setGeometry(162, 20, 80, 24);
    nisab_->setText(WithDecimal(QString::fromLatin1(kDefaultNisabGrams), ".",
                                CurrentFormat().DecimalSeparator));

    hawlOn_->setGeometry(8, 52, 150, 20);
    hawlDate_->setGeometry(162, 50, 110, 24);
    hawlDate_->setDate(Now().date());
    hawlDate_->setEnabled(false);
    hawlHijri_->setGeometry(280, 54, 130, 16);
    Retranslate();

    connect(hawlOn_, &QCheckBox::toggled, hawlDate_, &QWidget::setEnabled);
    connect(hawlOn_, &QCheckBox::toggled, this, &ZakahSettingsGroup::ShowHijri);
    connect(hawlDate_, &QDateEdit::dateChanged, this, &ZakahSettingsGroup::ShowHijri);
    ShowHijri();
    KeepLabelsFitted(this);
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
}

void ZakahSettingsGroup::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        ShowHijri();
    }
    QGroupBox::changeEvent(event);
}

void ZakahSettingsGroup::ShowHijri() {
    if (!hawlOn_->isChecked()) {
        hawlHijri_->clear();
        return;
    }
    const QDate date = hawlDate_->date();
    const HijriDate hijri =
        HijriFromJulianDay(JulianDay(CivilDate{date.year(), date.month(), date.day()}));
    hawlHijri_->setText(ShownFigure(HijriDateText(hijri)));
}

void ZakahSettingsGroup::Load(SettingsStore& store) {
    try {
        if (store.ValueExists(kNisabGramsName))
            nisab_->setText(WithDecimal(QString::fromStdString(store.ReadString(kNisabGramsName)),
                                        ".", CurrentFormat().DecimalSeparator));
    } catch (const Exception&) {
    }
    try {
        if (store.ValueExists(kHawlStartName)) {
            const std::optional<CivilDate> start = ParseIsoDate(store.ReadString(kHawlStartName));
            if (start && InDateRange(*start)) {
                hawlDate_->setDate(QDate(start->year, start->month, start->day));
                hawlOn_->setChecked(true);
            }
        }
    } catch (const Exception&) {
    }
    loadedNisab_ = nisab_->text();
    loadedHawl_ = HawlText();
}

std::optional<QString> ZakahSettingsGroup::Problem() const {
    bool nisabUsable = false;
    try {
        nisabUsable = NisabInRange(StrToFloat(InputString(nisab_), CurrentFormat()));
    } catch (const Exception&) {
    }
    if (!nisabUsable)
        return tr("The nisab must be a number of grams of pure gold from 1 to 100000, not '%1'. "
                  "Nothing was saved.")
            .arg(nisab_->text());
    if (!hawlOn_->isChecked()) return std::nullopt;
    const QDate date = hawlDate_->date();
    const CivilDate start{date.year(), date.month(), date.day()};
    if (!InDateRange(start))
        return tr("The start of the zakah year must be between %1 and %2, not %3. Nothing was "
                  "saved.")
            .arg(QString::fromStdString(IsoDate(kFirstDate)),
                 QString::fromStdString(IsoDate(kLastDate)), HawlText());
    const QDate today = Now().date();
    if (date > today)
        return tr("The start of the zakah year, %1, is after today: a zakah year cannot start in "
                  "the future. Nothing was saved.")
            .arg(HawlText());
    return std::nullopt;
}

QString ZakahSettingsGroup::HawlText() const {
    const QDate date = hawlDate_->date();
    return hawlOn_->isChecked()
               ? QString::fromStdString(IsoDate(CivilDate{date.year(), date.month(), date.day()}))
               : QString();
}

void ZakahSettingsGroup::Save(SettingsStore& store) const {
    if (InputText(nisab_) != WesternDigits(loadedNisab_))
        store.WriteString(
            kNisabGramsName,
            WithDecimal(InputText(nisab_), CurrentFormat().DecimalSeparator, ".").toStdString());
    if (HawlText() != loadedHawl_) store.WriteString(kHawlStartName, HawlText().toStdString());
}

}  // namespace myrtavo::ui
