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
            &TradeDialog::Calculate);
    // The drop-down changes when the user picks an item (list or arrow keys) or edits its text.
    connect(ComboBox1_, &QComboBox::activated, this, &TradeDialog::Calculate);
    connect(ComboBox1_->lineEdit(), &QLineEdit::textEdited, this, [this] {
        SelectTypedItem(ComboBox1_);
        Calculate();
    });
    // A radio button's click counts only when it becomes checked.
    connect(RadioButton1_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Calculate();
    });
    connect(RadioButton2_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) Calculate();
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

}  // namespace myrtavo::ui
