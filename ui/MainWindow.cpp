#include "ui/MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QUrl>

#include "core/errors.h"
#include "core/formulas/price_formulas.h"
#include "core/number/number_text.h"
#include "core/store/settings_store.h"
#include "ui/AboutDialog.h"
#include "ui/BuyGoldDialog.h"
#include "ui/FixedDialog.h"
#include "ui/GradeConverterDialog.h"
#include "ui/LiraConverterDialog.h"
#include "ui/OpenWindow.h"
#include "ui/SellGoldDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/ZakahStatusPanel.h"
#ifdef MYRTAVO_HAVE_LEDGER
#include "ui/MyGoldWindow.h"
#include "ui/PriceHistoryWindow.h"
#include "ui/ZakahYearsWindow.h"
#endif
#include "ui/chart/chart_opening.h"
#include "ui/layout/centring.h"
#include "ui/layout/designed_font.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/frame_hints.h"
#include "ui/layout/label_fit.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/messages/output_to.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui_MainWindow.h"

namespace myrtavo::ui {

namespace {

void ShowPlain(const Message& message) {
    ShowMessage(message);
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent, FixedFrameFlags(Qt::Window, Qt::WindowMinimizeButtonHint)),
      ui_(std::make_unique<Ui::MainWindow>()) {
    ui_->setupUi(this);
    SetTahoma(this, 11);
    // A fixed client area of 594 x 310 below the menu.
    ui_->ClientArea->setFixedSize(594, 310);
    // The zakah status lines below the designed client area, in the same column of the form:
    // moving a built client area into a new column would polish all its controls once more.
    status_ = ui_->ZakahStatus;
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    ShowSiteNames();
    ShowWebItems();
    // The version in the title has the digits chosen; the name stays as it is.
    FollowInterface(this, [this] {
        setWindowTitle(QStringLiteral("Myrtavo ") +
                       ShownPointFigure(QStringLiteral(MYRTAVO_VERSION)));
        // Tab follows the reading order: Refresh, at the foot of the window, comes after the
        // row of buttons above it in Arabic, read from the right; in English where it was
        // designed, after the result.
        if (CurrentLanguage() == Language::Arabic)
            setTabOrder(ui_->Button7, ui_->Button3);
        else
            setTabOrder(ui_->Edit2, ui_->Button3);
    });
#ifndef MYRTAVO_HAVE_LEDGER
    ui_->PriceHistory1->setVisible(false);  // a build without the database keeps no prices
#endif
    AddLanguageMenu();
    OpenMenusWithF10();
    setWindowIcon(QApplication::windowIcon());
    ui_->Button1->setFocus();  // the first control in tab order
    KeepLabelsFitted(this);
    SelectInputOnFocus(this);
    connectHandlers();
    // Every dialog places itself from this window.
    SetPlacementAnchor(this);
    // In the language's size before the window is centred on its size.
    FollowLanguage(this);
    Guarded([this] { FormCreate(); });
}

void MainWindow::ShowSiteNames() {
    ui_->AuthorSite1->setText(QStringLiteral(MYRTAVO_AUTHOR_SITE_NAME));
    ui_->PriceSite1->setText(QStringLiteral(MYRTAVO_PRICE_SITE_NAME));
}

void MainWindow::ShowWebItems() {
    // A site the program was built without an address for has no item; with neither, the
    // separator before About Us goes too.
    constexpr bool author = sizeof(MYRTAVO_AUTHOR_SITE_URL) > 1;
    constexpr bool price = sizeof(MYRTAVO_PRICE_SITE_URL) > 1;
    ui_->AuthorSite1->setVisible(author);
    ui_->PriceSite1->setVisible(price);
    ui_->N2->setVisible(author || price);
#ifndef MYRTAVO_HAVE_LEDGER
    ui_->MyGold1->setVisible(false);  // built without the holdings database
#endif
}

void MainWindow::AddLanguageMenu() {
    languageMenu_ = new QMenu(this);
    languageMenu_->setObjectName(QStringLiteral("LanguageMenu"));
    // Each language by its own name, in every interface language.
    english_ = languageMenu_->addAction(QStringLiteral("English"));
    english_->setObjectName(QStringLiteral("LanguageEnglish"));
    arabic_ = languageMenu_->addAction(QStringLiteral("العربية"));
    arabic_->setObjectName(QStringLiteral("LanguageArabic"));
    languageMenu_->addSeparator();
    arabicDigits_ = languageMenu_->addAction(QString());
    arabicDigits_->setObjectName(QStringLiteral("DigitsArabic"));
    westernDigits_ = languageMenu_->addAction(QString());
    westernDigits_->setObjectName(QStringLiteral("DigitsWestern"));
    auto* languages = new QActionGroup(languageMenu_);
    auto* digits = new QActionGroup(languageMenu_);
    for (QAction* action : {english_, arabic_}) {
        action->setCheckable(true);
        languages->addAction(action);
    }
    for (QAction* action : {arabicDigits_, westernDigits_}) {
        action->setCheckable(true);
        digits->addAction(action);
    }
    menuBar()->insertMenu(ui_->Help1 ? ui_->Help1->menuAction() : nullptr, languageMenu_);
    connect(english_, &QAction::triggered, this,
            [this] { Guarded([this] { ChooseLanguage(Language::English); }); });
    connect(arabic_, &QAction::triggered, this,
            [this] { Guarded([this] { ChooseLanguage(Language::Arabic); }); });
    connect(arabicDigits_, &QAction::triggered, this,
            [this] { Guarded([this] { ChooseDigits(Digits::Arabic); }); });
    connect(westernDigits_, &QAction::triggered, this,
            [this] { Guarded([this] { ChooseDigits(Digits::Western); }); });
    ShowLanguageChoices();
}

void MainWindow::OpenMenusWithF10() {
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    f10->setObjectName(QStringLiteral("MenuKey"));
    connect(f10, &QShortcut::activated, this, [this] {
        for (QAction* menu : menuBar()->actions()) {
            if (!menu->isVisible() || !menu->isEnabled() || menu->isSeparator()) continue;
            menuBar()->setActiveAction(menu);
            return;
        }
    });
}

void MainWindow::ShowLanguageChoices() {
    languageMenu_->setTitle(tr("&Language"));
    arabicDigits_->setText(tr("Digits: ٠١٢٣"));
    westernDigits_->setText(tr("Digits: 0123"));
    english_->setChecked(CurrentLanguage() == Language::English);
    arabic_->setChecked(CurrentLanguage() == Language::Arabic);
    arabicDigits_->setChecked(CurrentDigits() == Digits::Arabic);
    westernDigits_->setChecked(CurrentDigits() == Digits::Western);
    // The digits are a choice of the Arabic interface.
    arabicDigits_->setEnabled(CurrentLanguage() == Language::Arabic);
    westernDigits_->setEnabled(CurrentLanguage() == Language::Arabic);
}

void MainWindow::ChooseLanguage(Language language) {
    ApplyLanguage(language, CurrentDigits());
    ShowLanguageChoices();
    StoreLanguage(language);
}

void MainWindow::ChooseDigits(Digits digits) {
    ApplyLanguage(CurrentLanguage(), digits);
    ShowLanguageChoices();
    StoreDigits(digits);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui_->retranslateUi(this);
        ShowSiteNames();
        if (languageMenu_) ShowLanguageChoices();
        // The texts just translated (the grades' prices) come with Western digits.
        RedrawFigures(this);
    }
    QMainWindow::changeEvent(event);
}

void MainWindow::showEvent(QShowEvent* event) {
    SetFixedFrameHints(this, MinimizeBox::Yes);
    QMainWindow::showEvent(event);
}

MainWindow::~MainWindow() = default;

void MainWindow::connectHandlers() {
    const auto run = [this](QAction* action, void (MainWindow::*handler)()) {
        connect(action, &QAction::triggered, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
    };
    run(ui_->GetTodaysGoldPrice1, &MainWindow::ShowTodaysGoldPrice);
    run(ui_->Settings1, &MainWindow::OpenSettings);
    run(ui_->LiraConverter1, &MainWindow::OpenLiraConverter);
    run(ui_->N4, &MainWindow::OpenGradeConverter);
    run(ui_->BuyGold1, &MainWindow::OpenBuyGold);
    run(ui_->SellGold1, &MainWindow::OpenSellGold);
    run(ui_->MyGold1, &MainWindow::OpenMyGold);
    run(ui_->ZakahYears1, &MainWindow::OpenZakahYears);
#ifndef MYRTAVO_HAVE_LEDGER
    ui_->ZakahYears1->setVisible(false);  // built without the database
#endif
    run(ui_->PriceHistory1, &MainWindow::OpenPriceHistory);
    run(ui_->Exit1, &MainWindow::Quit);
    run(ui_->AuthorSite1, &MainWindow::VisitAuthorSite);
    run(ui_->PriceSite1, &MainWindow::VisitPriceSite);
    run(ui_->AboutUs1, &MainWindow::OpenAbout);
    // The buttons of the menus' commands trigger the same actions.
    const std::pair<QPushButton*, QAction*> shared[] = {{ui_->Button1, ui_->GetTodaysGoldPrice1},
                                                        {ui_->Button4, ui_->LiraConverter1},
                                                        {ui_->Button5, ui_->N4},
                                                        {ui_->Button6, ui_->BuyGold1},
                                                        {ui_->Button7, ui_->SellGold1}};
    for (const auto& [button, action] : shared)
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
    // Calculate and Refresh have no menu item.
    const auto guard = [this](void (MainWindow::*handler)()) {
        return [this, handler] { Guarded([this, handler] { (this->*handler)(); }); };
    };
    connect(ui_->Button2, &QPushButton::clicked, this, guard(&MainWindow::CalculateZakah));
    connect(ui_->Button3, &QPushButton::clicked, this, guard(&MainWindow::RefreshPrices));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (PressFocusedButton(this, event)) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::FormCreate() {
    // The outer window (frame, caption and menu included) centred on the primary screen.
    layout()->activate();
    KeepCentred(this);
    const Output out = OutputTo(this);
    const auto notice = [] {
        InformationBox(tr("Default Data Not Installed"),
                       tr("Before we start we should install the default data."));
    };
    try {
        StartPanel(StoreLocation{}, CurrentFormat(), out, notice, ShowPlain);
    } catch (const Exception& failure) {
        ShowMessage(failure.Content());
    }
    status_->UpdateFromStore();
}

void MainWindow::CalculateZakah() {
    status_->ClearNisab();
    Zakah(StoreLocation{}, InputString(ui_->Edit1), CurrentFormat(), OutputTo(this));
    status_->CheckNisab(InputText(ui_->Edit1));
}

void MainWindow::RefreshPrices() {
    PricePanel(StoreLocation{}, CurrentFormat(), OutputTo(this));
    status_->UpdateFromStore();
}

void MainWindow::ShowTodaysGoldPrice() {
    OpenPriceChart(this);
}

void MainWindow::OpenSettings() {
    // Opened as Open<> does, but the result tells whether the settings were saved: then the
    // price panel and the three lines show the saved values, as after Refresh.
    auto* dialog = New<SettingsDialog>(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    if (dialog->exec() == QDialog::Accepted) {
        RefreshPrices();
        status_->Refresh();
    } else {
        status_->UpdateFromStore();
    }
}

void MainWindow::OpenLiraConverter() {
    Open<LiraConverterDialog>(this);
}

void MainWindow::OpenGradeConverter() {
    Open<GradeConverterDialog>(this);
}

void MainWindow::OpenBuyGold() {
    Open<BuyGoldDialog>(this);
}

void MainWindow::OpenSellGold() {
    Open<SellGoldDialog>(this);
}

void MainWindow::OpenMyGold() {
#ifdef MYRTAVO_HAVE_LEDGER
    Open<MyGoldWindow>(this);
#endif
}

void MainWindow::OpenZakahYears() {
#ifdef MYRTAVO_HAVE_LEDGER
    Open<ZakahYearsWindow>(this);
#endif
}

void MainWindow::OpenPriceHistory() {
#ifdef MYRTAVO_HAVE_LEDGER
    Open<PriceHistoryWindow>(this);
#endif
}

void MainWindow::OpenAbout() {
    Open<AboutDialog>(this);
}

void MainWindow::Quit() {
    QApplication::quit();
}

void MainWindow::VisitAuthorSite() {
    QDesktopServices::openUrl(QUrl(QStringLiteral(MYRTAVO_AUTHOR_SITE_URL)));
}

void MainWindow::VisitPriceSite() {
    QDesktopServices::openUrl(QUrl(QStringLiteral(MYRTAVO_PRICE_SITE_URL)));
}

}  // namespace myrtavo::ui
