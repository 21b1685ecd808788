/*
 * Builds the main window TForm3 and wires every button and menu item to its action. NewMainWindow
 * creates the window, records it in the global Form3 and through SetMainWindow, then runs
 * FormCreate. FormCreate centres the window and fills its panel through StartPanel. Computations
 * write their results by control name through ShowOutput, which finds a label or line edit of that
 * name. Button1 and Buttons 4 to 7 open the same dialogs as their menu items, and every handler
 * runs inside Guarded.
 */
#include "ui/main/main.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "app/messages.h"
#include "core/errors.h"
#include "core/number_text.h"
#include "core/price_formulas.h"
#include "core/settings_store.h"
#include "ui/common/label_fit.h"
#include "ui/common/openers.h"
#include "ui/common/placement.h"
#include "ui_main.h"

namespace myrtavo::ui {

// Points to the live main window; the destructor clears it only while it still points to that
// window, so a newer one set later is kept.
TForm3* Form3 = nullptr;

namespace {

void ShowPlain(const std::string& text) {
    ShowMessage(QString::fromStdString(text));
}

}  // namespace

// Integer halves of the free space: a 1920 x 1080 screen and a 610 x 370 window give (655, 355). A
// window larger than the screen gets a negative coordinate.
QPoint CentredPosition(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

TForm3::TForm3(QWidget* parent) : QMainWindow(parent), ui_(std::make_unique<Ui::TForm3>()) {
    ui_->setupUi(this);
    // Set in pixels rather than points, so the text keeps its size on every screen.
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    setFont(font);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // A fixed client area of 594 x 310 below the menu.
    ui_->ClientArea->setFixedSize(594, 310);
    // With the client area fixed, the window's size follows it plus the menu and cannot be
    // changed.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui_->AuthorSite1->setText(QStringLiteral(MYRTAVO_AUTHOR_SITE_NAME));
    ui_->PriceSite1->setText(QStringLiteral(MYRTAVO_PRICE_SITE_NAME));
    setWindowIcon(QApplication::windowIcon());
    ui_->Button1->setFocus();  // the first control in tab order
    // Called after setupUi and the site texts, when every label already exists.
    KeepLabelsFitted(this);
    connectHandlers();
}

TForm3::~TForm3() {
    if (Form3 == this) Form3 = nullptr;
}

void TForm3::connectHandlers() {
    // Wraps a member handler into a slot that runs it through Guarded, so no exception from a
    // click reaches Qt's event loop.
    const auto guard = [this](void (TForm3::*handler)()) {
        return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(ui_->Button1, &QPushButton::clicked, this, guard(&TForm3::Button1Click));
    connect(ui_->Button2, &QPushButton::clicked, this, guard(&TForm3::Button2Click));
    connect(ui_->Button3, &QPushButton::clicked, this, guard(&TForm3::Button3Click));
    connect(ui_->Button4, &QPushButton::clicked, this, guard(&TForm3::Button4Click));
    connect(ui_->Button5, &QPushButton::clicked, this, guard(&TForm3::Button5Click));
    connect(ui_->Button6, &QPushButton::clicked, this, guard(&TForm3::Button6Click));
    connect(ui_->Button7, &QPushButton::clicked, this, guard(&TForm3::Button7Click));
    connect(ui_->Settings1, &QAction::triggered, this, guard(&TForm3::Settings1Click));
    connect(ui_->GetTodaysGoldPrice1, &QAction::triggered, this,
            guard(&TForm3::GetTodaysGoldPrice1Click));
    connect(ui_->LiraConverter1, &QAction::triggered, this, guard(&TForm3::LiraConverter1Click));
    connect(ui_->N4, &QAction::triggered, this, guard(&TForm3::N4Click));
    connect(ui_->BuyGold1, &QAction::triggered, this, guard(&TForm3::BuyGold1Click));
    connect(ui_->SellGold1, &QAction::triggered, this, guard(&TForm3::SellGold1Click));
    connect(ui_->Exit1, &QAction::triggered, this, guard(&TForm3::Exit1Click));
    connect(ui_->AuthorSite1, &QAction::triggered, this, guard(&TForm3::AuthorSite1Click));
    connect(ui_->PriceSite1, &QAction::triggered, this, guard(&TForm3::PriceSite1Click));
    connect(ui_->AboutUs1, &QAction::triggered, this, guard(&TForm3::AboutUs1Click));
}

void TForm3::ShowOutput(const QString& control, const QString& text) {
    // Labels are looked for first and resized to the new text; a name that matches neither a label
    // nor a line edit is ignored.
    if (auto* label = findChild<QLabel*>(control)) {
        SetLabelText(label, text);
    } else if (auto* edit = findChild<QLineEdit*>(control)) {
        edit->setText(text);
    }
}

void TForm3::FormCreate() {
    // Centre the outer window (frame, caption and menu included) on the primary screen.
    layout()->activate();
    // The layout is activated first so that frameGeometry already has the final fixed size when
    // the position is computed.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(CentredPosition(screen->geometry().size(), frameGeometry().size()));
    const Output out = [this](const std::string& control, const std::string& text) {
        ShowOutput(QString::fromStdString(control), QString::fromStdString(text));
    };
    const auto notice = [] {
        InformationBox(QStringLiteral("Default Data Not Installed"),
                       QStringLiteral("Before we start we should install the default data."));
    };
    // An Exception from StartPanel becomes a plain message here; other failures reach Guarded in
    // NewMainWindow.
    try {
        StartPanel(StoreLocation{}, FormatSettings(), out, notice, ShowPlain);
    } catch (const Exception& failure) {
        ShowPlain(failure.Message());
    }
}

void TForm3::Button2Click() {
    // Nothing is caught here, so a failure in opening the store or in Zakah on Edit1's text goes
    // to Guarded's error report.
    SettingsStore Regkey;
    Regkey.OpenKey();
    Zakah(Regkey, ui_->Edit1->text().toStdString(), FormatSettings(),
          [this](const std::string& control, const std::string& text) {
              ShowOutput(QString::fromStdString(control), QString::fromStdString(text));
          });
}

void TForm3::Button3Click() {
    SettingsStore Regkey;
    Regkey.OpenKey();
    RefreshPanel(Regkey, FormatSettings(),
                 [this](const std::string& control, const std::string& text) {
                     ShowOutput(QString::fromStdString(control), QString::fromStdString(text));
                 });
}

void TForm3::Button1Click() {
    OpenGoldPrice(this);
}
void TForm3::GetTodaysGoldPrice1Click() {
    OpenGoldPrice(this);
}
void TForm3::Settings1Click() {
    OpenSettings(this);
}
void TForm3::Button4Click() {
    OpenLiraConverter(this);
}
void TForm3::LiraConverter1Click() {
    OpenLiraConverter(this);
}
void TForm3::Button5Click() {
    OpenGradeConverter(this);
}
void TForm3::N4Click() {
    OpenGradeConverter(this);
}
void TForm3::Button6Click() {
    OpenBuyGold(this);
}
void TForm3::BuyGold1Click() {
    OpenBuyGold(this);
}
void TForm3::Button7Click() {
    OpenSellGold(this);
}
void TForm3::SellGold1Click() {
    OpenSellGold(this);
}
void TForm3::AboutUs1Click() {
    OpenAbout(this);
}

void TForm3::Exit1Click() {
    QApplication::quit();
}

void TForm3::AuthorSite1Click() {
    QDesktopServices::openUrl(QUrl(QStringLiteral(MYRTAVO_AUTHOR_SITE_URL)));
}

void TForm3::PriceSite1Click() {
    QDesktopServices::openUrl(QUrl(QStringLiteral(MYRTAVO_PRICE_SITE_URL)));
}

TForm3* NewMainWindow() {
    auto* window = new TForm3;
    // Set before FormCreate runs, so Form3 already points to this window during it.
    Form3 = window;
    SetMainWindow(window);
    Guarded([window] { window->FormCreate(); });
    return window;
}

}  // namespace myrtavo::ui
