// MainWindow — the main window, object name TForm3.
//
// The zakah of an amount of gold, the price panel, and the commands that open every other window.
// Controls that their names do not explain:
//   Edit1   — the amount of gold in msqal;          Edit2   — the zakah in msqal
//   Label2  — the zakah in US dollars;               Label15 — the zakah in Iraqi dinars
//   Label16 — the zakah in grams
//   Label5, Label10, Label11 — one msqal of grade 24, 21, 18 gold in US dollars
//   Label4  — lira price in US dollars;              Label20 — lira price in dinars
//   Label8  — weight of one lira in grams
//   Button1 — "Gold Price Today";  Button2 — "Calculate";  Button3 — "Refresh"
//   Button4..Button7 — lira converter, grade converter, buy gold, sell gold
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <memory>

#include "ui/text/language.h"

class QAction;
class QMenu;

namespace Ui {
class MainWindow;
}

class QKeyEvent;

namespace myrtavo::ui {

class ZakahStatusPanel;

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    // Becomes the window every dialog places itself by, then runs its creation handler.
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The commands, each one action of the menus; a button and the menu item of the same
    // command share it (Gold Price Today, the lira and grade converters, buy and sell gold).
    void ShowTodaysGoldPrice();
    void CalculateZakah();  // Calculate
    void RefreshPrices();   // Refresh
    void OpenSettings();
    void OpenLiraConverter();
    void OpenGradeConverter();
    void OpenBuyGold();
    void OpenSellGold();
    void OpenMyGold();  // the windows over the holdings database, where it is built in
    void OpenZakahYears();
    void OpenPriceHistory();
    void Quit();
    void VisitAuthorSite();
    void VisitPriceSite();
    void OpenAbout();
    // The Language menu: the interface language and the digits of the Arabic interface.
    void ChooseLanguage(Language language);
    void ChooseDigits(Digits digits);

  protected:
    void changeEvent(QEvent* event) override;

  protected:
    // Enter presses the focused push button, as in the dialogs.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // The creation handler: centres the window, writes the defaults on the first run (after
    // telling the user) and fills the price panel. Failures are shown as plain messages.
    void FormCreate();
    void connectHandlers();
    // The Language menu after the main menus; its items show the current choices.
    void AddLanguageMenu();
    void ShowLanguageChoices();
    // F10 opens the first menu, as Alt does under some styles only.
    void OpenMenusWithF10();
    void ShowSiteNames();
    void ShowWebItems();  // the Help menu's sites, those with an address

    std::unique_ptr<Ui::MainWindow> ui_;
    ZakahStatusPanel* status_ = nullptr;
    QMenu* languageMenu_ = nullptr;
    QAction* english_ = nullptr;
    QAction* arabic_ = nullptr;
    QAction* arabicDigits_ = nullptr;
    QAction* westernDigits_ = nullptr;
};

}  // namespace myrtavo::ui
