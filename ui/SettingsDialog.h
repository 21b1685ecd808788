// The settings dialog: shows the six stored settings and writes them back on "Save Settings".
//
//   Edit2 — weight of one lira (g);  Edit1 — gold price ($ per gram);  Edit3 — dollar in dinars
//   Edit4 — weight of one msqal (g); Edit5 — addition per msqal ($)
//   Radio1, Radio2, Radio3 — the zakah's grade 24, 21, 18
//   Button1 — "Save Settings";  Button2 — "Cancel";  Button3 — "Live" (the price chart)
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class SettingsDialog;
}

namespace myrtavo::ui {

class ZakahSettingsGroup;

class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // Fills the fields from the store; a failure ends the loading and shows a plain message.
    void LoadSettings();
    // Writes the fields to the store unchanged; a failure ends the writing and shows a plain
    // message.
    void SaveSettings();

    void Button1Click();  // Save Settings, then close
    void Button2Click();  // Cancel
    void Button3Click();  // Live

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Places the dialog 80 right of and 30 below the main window, then loads the store.
    void FormCreate();

    std::unique_ptr<Ui::SettingsDialog> ui_;
    ZakahSettingsGroup* zakah_ = nullptr;
};

}  // namespace myrtavo::ui
