/*
 * Works out a gold purchase in a dialog. Any change to the amount, the drop-down or either radio
 * button reruns one calculation. That calculation reads all of these controls at once and shows
 * its result, when there is one, in an information box.
 */
#include "ui/BuyGold/BuyGold.h"

#include <QLineEdit>

#include "app/messages.h"
#include "core/trade_formulas.h"
#include "ui/common/placement.h"
#include "ui_BuyGold.h"

namespace myrtavo::ui {

TForm8::TForm8(QWidget* owner) : FixedDialog(owner), ui_(std::make_unique<Ui::TForm8>()) {
    ui_->setupUi(this);
    ApplyDesign();
    PrepareTypedComboBox(ui_->ComboBox1);
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    // The drop-down changes when the user picks an item (list or arrow keys) or edits its text.
    connect(ui_->ComboBox1, &QComboBox::activated, this, &TForm8::ComboBox1Change);
    connect(ui_->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] {
        // SelectTypedItem runs before the calculation, which reads ComboBox1's current index.
        SelectTypedItem(ui_->ComboBox1);
        ComboBox1Change();
    });
    // A radio button's click counts only when it becomes checked.
    connect(ui_->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        // Switching buttons toggles both, one off and one on, so acting only on the checked one
        // runs the calculation once per switch.
        if (checked) RadioButton1Click();
    });
    connect(ui_->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });
    FormCreate();
}

TForm8::~TForm8() = default;

void TForm8::FormCreate() {
    ui_->ComboBox1->setCurrentIndex(0);
    PlaceFromMainWindow(this, 150, 40);
    ui_->Edit1->setFocus();
}

void TForm8::Button1Click() {
    BuyGold();
}
void TForm8::ComboBox1Change() {
    BuyGold();
}
void TForm8::RadioButton1Click() {
    BuyGold();
}
void TForm8::RadioButton2Click() {
    BuyGold();
}

void TForm8::BuyGold() {
    Guarded([this] {
        const auto box =
            myrtavo::BuyGold(StoreLocation{}, ui_->Edit1->text().toStdString(),
                             ui_->ComboBox1->currentIndex(), ui_->RadioButton1->isChecked(),
                             ui_->RadioButton2->isChecked(), FormatSettings(), OutputTo(this));
        // A calculation that returns no box shows nothing.
        if (box)
            InformationBox(QString::fromStdString(box->title), QString::fromStdString(box->text));
    });
}

}  // namespace myrtavo::ui
