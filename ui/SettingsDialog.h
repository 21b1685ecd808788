// SettingsDialog — the settings dialog, object name TForm4.
//
// Shows the six stored settings and writes them back on "Save Settings"; below them the zakah
// settings (ZakahSettingsGroup).
//   Edit2 — weight of one lira (g);  Edit1 — gold price ($ per gram);  Edit3 — dollar in dinars
//   Edit4 — weight of one msqal (g); Edit5 — addition per msqal ($)
//   Radio1, Radio2, Radio3 — the zakah's grade 24, 21, 18
//   Edit6 — the chart address (ChartUrl; ui/chart/chart_address_setting.h)
//   Button1 — "Save Settings";  Button2 — "Cancel";  Button3 — "Live" (the price chart)
#pragma once

#include <memory>

#include "ui/FixedDialog.h"

namespace Ui {
class SettingsDialog;
}

namespace myrtavo {
class SettingsStore;
}

namespace myrtavo::ui {

class ZakahSettingsGroup;

class SettingsDialog : public FixedDialog {
    Q_OBJECT

  public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Fills the fields from the store; a failure ends the loading and shows a plain message.
    void LoadSettings();
    // Writes the fields to the store unchanged; a failure ends the writing and shows a plain
    // message. A chart address that cannot be used is refused first, with a plain message:
    // then nothing is written and the result is false.
    bool SaveSettings();
    // Adds the saved goldprice, dolarprice and addition to the price history (a build with the
    // database); a failure is shown and leaves the saved settings as they are.
    void RecordSavedPrices();

    void SaveAndClose();         // Save Settings, then close accepted (stays open when refused)
    void ShowTodaysGoldPrice();  // Live

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // The creation handler: places the dialog 80 right of and 30 below the main window, then
    // loads the store.
    void FormCreate();

    // The chart address: shown after the six are loaded; written after them when it was stored
    // or differs from the built-in address.
    void LoadChartAddress();
    void SaveChartAddress(SettingsStore& store);
    // The address field's text as it is checked and stored: its digits Western.
    QString TypedChartAddress() const;

    std::unique_ptr<Ui::SettingsDialog> ui_;
    ZakahSettingsGroup* zakah_ = nullptr;
    bool chartAddressStored_ = false;
};

}  // namespace myrtavo::ui
