// ZakahSettingsGroup — the settings dialog's "Zakah" group: the nisab in grams of pure gold
// (NisabEdit, shown with the current decimal separator, stored with "."), the day the zakah
// year started (HawlCheck turns it on; HawlDate with a calendar pop-up; HawlHijri shows its Hijri
// date), the shift of the Hijri calendar in days (HijriAdjustSpin, -2..2: HijriAdjust) and
// whether worn jewellery is counted (WornCounted / WornExempt: WornJewellery), each opinion with
// its one line (WornCountedNote / WornExemptNote).
#pragma once

#include <QGroupBox>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace myrtavo {
class SettingsStore;
}

namespace myrtavo::ui {

class ZakahSettingsGroup : public QGroupBox {
    Q_OBJECT

  public:
    explicit ZakahSettingsGroup(QWidget* parent = nullptr);

    // Fills the fields from the store. A stored value that cannot be read leaves its field as
    // designed (nothing is reported: the main window shows what is wrong with it); a HijriAdjust
    // or WornJewellery that cannot be used is replaced by what its field shows on Save.
    void Load(SettingsStore& store);
    // The message that refuses what the fields hold, or nullopt when they can be saved: a nisab
    // outside 1 to 100000 g, a start of the zakah year outside the range of dates
    // (core/calendar/dates.h) or after today. (The spin box and the two buttons hold only what
    // can be stored.)
    std::optional<QString> Problem() const;
    // Writes NisabGrams, HawlStart (an empty text when cleared), HijriAdjust and WornJewellery,
    // each only when the user changed it. Call only when Problem() is nullopt.
    void Save(SettingsStore& store) const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void Retranslate();
    void ShowHijri();
    QString HawlText() const;  // "YYYY-MM-DD", or empty when no start is set

    QLabel* nisabLabel_ = nullptr;
    QLineEdit* nisab_;
    QCheckBox* hawlOn_;
    QDateEdit* hawlDate_;
    QLabel* hawlHijri_;
    QLabel* adjustLabel_;
    QSpinBox* hijriAdjust_;
    QLabel* wornLabel_;
    QRadioButton* wornCounted_;
    QRadioButton* wornExempt_;
    QLabel* wornCountedNote_;
    QLabel* wornExemptNote_;
    // What Load() put in the fields: only a value the user changed is written back.
    QString loadedNisab_;
    QString loadedHawl_;
    // nullopt when the stored value cannot be used: the field shows the default, which Save
    // then writes in its place.
    std::optional<int> loadedAdjust_ = 0;
    std::optional<bool> loadedExempt_ = false;
};

}  // namespace myrtavo::ui
