#include "ui/PriceChartWindow.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>

#include "net/chart_address.h"
#include "ui/chart_image.h"
#include "ui/common/label_fit.h"
#include "ui/common/message_box.h"
#include "ui/common/mirror.h"
#include "ui/common/placement.h"
#include "ui_PriceChartWindow.h"

namespace myrtavo::ui {
namespace {

// The busy cursor for as long as the download blocks the interface.
class BusyCursor {
  public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

PriceChartWindow::PriceChartWindow(QWidget* owner)
    : QDialog(owner), ui_(std::make_unique<Ui::PriceChartWindow>()) {
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(470, 319);

    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    // A white client area; the chart area stays white where the chart does not reach.
    setStyleSheet(
        QStringLiteral("QDialog#TForm1 { background-color: #ffffff; }"
                       "QLabel#Image1 { background-color: #ffffff; }"
                       "QLabel#Label1 { color: #000000; }"
                       "QLabel#Label2 { color: #800080; background: transparent; }"));

    ShowSource();
    KeepLabelsFitted(this);

    connect(ui_->Button1, &QPushButton::clicked, this, &PriceChartWindow::Button1Click);
    FormCreate();
    FollowLanguage(this);
}

PriceChartWindow::~PriceChartWindow() = default;

void PriceChartWindow::ShowSource() {
    ui_->Label1->setText(tr("Data Imported from %1").arg(QStringLiteral(MYRTAVO_PRICE_SITE_NAME)));
}

void PriceChartWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        ShowSource();
    }
    QDialog::changeEvent(event);
}

void PriceChartWindow::FormCreate() {
    PlaceFromMainWindow(this, 40, 30);
    try {
        QImage bitmap;
        {
            BusyCursor busy;
            bitmap = DownloadImage(QString::fromStdString(net::ChartAddress()));
        }
        ui_->Image1->setPixmap(QPixmap::fromImage(bitmap));
        created_ = true;
    } catch (...) {
        InformationBox(tr("Internet Connecton Not Found"),
                       tr("Internet connection required for some features. "
                          "Please connect to Internet"));
        close();
    }
}

void PriceChartWindow::Button1Click() {
    close();
}

void PriceChartWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Enter:
        case Qt::Key_Return:
            event->accept();  // a focused button has already taken Enter
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

}  // namespace myrtavo::ui
