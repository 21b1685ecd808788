/*
 * Runs the grade converter TForm7. The constructor builds the designed controls, lets a grade be
 * typed into ComboBox1, wires Button1 and then runs the creation handler. Button1Click passes the
 * amount's text and the grade's index to ConvertGrade.
 */
#include "ui/GradeConv/GradeConv.h"

#include <QLineEdit>

#include "app/messages.h"
#include "core/conversion_formulas.h"
#include "ui/common/placement.h"
#include "ui_GradeConv.h"

namespace myrtavo::ui {

TForm7::TForm7(QWidget* owner) : FixedDialog(owner), ui_(std::make_unique<Ui::TForm7>()) {
    ui_->setupUi(this);
    ApplyDesign();
    PrepareTypedComboBox(ui_->ComboBox1);
    connect(ui_->ComboBox1->lineEdit(), &QLineEdit::textEdited, this,
            [this] { SelectTypedItem(ui_->ComboBox1); });
    connect(ui_->Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    FormCreate();
}

TForm7::~TForm7() = default;

void TForm7::FormCreate() {
    PlaceFromMainWindow(this, 150, 40);
    ui_->ComboBox1->setCurrentIndex(0);
    ui_->edit1->setFocus();
}

void TForm7::Button1Click() {
    Guarded([this] {
        const auto box =
            ConvertGrade(ui_->edit1->text().toStdString(), ui_->ComboBox1->currentIndex(),
                         FormatSettings(), OutputTo(this));
        // ConvertGrade may return no box, and only a returned one is shown, with its title and
        // text.
        if (box)
            InformationBox(QString::fromStdString(box->title), QString::fromStdString(box->text));
    });
}

}  // namespace myrtavo::ui
