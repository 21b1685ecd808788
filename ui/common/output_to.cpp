/*
 * Builds the Output callback through which core results are written into a window's controls by
 * name. It also shows an optional information box.
 */
#include "ui/common/output_to.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/common/digits.h"
#include "ui/common/label_fit.h"
#include "ui/common/message_box.h"

namespace myrtavo::ui {

Output OutputTo(QWidget* window) {
    return [window](const std::string& control, const std::string& text) {
        const QString name = QString::fromStdString(control);
        const QString value = ShownFigure(QString::fromStdString(text));
        // A line edit of that name comes first; failing that, a label, marked as a figure so that
        // a change of digits redraws it. A name matching neither is ignored.
        if (auto* edit = window->findChild<QLineEdit*>(name))
            edit->setText(value);
        else if (auto* label = window->findChild<QLabel*>(name)) {
            MarkFigure(label);
            SetLabelText(label, value);
        }
    };
}

void ShowInfoBox(const std::optional<InfoBox>& box) {
    // An empty optional shows nothing.
    if (box) InformationBox(QString::fromStdString(box->title), QString::fromStdString(box->text));
}

}  // namespace myrtavo::ui
