// ZakahYearsWindow — the closed zakah years and their statements, object name ZakahYearsWindow.
//
// The database is opened when the window is made; a window whose database could not be opened
// has told the user so and is never shown (Created() is false).
//   StatementList  — one row per closed year: dates, pure gold, due, zakah, paid so far
//   StatementView  — the selected statement whole
//   CloseYear, RecordPayment, ExportCsv, SavePdf, Print (with Qt PrintSupport), Back — the buttons
#pragma once

#include <QDate>
#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "ledger/statement.h"

class QPushButton;
class QTableWidget;
class QTextBrowser;

namespace myrtavo {
class LedgerDatabase;
}

namespace myrtavo::ui {

class ZakahYearsWindow : public QDialog {
    Q_OBJECT

  public:
    // Over the database of `databaseFile` (empty: the user's own); one that cannot be opened is
    // reported and the window is not created.
    explicit ZakahYearsWindow(QWidget* owner = nullptr,
                              const std::filesystem::path& databaseFile = {});
    ~ZakahYearsWindow() override;

    bool Created() const { return database_ != nullptr; }

    void CloseYearClick();
    void RecordPaymentClick();
    void ExportCsvClick();
    void SavePdfClick();
    void PrintClick();

    // The work behind the buttons, once their dialogs have been answered.
    // Closes the zakah year for `day` with the prices of the settings; false (told) on failure.
    bool CloseYear(const QDate& day);
    // Records a payment on the selected statement from the texts typed (Arabic-Indic digits and
    // the Arabic decimal separator read); false, nothing stored and the reason told, when refused.
    bool RecordPayment(const QString& amount, const QString& currency, const QDate& paidOn,
                       const QString& note);
    bool ExportCsv(const QString& file);
    bool SavePdf(const QString& file);

    // The statement selected, whole; none when the list is empty.
    std::optional<Statement> Selected() const { return selected_; }

  private:
    void Build();
    void Retranslate();
    // Fills the list again and selects the statement `id` (0: the newest).
    void Reload(int64_t id = 0);
    void ShowSelected();
    bool WriteFile(const QString& file, const QByteArray& bytes);
    QString SuggestedName(const QString& extension) const;

    std::unique_ptr<LedgerDatabase> database_;
    std::optional<Statement> selected_;
    QTableWidget* list_ = nullptr;
    QTextBrowser* view_ = nullptr;
    QPushButton* closeYear_ = nullptr;
    QPushButton* payment_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* back_ = nullptr;
};

}  // namespace myrtavo::ui
