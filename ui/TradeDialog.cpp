#include "ui/TradeDialog.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/layout/typed_combo_box.h"

namespace myrtavo::ui {

void TradeDialog::ConnectEvents() {
    ComboBox1_ = findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    RadioButton1_ = findChild<QRadioButton*>(QStringLiteral("RadioButton1"));
    RadioButton2_ = findChild<QRadioButton*>(QStringLiteral("RadioButton2"));
    PrepareTypedComboBox(ComboBox1_);
    connect(findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, this,
            &TradeDialog::Button1Click);
    // The drop-down changes when the user picks an item (list or arrow keys) or edits its text.
    connect(ComboBox1_, &QComboBox::activated, this, &TradeDialog::ComboBox1Change);
    connect(ComboBox1_->lineEdit(), &QLineEdit::textEdited, this, [this] {
        SelectTypedItem(ComboBox1_);
        ComboBox1Change();
    });
    // A radio button's click counts only when it becomes checked.
    connect(RadioButton1_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton1Click();
    });
    connect(RadioButton2_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });
}

Unit TradeDialog::SelectedUnit() const {
    if (RadioButton1_->isChecked()) return Unit::Msqal;
    if (RadioButton2_->isChecked()) return Unit::Gram;
    return Unit::None;
}

int TradeDialog::SelectedIndex() const {
    return ComboBox1_->currentIndex();
}

void TradeDialog::Button1Click() {
    Calculate();
}
void TradeDialog::ComboBox1Change() {
    Calculate();
}
void TradeDialog::RadioButton1Click() {
    Calculate();
}
void TradeDialog::RadioButton2Click() {
    Calculate();
}

}  // namespace myrtavo::ui
