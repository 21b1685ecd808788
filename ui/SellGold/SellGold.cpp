/*
 * TForm9 works out a gold sale again each time the user presses Button1, picks or types a grade in
 * ComboBox1, or checks a unit radio button. Each of these handlers ends in converttocur. It passes
 * the amount text, the grade index and both radio states to myrtavo::converttocur, together with
 * the settings location and the output target. When that call returns a box, its title and text
 * are shown in an information box.
 */
#include "ui/SellGold/SellGold.h"

#include <QLineEdit>

#include "app/messages.h"
#include "core/trade_formulas.h"
#include "ui/common/placement.h"
#include "ui_SellGold.h"

namespace myrtavo::ui {

TForm9::TForm9(QWidget* owner) : FixedDialog(owner), ui_(std::make_unique<Ui::TForm9>()) {
    ui_->setupUi(this);
    ApplyDesign();
    PrepareTypedComboBox(ui_->ComboBox1);
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm9::Button1Click);
    // The drop-down changes when the user picks an item (list or arrow keys) or edits its text.
    connect(ui_->ComboBox1, &QComboBox::activated, this, &TForm9::ComboBox1Change);
    // SelectTypedItem runs before the new calculation, so the index read there follows the edit.
    connect(ui_->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] {
        SelectTypedItem(ui_->ComboBox1);
        ComboBox1Change();
    });
    // A radio button's click counts only when it becomes checked.
    connect(ui_->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        // toggled fires for the button losing the check and for the one gaining it; acting only on
        // checked gives one calculation per switch.
        if (checked) RadioButton1Click();
    });
    connect(ui_->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });
    FormCreate();
}

TForm9::~TForm9() = default;

void TForm9::FormCreate() {
    PlaceFromMainWindow(this, 70, 40);
    // setCurrentIndex does not emit activated, so nothing is calculated when the dialog opens.
    ui_->ComboBox1->setCurrentIndex(0);
    ui_->Edit1->setFocus();
}

void TForm9::Button1Click() {
    converttocur();
}
void TForm9::ComboBox1Change() {
    converttocur();
}
void TForm9::RadioButton1Click() {
    converttocur();
}
void TForm9::RadioButton2Click() {
    converttocur();
}

void TForm9::converttocur() {
    Guarded([this] {
        const auto box =
            myrtavo::converttocur(StoreLocation{}, ui_->Edit1->text().toStdString(),
                                  ui_->ComboBox1->currentIndex(), ui_->RadioButton1->isChecked(),
                                  ui_->RadioButton2->isChecked(), FormatSettings(), OutputTo(this));
        // Without a box there is nothing to show.
        if (box)
            InformationBox(QString::fromStdString(box->title), QString::fromStdString(box->text));
    });
}

}  // namespace myrtavo::ui
