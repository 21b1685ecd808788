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
        if (auto* edit = window->findChild<QLineEdit*>(name)) {
            SetResultText(edit, value);
        } else if (auto* label = window->findChild<QLabel*>(name)) {
            MarkFigure(label);
            SetLabelText(label, value);
        } else {
            // A sequence names only controls of its window: any other name is a fault of the
            // program. Without the check (a release build) the text is dropped.
            Q_ASSERT_X(false, "OutputTo", qPrintable(QStringLiteral("no control named ") + name));
        }
    };
}

void ShowInfoBox(const std::optional<InfoBox>& box) {
    if (box) InformationBox(box->title, box->text);
}

}  // namespace myrtavo::ui
