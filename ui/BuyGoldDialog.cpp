#include "ui/BuyGoldDialog.h"

#include <QLineEdit>

#include "core/formulas/trade_formulas.h"
#include "ui/common/current_format.h"
#include "ui/common/digits.h"
#include "ui/common/guarded.h"
#include "ui/common/message_box.h"
#include "ui/common/mirror.h"
#include "ui/common/output_to.h"
#include "ui/common/placement.h"
#include "ui/common/typed_combo_box.h"
#include "ui_BuyGoldDialog.h"

namespace myrtavo::ui {

BuyGoldDialog::BuyGoldDialog(QWidget* owner)
    : FixedDialog(owner), ui_(std::make_unique<Ui::BuyGoldDialog>()) {
    ui_->setupUi(this);
    ApplyDesign();
    PrepareTypedComboBox(ui_->ComboBox1);
    connect(ui_->Button1, &QPushButton::clicked, this, &BuyGoldDialog::Button1Click);
    // The drop-down changes when the user picks an item (list or arrow keys) or edits its text.
    connect(ui_->ComboBox1, &QComboBox::activated, this, &BuyGoldDialog::ComboBox1Change);
    connect(ui_->ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] {
        SelectTypedItem(ui_->ComboBox1);
        ComboBox1Change();
    });
    // A radio button's click counts only when it becomes checked.
    connect(ui_->RadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton1Click();
    });
    connect(ui_->RadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked) RadioButton2Click();
    });
    FormCreate();
    FollowLanguage(this);
}

BuyGoldDialog::~BuyGoldDialog() = default;

void BuyGoldDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    FixedDialog::changeEvent(event);
}

Unit BuyGoldDialog::SelectedUnit() const {
    if (ui_->RadioButton1->isChecked()) return Unit::Msqal;
    if (ui_->RadioButton2->isChecked()) return Unit::Gram;
    return Unit::None;
}

void BuyGoldDialog::FormCreate() {
    ui_->ComboBox1->setCurrentIndex(0);
    PlaceFromMainWindow(this, 150, 40);
    ui_->Edit1->setFocus();
}

void BuyGoldDialog::Button1Click() {
    BuyGold();
}
void BuyGoldDialog::ComboBox1Change() {
    BuyGold();
}
void BuyGoldDialog::RadioButton1Click() {
    BuyGold();
}
void BuyGoldDialog::RadioButton2Click() {
    BuyGold();
}

void BuyGoldDialog::BuyGold() {
    Guarded([this] {
        const auto box = myrtavo::BuyGold(StoreLocation{}, InputString(ui_->Edit1),
                                          CurrencyAt(ui_->ComboBox1->currentIndex()),
                                          SelectedUnit(), CurrentFormat(), OutputTo(this));
        if (box)
            InformationBox(QString::fromStdString(box->title), QString::fromStdString(box->text));
    });
}

}  // namespace myrtavo::ui
