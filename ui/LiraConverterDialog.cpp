/*
 * Builds the lira converter on FixedDialog. Button1 hands the typed number of coins to
 * ConvertLira, which writes its results into the dialog through OutputTo. The creation handler
 * places the dialog and focuses the number of coins before the dialog follows the language.
 */
#include "ui/LiraConverterDialog.h"

#include "core/errors.h"
#include "core/formulas/conversion_formulas.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/messages/output_to.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui_LiraConverterDialog.h"

namespace myrtavo::ui {

LiraConverterDialog::LiraConverterDialog(QWidget* owner)
    : FixedDialog(owner), ui_(std::make_unique<Ui::LiraConverterDialog>()) {
    ui_->setupUi(this);
    ApplyDesign();
    connect(ui_->Button1, &QPushButton::clicked, this, &LiraConverterDialog::Convert);
    FormCreate();
    FollowLanguage(this);
}

LiraConverterDialog::~LiraConverterDialog() = default;

void LiraConverterDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    FixedDialog::changeEvent(event);
}

void LiraConverterDialog::FormCreate() {
    PlaceFromMainWindow(this, 40, 30);
    ui_->lira_edit->setFocus();
}

void LiraConverterDialog::Convert() {
    Guarded([this] {
        // An Exception from ConvertLira is shown as a message here. Any other kind of exception is
        // left to Guarded.
        try {
            ConvertLira(StoreLocation{}, InputString(ui_->lira_edit), CurrentFormat(),
                        OutputTo(this));
        } catch (const Exception& failure) {
            ShowMessage(failure.Content());
        }
    });
}

}  // namespace myrtavo::ui
