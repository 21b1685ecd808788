#include "ui/messages/output_to.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/layout/follow_language.h"
#include "ui/layout/label_fit.h"
#include "ui/messages/message_box.h"
#include "ui/text/digits.h"

namespace myrtavo::ui {
Output OutputTo(QWidget* window) {
    return [window](const std::string& control, const std::string& text) {
        const QString name = QString::fromStdString(control);
        const QString value = ShownFigure(QString::fromStdString(text));
        if (auto* edit = window->findChild<QLineEdit*>(name))
            SetResultText(edit, value);
        else if (auto* label = window->findChild<QLabel*>(name)) {
            MarkFigure(label);
            SetLabelText(label, value);
        }
    };
}

void ShowInfoBox(const std::optional<InfoBox>& box) {
    if (box) InformationBox(QString::fromStdString(box->title), QString::fromStdString(box->text));
}

}  // namespace myrtavo::ui
