/*
 * Builds the grade converter dialog on FixedDialog and answers Button1 by passing the typed amount
 * and the chosen grade to ConvertGrade. The grade may be typed into ComboBox1, and the typed text
 * selects the matching item. Placement, grade 24 and the focus come before the dialog follows the
 * language.
 */
#include "ui/GradeConverterDialog.h"

#include <QLineEdit>

#include "core/formulas/conversion_formulas.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/layout/typed_combo_box.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/messages/output_to.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui_GradeConverterDialog.h"

namespace myrtavo::ui {

GradeConverterDialog::GradeConverterDialog(QWidget* owner)
    : FixedDialog(owner), ui_(std::make_unique<Ui::GradeConverterDialog>()) {
    ui_->setupUi(this);
    ApplyDesign();
    PrepareTypedComboBox(ui_->ComboBox1);
    // textEdited fires only for the user's typing, not for text set by code, so selecting an item
    // does not start this again.
    connect(ui_->ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
            [this] { SelectTypedItem(ui_->ComboBox1); });
    connect(ui_->Button1, &QPushButton::clicked, this, &GradeConverterDialog::Convert);
    FormCreate();
    FollowLanguage(this);
}

GradeConverterDialog::~GradeConverterDialog() = default;

void GradeConverterDialog::changeEvent(QEvent* event) {
    // Retranslated before the base handler, as in the other dialogs.
    if (event->type() == QEvent::LanguageChange) ui_->retranslateUi(this);
    FixedDialog::changeEvent(event);
}

void GradeConverterDialog::FormCreate() {
    PlaceFromMainWindow(this, 150, 40);
    ui_->ComboBox1->setCurrentIndex(0);
    ui_->edit1->setFocus();
}

void GradeConverterDialog::Convert() {
    Guarded([this] {
        // GradeAt turns the combo box's index into its grade, and the result box goes to
        // ShowInfoBox.
        ShowInfoBox(ConvertGrade(InputString(ui_->edit1), GradeAt(ui_->ComboBox1->currentIndex()),
                                 CurrentFormat(), OutputTo(this)));
    });
}

}  // namespace myrtavo::ui
