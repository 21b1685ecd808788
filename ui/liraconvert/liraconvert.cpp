/*
 * Builds the lira converter dialog, places it 40 by 30 from the main window with the focus in
 * lira_edit, and converts when Button1 is clicked.
 */
#include "ui/liraconvert/liraconvert.h"

#include "app/messages.h"
#include "core/conversion_formulas.h"
#include "core/errors.h"
#include "ui/common/placement.h"
#include "ui_liraconvert.h"

namespace myrtavo::ui {

TForm6::TForm6(QWidget* owner) : FixedDialog(owner), ui_(std::make_unique<Ui::TForm6>()) {
    ui_->setupUi(this);
    ApplyDesign();
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
    FormCreate();
}

TForm6::~TForm6() = default;

void TForm6::FormCreate() {
    PlaceFromMainWindow(this, 40, 30);
    ui_->lira_edit->setFocus();
}

void TForm6::Button1Click() {
    Guarded([this] {
        // An Exception shows as a plain message; any other failure escapes to Guarded's error
        // report.
        try {
            ConvertLira(StoreLocation{}, ui_->lira_edit->text().toStdString(), FormatSettings(),
                        OutputTo(this));
        } catch (const Exception& failure) {
            ShowMessage(QString::fromStdString(failure.Message()));
        }
    });
}

}  // namespace myrtavo::ui
