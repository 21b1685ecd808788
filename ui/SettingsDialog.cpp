#include "ui/SettingsDialog.h"

#include <algorithm>

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "core/calendar/dates.h"
#include "core/errors.h"
#include "core/formulas/calculation.h"
#include "core/formulas/price_date.h"
#include "core/number/number_text.h"
#include "core/number/stored_number.h"
#include "core/store/default_data.h"
#include "core/store/settings_store.h"
#include "net/chart_address.h"
#ifdef MYRTAVO_HAVE_LEDGER
#include <ctime>

#include "ledger/database/database.h"
#include "ledger/database/price_files.h"
#include "ledger/price_history.h"
#endif
#include "ui/OpenWindow.h"
#include "ui/PriceChartWindow.h"
#include "ui/ZakahSettingsGroup.h"
#include "ui/chart/chart_address_setting.h"
#include "ui/chart/chart_opening.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui/text/message_text.h"
#include "ui_SettingsDialog.h"

namespace myrtavo::ui {

namespace {

// Tab enters an exclusive group on its checked button (the first when none is checked); the arrow
// keys still reach the others.
void KeepCheckedButtonTheTabStop(const QList<QRadioButton*>& group) {
    const auto update = [group] {
        const bool anyChecked =
            std::any_of(group.begin(), group.end(), [](auto* radio) { return radio->isChecked(); });
        for (QRadioButton* radio : group) {
            const bool stop = anyChecked ? radio->isChecked() : radio == group.front();
            radio->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* radio : group)
        QObject::connect(radio, &QRadioButton::toggled, radio, update);
    update();
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent)
    : FixedDialog(parent), ui_(std::make_unique<Ui::SettingsDialog>()) {
    ui_->setupUi(this);
    ApplyDesign();
    // The two decimal design texts follow the current decimal separator.
    const QString decimal = QString::fromStdString(CurrentFormat().DecimalSeparator);
    ui_->Edit2->setText(
        QString::fromStdString(DefaultText(kGramsPerLiraName, decimal.toStdString())));
    ui_->Edit5->setText(QString::fromStdString(DefaultText(kAdditionName, decimal.toStdString())));
    ui_->Button1->setFocus();

    connect(ui_->Button1, &QPushButton::clicked, this,
            [this] { Guarded([this] { SaveAndClose(); }); });
    connect(ui_->Button2, &QPushButton::clicked, this, &QWidget::close);
    connect(ui_->Button3, &QPushButton::clicked, this,
            [this] { Guarded([this] { ShowTodaysGoldPrice(); }); });
    // The zakah settings below the designed controls; the dialog grows to hold them.
    zakah_ = new ZakahSettingsGroup(this);
    zakah_->setGeometry(8, 340, 409, 200);
    setFixedSize(width(), 548);
    KeepCheckedButtonTheTabStop({ui_->Radio1, ui_->Radio2, ui_->Radio3});
    MarkText(ui_->Edit6);
    Guarded([this] { FormCreate(); });
    FollowLanguage(this);
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    FixedDialog::changeEvent(event);
}

void SettingsDialog::FormCreate() {
    PlaceFromMainWindow(this, 80, 30);
    LoadSettings();
    try {
        SettingsStore store;
        store.OpenKey();
        zakah_->Load(store);
    } catch (const Exception&) {
        // The store cannot be read: LoadSettings has said so.
    }
    LoadChartAddress();
}

void SettingsDialog::LoadChartAddress() {
    QString problem;
    ui_->Edit6->setText(ChartAddressFieldText(&chartAddressStored_, &problem));
    // A stored value that cannot be read shows as an empty field that says why.
    ui_->Edit6->setPlaceholderText(problem);
}

QString SettingsDialog::TypedChartAddress() const {
    // An address typed with Arabic-Indic digits means the same address in Western ones.
    return WesternDigits(ui_->Edit6->text());
}

void SettingsDialog::SaveChartAddress(SettingsStore& store) {
    const QString text = TypedChartAddress();
    if (chartAddressStored_ || text != QString::fromStdString(net::BuiltInChartAddress()))
        store.WriteString(kChartUrlName, text.toStdString());
}

void SettingsDialog::LoadSettings() {
    try {
        SettingsStore store;
        store.OpenKey();
        if (!store.ValueExists(kGradeName)) return;
        // A number written with another decimal symbol shows (and so saves again) with the
        // regional one: "7.216" must not read as 7216 under a locale that groups with ".".
        const auto load = [&store](const char* name, QLineEdit* field) {
            if (store.ValueExists(name))
                field->setText(QString::fromStdString(
                    RegionalNumberText(store.ReadString(name), CurrentFormat())));
        };
        load(kDinarsPerDollarName, ui_->Edit3);
        load(kGramsPerLiraName, ui_->Edit2);
        load(kGoldPriceName, ui_->Edit1);
        load(kGramsPerMsqalName, ui_->Edit4);
        load(kAdditionName, ui_->Edit5);
        if (store.ValueExists(kGradeName)) {
            if (ZakahGrade(store) == 21) ui_->Radio2->setChecked(true);
            if (ZakahGrade(store) == 18) ui_->Radio3->setChecked(true);
            if (ZakahGrade(store) == 24) ui_->Radio1->setChecked(true);
        }
    } catch (const Exception& failure) {
        ShowMessage(failure.Content());
    }
}

bool SettingsDialog::SaveSettings() {
    if (const QString problem = ChartAddressFieldProblem(TypedChartAddress()); !problem.isEmpty()) {
        ShowMessage(problem + QStringLiteral("\n\n") +
                    QCoreApplication::translate("Message", "Nothing was saved."));
        ui_->Edit6->setFocus();
        return false;
    }
    // The five numbers are checked before anything is written: one that is not a number, or is
    // negative, keeps the dialog open and the store as it was. They are kept with "." and
    // without grouping, so that they read under every locale.
    struct NumberField {
        const char* name;
        QLineEdit* field;
        std::string stored;
    };
    NumberField numbers[] = {{kGramsPerLiraName, ui_->Edit2, {}},
                             {kGoldPriceName, ui_->Edit1, {}},
                             {kDinarsPerDollarName, ui_->Edit3, {}},
                             {kGramsPerMsqalName, ui_->Edit4, {}},
                             {kAdditionName, ui_->Edit5, {}}};
    for (NumberField& number : numbers) {
        try {
            number.stored =
                NumberFieldText(number.name, InputString(number.field), CurrentFormat());
        } catch (const Exception& failure) {
            ShowMessage(TranslatedMessage(failure.Content()) + QStringLiteral("\n\n") +
                        QCoreApplication::translate("Message", "Nothing was saved."));
            number.field->setFocus();
            number.field->selectAll();
            return false;
        }
    }
    bool saved = false;
    try {
        SettingsStore store;
        store.OpenKey();
        store.WriteString(kGramsPerLiraName, numbers[0].stored);
        const std::string& price = numbers[1].stored;
        const bool priceChanges = GoldPriceChanges(store, price);
        store.WriteString(kGoldPriceName, price);
        if (priceChanges)
            store.WriteString(kGoldPriceDateName, UtcTimestamp(Now().toUTC().toSecsSinceEpoch()));
        store.WriteString(kDinarsPerDollarName, numbers[2].stored);
        store.WriteString(kGramsPerMsqalName, numbers[3].stored);
        store.WriteString(kAdditionName, numbers[4].stored);
        if (ui_->Radio1->isChecked())
            store.WriteInteger(kGradeName, 24);
        else if (ui_->Radio2->isChecked())
            store.WriteInteger(kGradeName, 21);
        else if (ui_->Radio3->isChecked())
            store.WriteInteger(kGradeName, 18);
        SaveChartAddress(store);
        zakah_->Save(store);
        store.CloseKey();
        saved = true;
    } catch (const Exception& failure) {
        ShowMessage(failure.Content());
    }
    if (saved) RecordSavedPrices();
    return true;
}

void SettingsDialog::RecordSavedPrices() {
#ifdef MYRTAVO_HAVE_LEDGER
    // The database is opened here, on a save, never when the dialog opens. The settings are
    // saved by now and stay so whatever the database does.
    try {
        LedgerDatabase database;
        RecordCurrentPrices(database, StoreLocation{}, CurrentFormat(),
                            static_cast<std::time_t>(Now().toUTC().toSecsSinceEpoch()));
    } catch (const Exception& failure) {
        ShowMessage(QCoreApplication::translate(
                        "Message",
                        "The settings were saved, but the prices could not be added to the "
                        "price history.") +
                    QStringLiteral("\n\n") + TranslatedMessage(failure.Content()));
    }
#endif
}

void SettingsDialog::SaveAndClose() {
    // A zakah setting that cannot be stored keeps the dialog open and the store as it was.
    if (const std::optional<QString> problem = zakah_->Problem()) {
        ShowMessage(*problem);
        return;
    }
    // Accepted: the main window shows the saved values at once.
    if (SaveSettings()) accept();
}

void SettingsDialog::ShowTodaysGoldPrice() {
    OpenPriceChart(this);
}

}  // namespace myrtavo::ui
