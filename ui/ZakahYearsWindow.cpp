/*
 * Shows the closed zakah years of one ledger database in a table, with the chosen year's statement
 * below it. Its buttons close a new year, record a payment, and export, save or print the chosen
 * statement. The constructor opens the database and builds the widgets only if that succeeds.
 * After that, every change goes through Reload, which refills the table and picks a row, and then
 * ShowSelected, which reads that row's statement into selected_ and the view. The payment, CSV,
 * PDF and print actions all work on selected_, and their buttons are enabled only while it holds a
 * statement.
 */
#include "ui/ZakahYearsWindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "core/errors.h"
#include "core/store/atomic_file.h"
#include "ledger/database/closing.h"
#include "ledger/database/database.h"
#include "ui/DateField.h"
#include "ui/file_dialog.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#ifdef MYRTAVO_HAVE_PRINT
#include "ui/print_module.h"
#endif
#include "ui/statement_page.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui/text/language.h"
#include "ui/text/message_text.h"

namespace myrtavo::ui {
namespace {

// Earliest day that any closing or payment date field accepts; the latest is today.
const QDate kFirstDay(kFirstDate.year, kFirstDate.month, kFirstDate.day);

// Copies year, month and day across one for one, to hand a dialog's chosen day to CloseStatement.
myrtavo::CivilDate Civil(const QDate& day) {
    return {day.year(), day.month(), day.day()};
}

// A date field of the closing and payment dialogs: today by default, never after it.
DateField* DayField(QWidget* owner, const char* name) {
    // Today is both the starting value and the upper end of the range, so a later day cannot be
    // chosen.
    auto* field = new DateField(QStringLiteral("yyyy-MM-dd"), owner);
    field->setObjectName(QLatin1String(name));
    field->setDateRange(kFirstDay, Now().date());
    field->setDate(Now().date());
    return field;
}

// Ok carries the caller's text and accepts, and Cancel rejects, so exec() returns Accepted through
// Ok and Rejected through Cancel.
QDialogButtonBox* Buttons(QDialog* dialog, const QString& ok) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(ok);
    buttons->button(QDialogButtonBox::Cancel)->setText(ZakahYearsWindow::tr("Cancel"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The list of the closed years. While it holds any, one of them stays chosen and its statement
// shown: a click beside the rows, or Ctrl with the chosen row, leaves the choice as it is.
class YearList : public QTableWidget {
  public:
    using QTableWidget::QTableWidget;

  protected:
    // A click on empty space (an invalid index) changes nothing. Any click on a row, with or
    // without Ctrl, replaces the selection with that whole row, so the mouse can never empty the
    // selection.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent*) const override {
        if (!index.isValid()) return QItemSelectionModel::NoUpdate;
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    }
};

}  // namespace

ZakahYearsWindow::ZakahYearsWindow(QWidget* owner, const std::filesystem::path& databaseFile)
    : QDialog(owner) {
    setObjectName(QStringLiteral("ZakahYearsWindow"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    // When the database cannot be opened, the error is shown and the constructor stops before
    // Build: database_ stays null, Created() is false and every widget pointer stays null.
    try {
        database_ = std::make_unique<LedgerDatabase>(databaseFile);
    } catch (const Exception& failure) {
        ShowCannotOpen(tr("The zakah years cannot be opened."), failure.Content());
        return;
    }
    Build();
    // Each time FollowInterface calls this back, the texts are set again and the table is refilled
    // around the statement now chosen; with none chosen, 0 is passed and no row matches it, so the
    // last row is chosen.
    FollowInterface(this, [this] {
        Guarded([this] {
            Retranslate();
            Reload(selected_ ? selected_->id : 0);
        });
    });
    resize(780, 560);
    PlaceFromMainWindow(this, 30, 30);
}

ZakahYearsWindow::~ZakahYearsWindow() = default;

void ZakahYearsWindow::Build() {
    // Seven columns, matching the seven header labels set in Retranslate and the seven cells
    // Reload writes for each row.
    list_ = new YearList(0, 7, this);
    list_->setObjectName(QStringLiteral("StatementList"));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setMaximumHeight(180);
    view_ = new QTextBrowser(this);
    view_->setObjectName(QStringLiteral("StatementView"));
    // Makes a button that does not become default on focus and that runs `handler` on this window
    // inside Guarded on each click.
    const auto button = [this](const char* name, void (ZakahYearsWindow::*handler)()) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this,
                [this, handler] { Guarded([this, handler] { (this->*handler)(); }); });
        return b;
    };
    closeYear_ = button("CloseYear", &ZakahYearsWindow::CloseYearClick);
    payment_ = button("RecordPayment", &ZakahYearsWindow::RecordPaymentClick);
    csv_ = button("ExportCsv", &ZakahYearsWindow::ExportCsvClick);
    pdf_ = button("SavePdf", &ZakahYearsWindow::SavePdfClick);
#ifdef MYRTAVO_HAVE_PRINT
    // Without print support at build or run time, print_ stays null, and the loops over the
    // buttons skip it.
    if (CanPrint()) print_ = button("Print", &ZakahYearsWindow::PrintClick);
#endif
    back_ = new QPushButton(this);
    back_->setObjectName(QStringLiteral("Back"));
    back_->setAutoDefault(false);
    connect(back_, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    for (QPushButton* b : {closeYear_, payment_, csv_, pdf_, print_})
        if (b) row->addWidget(b);
    row->addStretch();
    row->addWidget(back_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(list_);
    column->addWidget(view_, 1);
    column->addLayout(row);
    // Each change of the chosen row reads its statement again; Reload blocks this signal and calls
    // ShowSelected itself once.
    connect(list_, &QTableWidget::itemSelectionChanged, this,
            [this] { Guarded([this] { ShowSelected(); }); });
}

void ZakahYearsWindow::Retranslate() {
    setWindowTitle(tr("Zakah years"));
    list_->setHorizontalHeaderLabels({tr("Date"), tr("Hijri date"), tr("Pure gold (g)"),
                                      tr("Zakah is due"), tr("Zakah ($)"), tr("Zakah (IQD)"),
                                      tr("Paid so far")});
    closeYear_->setText(tr("&Close the zakah year…"));
    payment_->setText(tr("&Record a payment…"));
    csv_->setText(tr("&Export CSV…"));
    pdf_->setText(tr("Save as &PDF…"));
    if (print_) print_->setText(tr("Pr&int…"));
    back_->setText(tr("&Back"));
}

void ZakahYearsWindow::Reload(int64_t id) {
    // Blocks itemSelectionChanged while rows are removed, inserted and chosen, so ShowSelected
    // runs once at the end instead of for each step in between.
    const QSignalBlocker quiet(list_);
    list_->setRowCount(0);
    std::vector<Statement> statements = database_->Statements();
    // The default choice is the last row; with no statements this is -1 and nothing is chosen.
    int selectedRow = static_cast<int>(statements.size()) - 1;
    for (std::size_t i = 0; i < statements.size(); ++i) {
        // The full statement is looked up by id for the row's figures; if the lookup finds
        // nothing, the entry from Statements() is used as it is.
        const std::optional<Statement> whole = database_->FindStatement(statements[i].id);
        const Statement& s = whole ? *whole : statements[i];
        const HoldingsTotal& t = s.total;
        const int r = static_cast<int>(i);
        list_->insertRow(r);
        const QStringList cells = {StatementPage::CivilDate(s.day),
                                   StatementPage::HijriDate(s.dayHijri),
                                   AmountFigure(t.pure),
                                   t.due ? StatementPage::tr("yes") : StatementPage::tr("no"),
                                   AmountFigure(t.zakahUsd),
                                   DinarsFigure(t.zakahIqd),
                                   StatementPage::Paid(s)};
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // Every cell carries the statement id, so ShowSelected can read it from whichever
            // selected item comes first.
            item->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(s.id));
            list_->setItem(r, c, item);
        }
        // A row whose id equals `id` replaces the default; with no match, the last row stays
        // chosen.
        if (s.id == id) selectedRow = r;
    }
    list_->resizeColumnsToContents();
    // (selectRow() finds no column to select from in a right-to-left table narrower than its view.)
    if (selectedRow >= 0)
        list_->selectionModel()->setCurrentIndex(
            list_->model()->index(selectedRow, 0),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Called directly, because the signal blocker suppressed the selection change made above.
    ShowSelected();
}

void ZakahYearsWindow::ShowSelected() {
    const QList<QTableWidgetItem*> items = list_->selectedItems();
    // selected_ is cleared first, so an empty selection or a failed lookup leaves no stale
    // statement behind for the action buttons.
    selected_.reset();
    if (!items.isEmpty())
        selected_ = database_->FindStatement(items.first()->data(Qt::UserRole).toLongLong());
    // With nothing chosen, the view either asks the user to choose a year (rows exist) or says
    // that none has been closed (no rows).
    const QString none = list_->rowCount() > 0 ? tr("Choose a year to see its statement.")
                                               : tr("No zakah year has been closed yet.");
    view_->setHtml(selected_ ? StatementPage::Html(*selected_)
                             : QStringLiteral("<p>%1</p>").arg(none));
    // Payment, CSV, PDF and print need a chosen statement; Close year and Back stay enabled.
    for (QPushButton* b : {payment_, csv_, pdf_, print_})
        if (b) b->setEnabled(selected_.has_value());
}

void ZakahYearsWindow::CloseYearClick() {
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("CloseYearDialog"));
    dialog.setMinimumWidth(380);
    dialog.setWindowTitle(tr("Close the zakah year"));
    auto* text =
        new QLabel(tr("The statement of the day keeps the items, the prices of the "
                      "settings and the figures as they are now; later changes never "
                      "alter it."));
    text->setWordWrap(true);
    DateField* day = DayField(&dialog, "CloseYearDate");
    auto* form = new QFormLayout;
    form->addRow(tr("Day the zakah year closes:"), day);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(text);
    column->addLayout(form);
    column->addWidget(Buttons(&dialog, tr("Close the year")));
    if (dialog.exec() != QDialog::Accepted) return;
    // A second statement of one day is most often a second click: it is asked for.
    const std::string iso = day->date().toString(Qt::ISODate).toStdString();
    const std::vector<Statement> statements = database_->Statements();
    if (std::any_of(statements.begin(), statements.end(),
                    [&](const Statement& s) { return s.day == iso; })) {
        QMessageBox box(QMessageBox::Question, windowTitle(),
                        tr("The zakah year was already closed on %1. Close it again, with a "
                           "second statement for that day?")
                            .arg(StatementPage::CivilDate(iso)),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setDefaultButton(QMessageBox::No);
        KeepTitleWhole(&box);
        if (box.exec() != QMessageBox::Yes) return;
    }
    CloseYear(day->date());
}

bool ZakahYearsWindow::CloseYear(const QDate& day) {
    try {
        // The closing settings are read at this moment, with the current format and the current
        // time in seconds since the epoch. An Exception from reading or closing is reported, and
        // Reload is never reached, so the table stays as it was.
        const ClosingSettings closing =
            ReadClosingSettings(StoreLocation{}, CurrentFormat(), Now().toSecsSinceEpoch());
        // The new statement's id goes to Reload, so the table selects the year just closed.
        Reload(CloseStatement(*database_, Civil(day), closing).id);
        return true;
    } catch (const Exception& failure) {
        ShowErrorReport(failure.Content());
        return false;
    }
}

void ZakahYearsWindow::RecordPaymentClick() {
    if (!selected_) return;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("PaymentDialog"));
    dialog.setMinimumWidth(380);
    dialog.setWindowTitle(
        tr("Payment on the zakah year of %1").arg(StatementPage::CivilDate(selected_->day)));
    auto* amount = new QLineEdit(&dialog);
    amount->setObjectName(QStringLiteral("PaymentAmount"));
    auto* currency = new QComboBox(&dialog);
    currency->setObjectName(QStringLiteral("PaymentCurrency"));
    // RecordPayment receives the item data, usd or iqd, as the currency, not the translated text.
    currency->addItem(tr("US dollars"), QStringLiteral("usd"));
    currency->addItem(tr("Iraqi dinars"), QStringLiteral("iqd"));
    DateField* paidOn = DayField(&dialog, "PaymentDate");
    auto* note = new QLineEdit(&dialog);
    note->setObjectName(QStringLiteral("PaymentNote"));
    MarkText(note);
    auto* form = new QFormLayout(&dialog);
    form->addRow(tr("Amount paid:"), amount);
    form->addRow(tr("Currency:"), currency);
    form->addRow(tr("Date paid:"), paidOn);
    form->addRow(tr("Note:"), note);
    form->addRow(Buttons(&dialog, tr("Record")));
    // A refused payment brings the dialog back with what was typed.
    while (dialog.exec() == QDialog::Accepted)
        if (RecordPayment(amount->text(), currency->currentData().toString(), paidOn->date(),
                          note->text()))
            return;
}

bool ZakahYearsWindow::RecordPayment(const QString& amount, const QString& currency,
                                     const QDate& paidOn, const QString& note) {
    if (!selected_) return false;
    // PointInputText turns the typed amount into the text MakePayment reads; a refused payment
    // throws from MakePayment before AddPayment is reached.
    const QString read = PointInputText(amount);
    try {
        const Payment payment =
            MakePayment(read.toStdString(), currency.toStdString(),
                        paidOn.toString(Qt::ISODate).toStdString(), note.toStdString());
        database_->AddPayment(selected_->id, payment);
        // Reloading with the same id keeps this statement chosen and reads it again, so Paid so
        // far and the view show the new payment.
        Reload(selected_->id);
        return true;
    } catch (const Exception& failure) {
        ShowErrorReport(failure.Content());
        return false;
    }
}

QString ZakahYearsWindow::SuggestedName(const QString& extension) const {
    // The name is zakah-<day>.<extension> in the home folder; with no statement chosen the day
    // part is empty, giving zakah-.csv or zakah-.pdf.
    const QString day = selected_ ? QString::fromStdString(selected_->day) : QString();
    return QDir::home().filePath(QStringLiteral("zakah-%1.%2").arg(day, extension));
}

void ZakahYearsWindow::ExportCsvClick() {
    if (!selected_) return;
    const QString file = FileToSave(this, tr("Export CSV"), SuggestedName(QStringLiteral("csv")),
                                    tr("CSV files (*.csv)"));
    if (!file.isEmpty()) ExportCsv(file);
}

bool ZakahYearsWindow::ExportCsv(const QString& file) {
    if (!selected_) return false;
    // In the interface language; its figures, dates and times as in English (see CsvLanguage).
    const CsvLanguage language =
        CurrentLanguage() == Language::Arabic ? CsvLanguage::Arabic : CsvLanguage::English;
    return WriteFile(file, QByteArray::fromStdString(StatementCsv(*selected_, language)));
}

void ZakahYearsWindow::SavePdfClick() {
    if (!selected_) return;
    const QString file = FileToSave(this, tr("Save as PDF"), SuggestedName(QStringLiteral("pdf")),
                                    tr("PDF files (*.pdf)"));
    if (!file.isEmpty()) SavePdf(file);
}

bool ZakahYearsWindow::SavePdf(const QString& file) {
    if (!selected_) return false;
    return WriteFile(file, StatementPage::Pdf(*selected_));
}

bool ZakahYearsWindow::WriteFile(const QString& file, const QByteArray& bytes) {
    // WriteFileAtomically returns an empty string on success and the reason text otherwise; the
    // path is built from UTF-16, so non-ASCII names keep their characters.
    const std::string failure =
        WriteFileAtomically(std::filesystem::path(file.toStdU16String()), bytes.toStdString());
    if (failure.empty()) return true;
    // The report names the file with the platform's separators, together with that reason.
    ShowErrorReport(TranslatedMessage(
        Message(MessageId::FileCannotCreate,
                {Message(QDir::toNativeSeparators(file).toStdString()), Message(failure)})));
    return false;
}

// In a build without MYRTAVO_HAVE_PRINT the body is empty and the click does nothing. Otherwise
// the chosen statement is laid into a QTextDocument and handed to PrintDocument with
// StatementPage::PrintPages.
void ZakahYearsWindow::PrintClick() {
#ifdef MYRTAVO_HAVE_PRINT
    if (!selected_) return;
    QTextDocument document;
    StatementPage::Prepare(document, *selected_);
    PrintDocument(this, document, &StatementPage::PrintPages);
#endif
}

}  // namespace myrtavo::ui
