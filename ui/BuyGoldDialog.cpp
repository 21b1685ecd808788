/*
 * Builds the buy gold dialog on TradeDialog and answers its Calculate by passing the typed sum,
 * the currency at the selected index and the selected unit to BuyGold. The constructor sets up the
 * designed controls, applies the fixed design, calls ConnectEvents and runs the creation handler,
 * and only then follows the language.
 */
#include "ui/BuyGoldDialog.h"

#include "core/formulas/trade_formulas.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/messages/output_to.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui_BuyGoldDialog.h"

namespace myrtavo::ui {

BuyGoldDialog::BuyGoldDialog(QWidget* owner)
    : TradeDialog(owner), ui_(std::make_unique<Ui::BuyGoldDialog>()) {
    ui_->setupUi(this);
    ApplyDesign();
    ConnectEvents();
    FormCreate();
    FollowLanguage(this);
}

BuyGoldDialog::~BuyGoldDialog() = default;

void BuyGoldDialog::changeEvent(QEvent* event) {
    // The texts are retranslated before the base handler sees the event, so that handler works on
    // the new texts.
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    FixedDialog::changeEvent(event);
}

void BuyGoldDialog::FormCreate() {
    ui_->ComboBox1->setCurrentIndex(0);
    PlaceFromMainWindow(this, 150, 40);
    ui_->Edit1->setFocus();
}

void BuyGoldDialog::Calculate() {
    Guarded([this] {
        ShowInfoBox(BuyGold(StoreLocation{}, InputString(ui_->Edit1), CurrencyAt(SelectedIndex()),
                            SelectedUnit(), CurrentFormat(), OutputTo(this)));
    });
}

}  // namespace myrtavo::ui
