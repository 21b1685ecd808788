#include "ui/BuyGoldDialog.h"

#include "core/formulas/trade_formulas.h"
#include "ui/common/current_format.h"
#include "ui/common/digits.h"
#include "ui/common/guarded.h"
#include "ui/common/message_box.h"
#include "ui/common/mirror.h"
#include "ui/common/output_to.h"
#include "ui/common/placement.h"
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
