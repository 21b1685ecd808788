#include <QPointer>

#include "ui/GoldPrice/GoldPrice.h"
#include "ui/common/openers.h"

namespace myrtavo::ui {

QWidget* NewGoldPrice(QWidget* owner) {
    auto* form = new TForm1(owner);
    form->FormCreate();
    return form;
}

void OpenGoldPrice(QWidget* owner) {
    QPointer<TForm1> form = new TForm1(owner);
    form->FormCreate();
    if (!form->ChartLoaded()) {
        // The box has been shown; the window is never displayed.
        delete form.data();
        return;
    }
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->exec();
}

}  // namespace myrtavo::ui
