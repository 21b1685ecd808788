// PriceHistoryWindow — "Price history", object name PriceHistoryWindow.
//
// The prices kept in the database: a plot of one msqal of the chosen grade in dollars or dinars
// over the chosen span, with the days zakah statements were closed marked, and the rows of the
// span in a table below. Prices are added for a day by hand, removed, and read from or written
// to a CSV file.
//   Grade (24, 21, 18), Currency (dollars, dinars), Span (a month, a year, all) — the choices
//   HijriMonths — the date axis with Hijri months;  Plot — the PriceHistoryPlot;  Table — the rows
//   AddButton, RemoveButton, ImportButton, ExportButton, CloseButton
//
// The database is opened when the window is made; when it cannot be, the user is told which file
// failed and the window is never shown (Created() is false).
#pragma once

#include <QDate>
#include <QDialog>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "ledger/price_history.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace myrtavo {
class Exception;
class LedgerDatabase;
}  // namespace myrtavo

namespace myrtavo::ui {

class PriceHistoryPlot;
class PriceTableModel;

class PriceHistoryWindow : public QDialog {
    Q_OBJECT

  public:
    explicit PriceHistoryWindow(QWidget* owner = nullptr,
                                const std::filesystem::path& databaseFile = {});
    ~PriceHistoryWindow() override;

    bool Created() const { return database_ != nullptr; }

    // Stores a price for `day` from the texts as typed (any digits, the regional separators);
    // a bad value is reported and nothing is stored. True when the price was stored.
    bool AddPrice(const QDate& day, const QString& goldprice, const QString& dolarprice,
                  const QString& addition);
    // Reads every row of the CSV file into the database, all or none; a failure is reported.
    bool ImportCsv(const QString& file);
    bool ExportCsv(const QString& file);
    // Reads the rows again and shows them.
    void Reload();

    // The msqal price of the chosen grade and currency of a row; nullopt when it cannot be
    // worked out (the stored msqal weight is unusable).
    std::optional<double> ShownPrice(const PriceRow& row) const;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void BuildControls();
    void Retranslate();
    // The span chosen, as whole days.
    std::pair<QDate, QDate> ChosenSpan() const;
    void ShowRows();
    void OpenAddPriceDialog();
    void RemoveSelectedPrices();
    void ImportPrices();
    void ExportPrices();
    void ShowFailure(const QString& doing, const Exception& failure);

    std::unique_ptr<LedgerDatabase> database_;
    std::vector<PriceRow> rows_;          // every row, by time
    std::vector<int64_t> statementDays_;  // the days statements were closed, as moments
    std::optional<long double> wofmsqal_;
    int grade_ = 21;
    bool dinars_ = false;

    QLabel* gradeLabel_ = nullptr;
    QComboBox* gradeBox_ = nullptr;
    QLabel* currencyLabel_ = nullptr;
    QComboBox* currency_ = nullptr;
    QLabel* spanLabel_ = nullptr;
    QComboBox* span_ = nullptr;
    QCheckBox* hijri_ = nullptr;
    PriceHistoryPlot* plot_ = nullptr;
    QTableView* table_ = nullptr;
    PriceTableModel* model_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* import_ = nullptr;
    QPushButton* export_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace myrtavo::ui
