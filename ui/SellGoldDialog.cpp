/*
 * SellGoldDialog sets up its designer form, connects its events, places itself and follows
 * language changes by retranslating the designer texts. Calculate runs inside Guarded. It passes
 * the typed amount, the grade at the selected index and the selected unit to SellGold, then shows
 * the box that SellGold returns.
 */
#include "ui/SellGoldDialog.h"

#include "core/formulas/trade_formulas.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/messages/output_to.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui_SellGoldDialog.h"

namespace myrtavo::ui {

SellGoldDialog::SellGoldDialog(QWidget* owner)
    : TradeDialog(owner), ui_(std::make_unique<Ui::SellGoldDialog>()) {
    ui_->setupUi(this);
    ApplyDesign();
    ConnectEvents();
    FormCreate();
    FollowLanguage(this);
}

SellGoldDialog::~SellGoldDialog() = default;

void SellGoldDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    FixedDialog::changeEvent(event);
}

void SellGoldDialog::FormCreate() {
    PlaceFromMainWindow(this, 70, 40);
    // The first grade is selected, and focus goes to the amount field.
    ui_->ComboBox1->setCurrentIndex(0);
    ui_->Edit1->setFocus();
}

void SellGoldDialog::Calculate() {
    Guarded([this] {
        ShowInfoBox(SellGold(StoreLocation{}, InputString(ui_->Edit1), GradeAt(SelectedIndex()),
                             SelectedUnit(), CurrentFormat(), OutputTo(this)));
    });
}

}  // namespace myrtavo::ui
