#include "ui/PriceChartWindow.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "net/chart_address.h"
#include "ui/chart_image.h"
#include "ui/common/message_box.h"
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
    : FixedDialog(owner), ui_(std::make_unique<Ui::PriceChartWindow>()) {
    ui_->setupUi(this);
    // A white client area; the chart area stays white where the chart does not reach.
    setStyleSheet(
        QStringLiteral("QDialog#TForm1 { background-color: #ffffff; }"
                       "QLabel#Image1 { background-color: #ffffff; }"
                       "QLabel#Label1 { color: #000000; }"
                       "QLabel#Label2 { color: #800080; background: transparent; }"));

    ui_->Label1->setText(QStringLiteral("Data Imported from ") +
                         QStringLiteral(MYRTAVO_PRICE_SITE_NAME));
    ApplyDesign();

    connect(ui_->Button1, &QPushButton::clicked, this, &PriceChartWindow::Button1Click);
    FormCreate();
}

PriceChartWindow::~PriceChartWindow() = default;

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
        InformationBox(QStringLiteral("Internet Connecton Not Found"),
                       QStringLiteral("Internet connection required for some features. "
                                      "Please connect to Internet"));
        close();
    }
}

void PriceChartWindow::Button1Click() {
    close();
}

}  // namespace myrtavo::ui
