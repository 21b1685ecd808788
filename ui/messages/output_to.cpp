#include "ui/messages/output_to.h"

#include <QLabel>
#include <QLineEdit>

#include "ui/layout/follow_language.h"
#include "ui/layout/label_fit.h"
#include "ui/messages/message_box.h"
#include "ui/text/digits.h"

namespace myrtavo::ui {
namespace {

// A result in an edit field shows from its start; when it is wider than the field, the whole
// text is also its tooltip.
void ShowResult(QLineEdit* edit, const QString& text) {
    edit->setText(text);
    edit->setCursorPosition(0);
    // QLineEdit keeps two pixels of room on each side of its text.
    const int room = edit->contentsRect().width() - 4;
    edit->setToolTip(edit->fontMetrics().horizontalAdvance(text) > room ? text : QString());
}

}  // namespace

Output OutputTo(QWidget* window) {
    return [window](const std::string& control, const std::string& text) {
        const QString name = QString::fromStdString(control);
        const QString value = ShownFigure(QString::fromStdString(text));
        if (auto* edit = window->findChild<QLineEdit*>(name))
            ShowResult(edit, value);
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
