/*
 * A modal window shown while the chart downloads. A 100 ms timer asks the `received` callback for
 * the byte count and writes it into Label2. Cancel, the close box and Escape all go through done,
 * which only emits Cancelled and leaves the window for its opener to remove.
 */
#include "ui/chart/ChartProgressDialog.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>

#include "ui/layout/follow_language.h"
#include "ui/layout/label_fit.h"
#include "ui/layout/placement.h"
#include "ui/text/digits.h"
#include "ui_ChartProgressDialog.h"

namespace myrtavo::ui {

ChartProgressDialog::ChartProgressDialog(QWidget* owner, std::function<std::size_t()> received)
    : FixedDialog(owner),
      ui_(std::make_unique<Ui::ChartProgressDialog>()),
      received_(std::move(received)) {
    ui_->setupUi(this);
    ApplyDesign();
    FollowLanguage(this);
    setWindowModality(Qt::ApplicationModal);
    PlaceFromMainWindow(this, 40, 30);
    connect(ui_->Button1, &QPushButton::clicked, this, &ChartProgressDialog::reject);
    connect(&refresh_, &QTimer::timeout, this, &ChartProgressDialog::ShowReceived);
    refresh_.start(100);
    ui_->Button1->setFocus();
}

ChartProgressDialog::~ChartProgressDialog() = default;

void ChartProgressDialog::ShowReceived() {
    // Exactly one byte takes the singular text. Zero and every other count take the plural, with
    // the number grouped by the system locale; for example, 12345 shows as 12,345 in an English
    // locale.
    const auto bytes = static_cast<qulonglong>(received_());
    SetLabelText(
        ui_->Label2,
        ShownFigure(bytes == 1 ? tr("1 byte received")
                               : tr("%1 bytes received").arg(QLocale::system().toString(bytes))));
}

void ChartProgressDialog::done(int) {
    emit Cancelled();
}

void ChartProgressDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    FixedDialog::keyPressEvent(event);
}

}  // namespace myrtavo::ui
