#include "ui/SettingsDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "core/errors.h"
#include "core/number/number_text.h"
#include "core/store/settings_store.h"
#include "net/chart_address.h"
#include "ui/chart/chart_address_setting.h"
#include "ui/chart/chart_opening.h"
#include "ui/common/current_format.h"
#include "ui/common/guarded.h"
#include "ui/common/label_fit.h"
#include "ui/common/message_box.h"
#include "ui/common/placement.h"
#include "ui_SettingsDialog.h"

namespace myrtavo::ui {

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SettingsDialog>()) {
    ui_->setupUi(this);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(425, 342);
    // The two decimal design texts follow the current decimal separator.
    const QString decimal = QString::fromStdString(CurrentFormat().DecimalSeparator);
    ui_->Edit2->setText(QStringLiteral("7") + decimal + QStringLiteral("216"));
    ui_->Edit5->setText(QStringLiteral("0") + decimal + QStringLiteral("35"));
    ui_->Button1->setFocus();
    KeepLabelsFitted(this);

    connect(ui_->Button1, &QPushButton::clicked, this,
            [this] { Guarded([this] { Button1Click(); }); });
    connect(ui_->Button2, &QPushButton::clicked, this,
            [this] { Guarded([this] { Button2Click(); }); });
    connect(ui_->Button3, &QPushButton::clicked, this,
            [this] { Guarded([this] { Button3Click(); }); });
    Guarded([this] { FormCreate(); });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::FormCreate() {
    PlaceFromMainWindow(this, 80, 30);
    LoadSettings();
    LoadChartAddress();
}

void SettingsDialog::LoadChartAddress() {
    QString problem;
    ui_->Edit6->setText(ChartAddressFieldText(&chartAddressStored_, &problem));
    // A stored value that cannot be read shows as an empty field that says why.
    ui_->Edit6->setPlaceholderText(problem);
}

void SettingsDialog::SaveChartAddress(SettingsStore& Regkey) {
    const QString text = ui_->Edit6->text();
    if (chartAddressStored_ || text != QString::fromStdString(net::BuiltInChartAddress()))
        Regkey.WriteString(kChartUrlName, text.toStdString());
}

void SettingsDialog::LoadSettings() {
    try {
        SettingsStore Regkey;
        Regkey.OpenKey();
        if (!Regkey.ValueExists("Grade")) return;
        const auto load = [&Regkey](const char* name, QLineEdit* field) {
            if (Regkey.ValueExists(name))
                field->setText(QString::fromStdString(Regkey.ReadString(name)));
        };
        load("dolarprice", ui_->Edit3);
        load("weightoflira", ui_->Edit2);
        load("goldprice", ui_->Edit1);
        load("wofmsqal", ui_->Edit4);
        load("addition", ui_->Edit5);
        if (Regkey.ValueExists("Grade")) {
            if (Regkey.ReadInteger("Grade") == 21) ui_->Radio2->setChecked(true);
            if (Regkey.ReadInteger("Grade") == 18) ui_->Radio3->setChecked(true);
            if (Regkey.ReadInteger("Grade") == 24) ui_->Radio1->setChecked(true);
        }
    } catch (const Exception& failure) {
        ShowMessage(QString::fromStdString(failure.Message()));
    }
}

bool SettingsDialog::SaveSettings() {
    if (const QString problem = ChartAddressFieldProblem(ui_->Edit6->text()); !problem.isEmpty()) {
        ShowMessage(problem + QStringLiteral("\n\nNothing was saved."));
        ui_->Edit6->setFocus();
        return false;
    }
    try {
        SettingsStore Regkey;
        Regkey.OpenKey();
        Regkey.WriteString("weightoflira", ui_->Edit2->text().toStdString());
        Regkey.WriteString("goldprice", ui_->Edit1->text().toStdString());
        Regkey.WriteString("dolarprice", ui_->Edit3->text().toStdString());
        Regkey.WriteString("wofmsqal", ui_->Edit4->text().toStdString());
        Regkey.WriteString("addition", ui_->Edit5->text().toStdString());
        if (ui_->Radio1->isChecked())
            Regkey.WriteInteger("Grade", 24);
        else if (ui_->Radio2->isChecked())
            Regkey.WriteInteger("Grade", 21);
        else if (ui_->Radio3->isChecked())
            Regkey.WriteInteger("Grade", 18);
        SaveChartAddress(Regkey);
        Regkey.CloseKey();
    } catch (const Exception& failure) {
        ShowMessage(QString::fromStdString(failure.Message()));
    }
    return true;
}

void SettingsDialog::Button1Click() {
    if (SaveSettings()) close();
}

void SettingsDialog::Button2Click() {
    close();
}

void SettingsDialog::Button3Click() {
    OpenPriceChart(this);
}

void SettingsDialog::keyPressEvent(QKeyEvent* event) {
    // The dialog has no cancel button: Escape does not close it.
    if (event->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(event);
}

}  // namespace myrtavo::ui
