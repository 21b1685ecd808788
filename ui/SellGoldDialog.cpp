#include "ui/SellGoldDialog.h"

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
#include "ui_SellGoldDialog.h"

namespace myrtavo::ui {

SellGoldDialog::SellGoldDialog(QWidget* owner)
    : FixedDialog(owner), ui_(std::make_unique<Ui::SellGoldDialog>()) {
    ui_->setupUi(this);
    ApplyDesign();
    PrepareTypedComboBox(ui_->ComboBox1);
    connect(ui_->Button1, &QPushButton::clicked, this, &SellGoldDialog::Button1Click);
    // The drop-down changes when the user picks an item (list or arrow keys) or edits its text.
    connect(ui_->ComboBox1, &QComboBox::activated, this, &SellGoldDialog::ComboBox1Change);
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

SellGoldDialog::~SellGoldDialog() = default;

void SellGoldDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    FixedDialog::changeEvent(event);
}

Unit SellGoldDialog::SelectedUnit() const {
    if (ui_->RadioButton1->isChecked()) return Unit::Msqal;
    if (ui_->RadioButton2->isChecked()) return Unit::Gram;
    return Unit::None;
}

void SellGoldDialog::FormCreate() {
    PlaceFromMainWindow(this, 70, 40);
    ui_->ComboBox1->setCurrentIndex(0);
    ui_->Edit1->setFocus();
}

void SellGoldDialog::Button1Click() {
    converttocur();
}
void SellGoldDialog::ComboBox1Change() {
    converttocur();
}
void SellGoldDialog::RadioButton1Click() {
    converttocur();
}
void SellGoldDialog::RadioButton2Click() {
    converttocur();
}

void SellGoldDialog::converttocur() {
    Guarded([this] {
        const auto box = myrtavo::converttocur(StoreLocation{}, InputString(ui_->Edit1),
                                               GradeAt(ui_->ComboBox1->currentIndex()),
                                               SelectedUnit(), CurrentFormat(), OutputTo(this));
        if (box)
            InformationBox(QString::fromStdString(box->title), QString::fromStdString(box->text));
    });
}

}  // namespace myrtavo::ui
