// ZakahStatusPanel — the three lines below the main window's client area: whether the amount
// last calculated reaches the nisab, when the zakah year falls due, and the age of the gold
// price. Lines that call for action are drawn in the warning colour of the window's "Important"
// text.
#pragma once

#include <QDateTime>
#include <QWidget>
#include <optional>

class QLabel;

namespace myrtavo::ui {

class ZakahStatusPanel : public QWidget {
    Q_OBJECT

  public:
    explicit ZakahStatusPanel(QWidget* parent = nullptr);

    // After a Calculate that succeeded: the nisab line for `amountText`, or why it cannot be
    // checked.
    void CheckNisab(const QString& amountText);
    // When the zakah itself failed.
    void ClearNisab();
    // Reads the zakah year's start and the gold price's date again.
    void UpdateFromStore();
    // All three lines from the store again, the nisab line for the amount it was shown for.
    void Refresh();

  protected:
    // Shows the lines again in the new language.
    void changeEvent(QEvent* event) override;

  private:
    std::optional<QString> checkedAmount_;  // the amount of the nisab line shown
    QLabel* nisab_;
    QLabel* zakahYear_;
    QLabel* priceDate_;
};

// The two texts for a moment (`now`), as the panel shows them; `warning` tells whether the line
// is drawn in the warning colour.
struct StatusLine {
    QString text;
    bool warning = false;
};
StatusLine ZakahYearLine(const QDateTime& now);
StatusLine GoldPriceLine(const QDateTime& now);

}  // namespace myrtavo::ui
