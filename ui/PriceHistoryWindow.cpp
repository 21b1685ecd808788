/*
 * Shows the stored gold prices for one span as a plot and a table, and lets the user change them.
 * Reload reads every price row, the closing days of statements and the msqal weight from the
 * settings, and then ShowRows filters rows_ to the chosen span. ShowRows works out each row's
 * msqal price through ShownPrice and passes the plot points and the shown rows to PriceTableModel.
 * The model holds only the shown rows and asks the window for each msqal figure, so the window's
 * grade_ and dinars_ must be set before the model is reset. Each change to the database is
 * followed by Reload.
 */
#include "ui/PriceHistoryWindow.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calendar/dates.h"
#include "core/errors.h"
#include "core/formulas/calculation.h"
#include "core/formulas/price_formulas.h"
#include "core/number/float_math.h"
#include "core/number/stored_number.h"
#include "ledger/database/database.h"
#include "ledger/database/price_files.h"
#include "ui/DateField.h"
#include "ui/FixedDialog.h"
#include "ui/file_dialog.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/plot/price_history_plot.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/date_text.h"
#include "ui/text/digits.h"
#include "ui/text/message_text.h"

namespace myrtavo::ui {
namespace {

// The grade box lists these in this order and selects index 1 (21) when it is built; ShowRows
// reads the grade back from the item data, not from the index.
constexpr int kGrades[] = {24, 21, 18};
// Indexes of the span box's items, in the order BuildControls adds them and Retranslate names
// them.
enum Span { Month, Year, All };
// Columns is the count of the columns before it, 5, and is what columnCount returns.
enum ColumnIndex { DateColumn, GoldColumn, DollarColumn, AdditionColumn, MsqalColumn, Columns };

constexpr int64_t kDay = 86400;

// Seconds from 1970-01-01 to the start of `date`: the JulianDay difference in days times 86400, so
// a date three days after 1970-01-01 gives 259200. ShowRows compares these with ParseUtcTimestamp
// results.
int64_t StartOfDay(const QDate& date) {
    return (JulianDay(CivilDate{date.year(), date.month(), date.day()}) -
            JulianDay(CivilDate{1970, 1, 1})) *
           kDay;
}

// Only the first 10 characters are parsed, so a stored time with a clock part after the date still
// gives its day; an unparseable text gives an invalid QDate, which Reload skips for statements.
QDate DateOf(const std::string& iso) {
    const auto day = ParseIsoDate(iso.substr(0, 10));
    return day ? QDate(day->year, day->month, day->day) : QDate();
}

// A stored "." text as the user reads it: regional separator, the shown digits.
QString Figure(const std::string& text) {
    return ShownFigure(QString::fromStdString(RegionalNumberText(text, CurrentFormat())));
}

}  // namespace

// The rows of the span, each with its msqal price.
class PriceTableModel : public QAbstractTableModel {
  public:
    // The window is both the QObject parent, so the model is freed with it, and the source of the
    // msqal figures.
    explicit PriceTableModel(PriceHistoryWindow* window)
        : QAbstractTableModel(window), window_(window) {}

    // grade and dinars are kept here only for the number pattern and the header; the msqal figure
    // itself comes from the window's own grade_ and dinars_, which ShowRows sets first.
    void SetRows(std::vector<PriceRow> rows, int grade, bool dinars) {
        beginResetModel();
        rows_ = std::move(rows);
        grade_ = grade;
        dinars_ = dinars;
        endResetModel();
    }
    // RemoveSelectedPrices maps the selected view rows through this list, because the view's row
    // numbers index the shown span, not rows_.
    const std::vector<PriceRow>& Rows() const { return rows_; }
    // Headers and figures again, after a change of language or digits.
    void Redraw() {
        // A reset with no change of data makes attached views ask again for every header and cell.
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: only the invisible root has children.
        return parent.isValid() ? 0 : static_cast<int>(rows_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : Columns;
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
        const PriceRow& row = rows_[index.row()];
        // Figures are aligned right; the date column returns no alignment and keeps the view's
        // default.
        if (role == Qt::TextAlignmentRole)
            return index.column() == DateColumn ? QVariant()
                                                : QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole) return {};
        switch (index.column()) {
            case DateColumn:
                return ShownDigits(CivilDateText(DateOf(row.time)));
            case GoldColumn:
                return Figure(row.goldPriceText);
            case DollarColumn:
                return Figure(row.dinarsPerDollarText);
            case AdditionColumn:
                return Figure(row.additionText);
            case MsqalColumn: {
                // A row whose msqal price cannot be worked out shows an empty cell instead of
                // failing the whole table.
                const std::optional<double> price = window_->ShownPrice(row);
                if (!price) return QString();
                return ShownFigure(QString::fromStdString(
                    FormatFloat(dinars_ ? "###,00" : "00.00", *price, CurrentFormat())));
            }
            default:
                return {};
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Only the column titles are given; the vertical header is hidden in BuildControls.
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
            case DateColumn:
                return PriceHistoryWindow::tr("Date");
            case GoldColumn:
                return PriceHistoryWindow::tr("Gold ($ per gram)");
            case DollarColumn:
                return PriceHistoryWindow::tr("Dollar (dinars)");
            case AdditionColumn:
                return PriceHistoryWindow::tr("Addition ($ per msqal)");
            case MsqalColumn:
                // The msqal title carries the grade and currency, so it follows each SetRows.
                return ShownDigits(
                    dinars_ ? PriceHistoryWindow::tr("Msqal of grade %1 (dinars)").arg(grade_)
                            : PriceHistoryWindow::tr("Msqal of grade %1 ($)").arg(grade_));
            default:
                return {};
        }
    }

  private:
    PriceHistoryWindow* window_;
    std::vector<PriceRow> rows_;
    int grade_ = 21;
    bool dinars_ = false;
};

// When the database cannot be opened, the user is told and the constructor returns before any
// control exists; database_ stays null, so Created() is false.
PriceHistoryWindow::PriceHistoryWindow(QWidget* owner, const std::filesystem::path& databaseFile)
    : QDialog(owner, FixedFrameFlags(Qt::Dialog) | Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("PriceHistoryWindow"));
    try {
        database_ = std::make_unique<LedgerDatabase>(databaseFile);
    } catch (const Exception& failure) {
        ShowCannotOpen(tr("The price history cannot be opened."), failure.Content());
        return;
    }
    // Order matters: Retranslate names the controls that BuildControls made, and Reload ends in
    // ShowRows, which reads the combo boxes.
    BuildControls();
    Retranslate();
    Reload();
    PlaceFromMainWindow(this, 30, 30);
    FollowLanguage(this);
}

PriceHistoryWindow::~PriceHistoryWindow() = default;

void PriceHistoryWindow::BuildControls() {
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);

    auto* choices = new QHBoxLayout;
    gradeLabel_ = new QLabel(this);
    gradeBox_ = new QComboBox(this);
    gradeBox_->setObjectName(QStringLiteral("Grade"));
    for (const int grade : kGrades) gradeBox_->addItem(QString::number(grade), grade);
    // The starting choices are set before any signal is connected below, so ShowRows never runs
    // while plot_ and model_ do not exist yet.
    gradeBox_->setCurrentIndex(1);  // 21, the grade most bought
    gradeLabel_->setBuddy(gradeBox_);
    currencyLabel_ = new QLabel(this);
    currency_ = new QComboBox(this);
    currency_->setObjectName(QStringLiteral("Currency"));
    // Two placeholder items, named in Retranslate; index 1 is dinars, as ShowRows reads it.
    currency_->addItems({QString(), QString()});
    currencyLabel_->setBuddy(currency_);
    spanLabel_ = new QLabel(this);
    span_ = new QComboBox(this);
    span_->setObjectName(QStringLiteral("Span"));
    span_->addItems({QString(), QString(), QString()});
    span_->setCurrentIndex(All);
    spanLabel_->setBuddy(span_);
    hijri_ = new QCheckBox(this);
    hijri_->setObjectName(QStringLiteral("HijriMonths"));
    for (QWidget* widget : std::initializer_list<QWidget*>{gradeLabel_, gradeBox_, currencyLabel_,
                                                           currency_, spanLabel_, span_, hijri_})
        choices->addWidget(widget);
    choices->addStretch();
    column->addLayout(choices);

    plot_ = new PriceHistoryPlot(this);
    plot_->setObjectName(QStringLiteral("Plot"));
    // The plot and the table share the height in the ratio 3 to 2.
    column->addWidget(plot_, 3);

    model_ = new PriceTableModel(this);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    column->addWidget(table_, 2);

    auto* buttons = new QHBoxLayout;
    add_ = new QPushButton(this);
    add_->setObjectName(QStringLiteral("AddButton"));
    remove_ = new QPushButton(this);
    remove_->setObjectName(QStringLiteral("RemoveButton"));
    import_ = new QPushButton(this);
    import_->setObjectName(QStringLiteral("ImportButton"));
    export_ = new QPushButton(this);
    export_->setObjectName(QStringLiteral("ExportButton"));
    close_ = new QPushButton(this);
    close_->setObjectName(QStringLiteral("CloseButton"));
    for (QPushButton* button : {add_, remove_, import_, export_}) buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(close_);
    column->addLayout(buttons);
    // None of these becomes the dialog's default, so pressing Enter does not trigger one
    // implicitly.
    for (QPushButton* button : {add_, remove_, import_, export_, close_})
        button->setAutoDefault(false);

    // Each change of choice redraws from the rows already read; the database is not read again.
    const auto redraw = [this] { Guarded([this] { ShowRows(); }); };
    connect(gradeBox_, &QComboBox::currentIndexChanged, this, redraw);
    connect(currency_, &QComboBox::currentIndexChanged, this, redraw);
    connect(span_, &QComboBox::currentIndexChanged, this, redraw);
    connect(hijri_, &QCheckBox::toggled, this, redraw);
    connect(add_, &QPushButton::clicked, this,
            [this] { Guarded([this] { OpenAddPriceDialog(); }); });
    connect(remove_, &QPushButton::clicked, this,
            [this] { Guarded([this] { RemoveSelectedPrices(); }); });
    connect(import_, &QPushButton::clicked, this, [this] { Guarded([this] { ImportPrices(); }); });
    connect(export_, &QPushButton::clicked, this, [this] { Guarded([this] { ExportPrices(); }); });
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    resize(760, 560);
}

void PriceHistoryWindow::Retranslate() {
    setWindowTitle(tr("Price history"));
    gradeLabel_->setText(tr("&Grade:"));
    currencyLabel_->setText(tr("&Currency:"));
    currency_->setItemText(0, tr("Dollars"));
    currency_->setItemText(1, tr("Dinars"));
    spanLabel_->setText(tr("&Span:"));
    span_->setItemText(Month, tr("A month"));
    span_->setItemText(Year, tr("A year"));
    span_->setItemText(All, tr("All"));
    hijri_->setText(tr("&Hijri month names"));
    add_->setText(tr("&Add a price for a day…"));
    remove_->setText(tr("&Remove selected"));
    import_->setText(tr("&Import CSV…"));
    export_->setText(tr("&Export CSV…"));
    close_->setText(tr("Close"));
}

void PriceHistoryWindow::changeEvent(QEvent* event) {
    // database_ is tested because a window whose database failed to open has no controls to
    // retranslate.
    if (event->type() == QEvent::LanguageChange && database_) {
        Retranslate();
        model_->Redraw();
    }
    QDialog::changeEvent(event);
}

void PriceHistoryWindow::Reload() {
    // rows_ is replaced first, so that ChosenSpan and ShowRows see the new rows.
    rows_ = database_->Prices();
    statementDays_.clear();
    for (const Statement& statement : database_->Statements()) {
        const QDate day = DateOf(statement.day);
        if (day.isValid()) statementDays_.push_back(StartOfDay(day));
    }
    // The msqal weight is the stored setting's, as in the main window's prices.
    wofmsqal_.reset();
    try {
        SettingsStore store{StoreLocation{}};
        store.OpenKey(kSettingsKey, false);
        wofmsqal_ = GramsPerMsqal(store, CurrentFormat());
    } catch (const Exception& failure) {
        // The failure is reported, but the rows are still shown, without msqal prices.
        ShowMessage(tr("The msqal prices cannot be worked out.") + QStringLiteral("\n\n") +
                    TranslatedMessage(failure.Content()));
    }
    ShowRows();
}

std::optional<double> PriceHistoryWindow::ShownPrice(const PriceRow& row) const {
    if (!wofmsqal_) return std::nullopt;
    try {
        // Uses grade_ and dinars_ as ShowRows last set them.
        const double dollars = MsqalPrice(row.goldPrice, row.addition, *wofmsqal_, grade_);
        // The dinar price is the dollar price times the row's dinars per dollar, passed through
        // Store; an Exception from any step gives nullopt for this row only.
        return dinars_ ? Store(Mul(dollars, row.dinarsPerDollar)) : dollars;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

std::pair<QDate, QDate> PriceHistoryWindow::ChosenSpan() const {
    QDate last = Now().date();
    // The end is the later of today and the newest row's day, so a price stored for a later day
    // stays in view.
    if (!rows_.empty()) last = std::max(last, DateOf(rows_.back().time));
    switch (span_->currentIndex()) {
        case Month:
            // Month and Year count back from that end day with QDate's calendar arithmetic.
            return {last.addMonths(-1), last};
        case Year:
            return {last.addYears(-1), last};
        default:
            // All starts at the oldest row's day; with no rows the span is the end day alone.
            return {rows_.empty() ? last : std::min(last, DateOf(rows_.front().time)), last};
    }
}

void PriceHistoryWindow::ShowRows() {
    // Set before any ShownPrice call below and before the model reset, which reads them through
    // the window.
    grade_ = gradeBox_->currentData().toInt();
    dinars_ = currency_->currentIndex() == 1;
    const auto [first, last] = ChosenSpan();
    const int64_t from = StartOfDay(first);
    // The end is the last second of the last day: for a one-day span starting at moment 0, from is
    // 0 and to is 86399.
    const int64_t to = StartOfDay(last) + kDay - 1;

    std::vector<PriceRow> shown;
    std::vector<PlotPoint> points;
    for (const PriceRow& row : rows_) {
        const std::optional<int64_t> time = ParseUtcTimestamp(row.time);
        // A row whose time does not parse is left out of both table and plot; a row without a
        // msqal price is still listed but gets no plot point.
        if (!time || *time < from || *time > to) continue;
        shown.push_back(row);
        if (const std::optional<double> price = ShownPrice(row)) points.push_back({*time, *price});
    }
    plot_->SetSpan(from, to);
    plot_->SetDecimals(dinars_ ? 0 : 2);
    plot_->SetHijriMonths(hijri_->isChecked());
    plot_->SetMarks(statementDays_);
    plot_->SetPoints(std::move(points));
    model_->SetRows(std::move(shown), grade_, dinars_);
    // The newest rows are at the bottom, since rows_ keeps time order and the filter keeps that
    // order.
    table_->scrollToBottom();
}

void PriceHistoryWindow::ShowFailure(const QString& doing, const Exception& failure) {
    ShowMessage(doing + QStringLiteral("\n\n") + TranslatedMessage(failure.Content()));
}

bool PriceHistoryWindow::AddPrice(const QDate& day, const QString& goldprice,
                                  const QString& dolarprice, const QString& addition) {
    // Each typed text is turned into western digits and checked by NumberFieldText under its
    // settings name; a throw there, from the date or from the database shows the message with
    // "Nothing was saved." and returns false.
    try {
        const TFormatSettings& format = CurrentFormat();
        const std::string gold =
            NumberFieldText(kGoldPriceName, WesternDigits(goldprice).toStdString(), format);
        const std::string dollar =
            NumberFieldText(kDinarsPerDollarName, WesternDigits(dolarprice).toStdString(), format);
        const std::string added =
            NumberFieldText(kAdditionName, WesternDigits(addition).toStdString(), format);
        const std::string iso = IsoDate(CivilDate{day.year(), day.month(), day.day()});
        database_->AddPrice(MakePriceRow(iso, gold, dollar, added));
    } catch (const Exception& failure) {
        ShowMessage(TranslatedMessage(failure.Content()) + QStringLiteral("\n\n") +
                    QCoreApplication::translate("Message", "Nothing was saved."));
        return false;
    }
    // Reload runs only after a price was stored, so the new row appears in the plot and the table.
    Reload();
    return true;
}

void PriceHistoryWindow::OpenAddPriceDialog() {
    // The dialog lives on the stack for exec(); its fields are its children and are freed with it,
    // and the [&] captures below are used only while exec() runs.
    QDialog dialog(this, FixedFrameFlags(Qt::Dialog));
    dialog.setObjectName(QStringLiteral("AddPriceDialog"));
    dialog.setWindowTitle(tr("Add a price for a day"));
    auto* form = new QFormLayout(&dialog);
    auto* day = new DateField(QStringLiteral("yyyy-MM-dd"), &dialog);
    day->setObjectName(QStringLiteral("Day"));
    day->setDate(Now().date());
    auto* gold = new QLineEdit(&dialog);
    gold->setObjectName(QStringLiteral("GoldPrice"));
    auto* dollar = new QLineEdit(&dialog);
    dollar->setObjectName(QStringLiteral("DollarPrice"));
    auto* addition = new QLineEdit(&dialog);
    addition->setObjectName(QStringLiteral("Addition"));
    // The settings' values to start from, as the Settings window shows them.
    try {
        SettingsStore store{StoreLocation{}};
        store.OpenKey(kSettingsKey, false);
        const std::pair<QLineEdit*, const char*> fields[] = {
            {gold, kGoldPriceName}, {dollar, kDinarsPerDollarName}, {addition, kAdditionName}};
        for (const auto& [field, name] : fields) {
            if (store.ValueExists(name))
                field->setText(QString::fromStdString(
                    RegionalNumberText(store.ReadString(name), CurrentFormat())));
        }
    } catch (const Exception&) {
        // the fields stay empty
    }
    form->addRow(tr("Day:"), day);
    form->addRow(tr("Gold price ($ per gram of pure gold):"), gold);
    form->addRow(tr("Dollar price (dinars):"), dollar);
    form->addRow(tr("Addition ($ per msqal):"), addition);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Add"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // The dialog closes only when AddPrice stored the price; otherwise it stays open with the
    // texts as typed, after AddPrice's message.
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        Guarded([&] {
            if (AddPrice(day->date(), InputText(gold), InputText(dollar), InputText(addition)))
                dialog.accept();
        });
    });
    FollowLanguage(&dialog);
    RedrawFigures(&dialog);
    dialog.exec();
}

void PriceHistoryWindow::RemoveSelectedPrices() {
    std::vector<int64_t> ids;
    // The selected view rows index model_->Rows(), the shown span, not rows_.
    for (const QModelIndex& index : table_->selectionModel()->selectedRows())
        ids.push_back(model_->Rows()[index.row()].id);
    if (ids.empty()) {
        ShowNotice(windowTitle(), tr("Select the prices to remove in the table first."));
        return;
    }
    QMessageBox confirm(QMessageBox::Question, tr("Price history"),
                        ShownDigits(tr("Remove the selected prices (%n)? This cannot be undone.",
                                       "", static_cast<int>(ids.size()))),
                        QMessageBox::NoButton, this);
    QPushButton* yes = confirm.addButton(tr("Remove"), QMessageBox::DestructiveRole);
    confirm.addButton(tr("Cancel"), QMessageBox::RejectRole);
    // The last button added is Cancel, so it is the default and pressing Enter does not remove
    // anything.
    confirm.setDefaultButton(qobject_cast<QPushButton*>(confirm.buttons().last()));
    confirm.exec();
    if (confirm.clickedButton() != yes) return;
    try {
        database_->RemovePrices(ids);
    } catch (const Exception& failure) {
        ShowFailure(tr("No price was removed."), failure);
    }
    // Reload runs whether or not the removal threw, so the table shows what the database now
    // holds.
    Reload();
}

bool PriceHistoryWindow::ImportCsv(const QString& file) {
    std::size_t count = 0;
    try {
        // The path is built from UTF-16, so a file name outside ASCII is kept.
        count = ImportPriceCsvFile(*database_, std::filesystem::path(file.toStdU16String()));
    } catch (const Exception& failure) {
        ShowFailure(tr("No price was imported from %1.").arg(Inserted(file)), failure);
        return false;
    }
    Reload();
    // The count is the one ImportPriceCsvFile returned; %n picks the plural form.
    ShowNotice(windowTitle(), ShownDigits(tr("Prices imported: %n", "", static_cast<int>(count))));
    return true;
}

bool PriceHistoryWindow::ExportCsv(const QString& file) {
    try {
        // Exporting only reads the database, so nothing is reloaded.
        ExportPriceCsvFile(*database_, std::filesystem::path(file.toStdU16String()));
    } catch (const Exception& failure) {
        ShowFailure(tr("The prices could not be exported."), failure);
        return false;
    }
    return true;
}

void PriceHistoryWindow::ImportPrices() {
    const QString file =
        FileToOpen(this, tr("Import prices"), tr("CSV files (*.csv);;All files (*)"));
    // An empty name from the file dialog ends the import with nothing done.
    if (!file.isEmpty()) ImportCsv(file);
}

void PriceHistoryWindow::ExportPrices() {
    const QString file = FileToSave(this, tr("Export prices"), QStringLiteral("prices.csv"),
                                    tr("CSV files (*.csv);;All files (*)"));
    if (!file.isEmpty()) ExportCsv(file);
}

}  // namespace myrtavo::ui
