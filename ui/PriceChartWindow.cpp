#include "ui/PriceChartWindow.h"

#include <QImage>
#include <QPixmap>

#include "ui/chart/chart_cache.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/label_fit.h"
#include "ui/layout/placement.h"
#include "ui/messages/message_box.h"
#include "ui/text/message_text.h"
#include "ui_PriceChartWindow.h"

namespace myrtavo::ui {

PriceChartWindow::PriceChartWindow(QWidget* owner)
    : FixedDialog(owner), ui_(std::make_unique<Ui::PriceChartWindow>()) {
    ui_->setupUi(this);
    // A white client area; the chart area stays white where the chart does not reach.
    setStyleSheet(
        QStringLiteral("QDialog#TForm1 { background-color: #ffffff; }"
                       "QLabel#Image1 { background-color: #ffffff; }"
                       "QLabel#Label1 { color: #000000; }"
                       "QLabel#Label2 { color: #800080; background: transparent; }"
                       // a red that reads on the white window (5.6:1): the main window's
                       // lighter warning red is made for its dark background
                       "QLabel#Label3 { color: #c62828; background: transparent; }"));

    ShowSource();
    // The credit names the price service only when the program knows its address.
    ui_->Label1->setVisible(sizeof(MYRTAVO_PRICE_SITE_URL) > 1);
    ApplyDesign();

    connect(ui_->Button1, &QPushButton::clicked, this, &QWidget::close);
    FormCreate();
    FollowLanguage(this);
}

PriceChartWindow::~PriceChartWindow() = default;

void PriceChartWindow::ShowSource() {
    ui_->Label1->setText(
        tr("Data Imported from %1").arg(Inserted(QStringLiteral(MYRTAVO_PRICE_SITE_NAME))));
}

void PriceChartWindow::ShowKept() {
    if (!savedAt_.isValid()) return;
    // The designed title says "Now", which a kept chart is not.
    setWindowTitle(tr("Gold Price (Saved)"));
    SetLabelText(ui_->Label3, SavedChartLine(savedAt_));
}

void PriceChartWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        ShowSource();
        ShowKept();
    }
    FixedDialog::changeEvent(event);
}

void PriceChartWindow::FormCreate() {
    PlaceFromMainWindow(this, 40, 30);
}

void PriceChartWindow::ShowChart(const QImage& chart, const QDateTime& savedAt) {
    ui_->Image1->setPixmap(QPixmap::fromImage(chart));
    // A kept chart gets one more line below the others, across the window.
    ui_->Label3->setVisible(savedAt.isValid());
    savedAt_ = savedAt;
    if (savedAt.isValid()) setFixedSize(470, 335);
    ShowKept();
    created_ = true;
}

}  // namespace myrtavo::ui
