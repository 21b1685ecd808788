/*
 * Shows the household's gold in a table that edits the holdings database in place, then totals it
 * against the nisab. A table model keeps a vector of items in step with the ledger database, and a
 * delegate edits the choice columns with drop-downs. The dialog adds, removes and totals items.
 * Every new or edited item is first built by CheckedItem through MakeHoldingItem. The model's
 * vector changes only after the database accepts the item, and then ItemsChanged fires; the dialog
 * connects that signal to ShowTotal. The constructor opens the database and stops early if it
 * fails, leaving model_ null and created_ false. Prices are read once, in FormCreate.
 */
#include "ui/MyGoldWindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/errors.h"
#include "core/number/number_text.h"
#include "ledger/database/database.h"
#include "ui/FixedDialog.h"
#include "ui/layout/designed_font.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"
#include "ui/messages/guarded.h"
#include "ui/messages/message_box.h"
#include "ui/text/current_format.h"
#include "ui/text/digits.h"
#include "ui/text/language.h"
#include "ui/text/message_text.h"
#include "ui_MyGoldWindow.h"

namespace myrtavo::ui {
namespace {

// The position of a unit here is its choice index: the UnitBox index, the Unit column's EditRole
// value, and the order of UnitTexts. A unit missing from the array gives index 3, for which
// UnitTexts().value returns an empty string.
constexpr WeightUnit kUnits[] = {WeightUnit::Gram, WeightUnit::Msqal, WeightUnit::Lira};

int UnitIndex(WeightUnit unit) {
    return static_cast<int>(std::find(std::begin(kUnits), std::end(kUnits), unit) -
                            std::begin(kUnits));
}

// Same scheme for grades. A grade not in kHoldingGrades gives the array's size, one past the last
// choice.
int GradeIndex(int grade) {
    return static_cast<int>(std::find(std::begin(kHoldingGrades), std::end(kHoldingGrades), grade) -
                            std::begin(kHoldingGrades));
}

// The message with the weight as read (`read`) shown as the user typed it.
Message AsTyped(const Message& message, const std::string& read, const std::string& typed) {
    // Plain text equal to the weight as read is swapped for the typed text and keeps its kind. Any
    // other message is rebuilt with each argument treated the same way, so a quoted weight nested
    // at any depth is replaced. For example, Arabic-digit input read as "1.5" is quoted back in
    // the Arabic digits.
    if (message.Id() == MessageId::Text)
        return message.Text() == read ? Message(typed, message.Kind()) : message;
    std::vector<Message> args;
    for (const Message& arg : message.Args()) args.push_back(AsTyped(arg, read, typed));
    return Message(message.Id(), std::move(args));
}

// An item from the texts of the table or the inputs. A refusal is shown, with the weight quoted
// as the user typed it, and nullopt returned.
std::optional<HoldingItem> CheckedItem(const QString& description, const QString& typedWeight,
                                       WeightUnit unit, int grade, bool worn) {
    // The unit goes in by name and the grade as decimal text, so MakeHoldingItem parses and checks
    // all five fields itself.
    const std::string weight = HoldingWeightText(typedWeight);
    try {
        return MakeHoldingItem(description.toStdString(), weight, UnitName(unit),
                               std::to_string(grade), worn);
    } catch (const EInvalidHolding& failure) {
        // Only EInvalidHolding is caught here; any other exception passes out to the caller. The
        // typed text is trimmed, so stray spaces are not quoted.
        ShowErrorReport(AsTyped(failure.Content(), weight, typedWeight.trimmed().toStdString()));
        return std::nullopt;
    }
}

// Edits the unit, grade and kind of an item with a drop-down of their choices; the model takes
// the index of the choice.
class ChoiceDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Description and Weight keep the default editor. The combo lists the same texts in the same
    // order as the model's choices, so a combo index and the model's EditRole value are the same
    // number.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QStringList choices;
        switch (index.column()) {
            case HoldingsModel::Unit:
                choices = HoldingsModel::UnitTexts();
                break;
            case HoldingsModel::Grade:
                choices = HoldingsModel::GradeTexts();
                break;
            case HoldingsModel::Kind:
                choices = HoldingsModel::KindTexts();
                break;
            default:
                return QStyledItemDelegate::createEditor(parent, option, index);
        }
        auto* box = new QComboBox(parent);
        box->addItems(choices);
        return box;
    }

    // The EditRole value of a choice column is already an index (see data), so it selects the
    // combo item directly.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(index.data(Qt::EditRole).toInt());
        else
            QStyledItemDelegate::setEditorData(editor, index);
    }

    // The combo's index goes back as the choice; setData maps it through kUnits or kHoldingGrades
    // and rejects an index outside them.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            model->setData(index, box->currentIndex(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

}  // namespace

std::string HoldingWeightText(const QString& typed) {
    return PointInputText(typed).toStdString();
}

HoldingsModel::HoldingsModel(LedgerDatabase& database, std::vector<HoldingItem> items,
                             QObject* parent)
    : QAbstractTableModel(parent), database_(database), items_(std::move(items)) {}

// A flat table: no item has children.
int HoldingsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

int HoldingsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QStringList HoldingsModel::UnitTexts() {
    return {tr("gram"), tr("msqal"), tr("lira coins")};
}

QStringList HoldingsModel::KindTexts() {
    return {tr("kept"), tr("worn jewellery")};
}

QStringList HoldingsModel::GradeTexts() {
    QStringList grades;
    for (const int grade : kHoldingGrades) grades << ShownDigits(QString::number(grade));
    return grades;
}

// DisplayRole gives texts in the current language and digits. EditRole gives indices for the
// choice columns. For Weight it gives the shown number, which setData reads back through
// HoldingWeightText.
QVariant HoldingsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const HoldingItem& item = items_[static_cast<std::size_t>(index.row())];
    if (role == Qt::DisplayRole) {
        switch (index.column()) {
            case Description:
                return QString::fromStdString(item.description);
            case Weight:
                return ShownPointNumber(QString::fromStdString(item.weightText));
            case Unit:
                return UnitTexts().value(UnitIndex(item.unit));
            case Grade:
                return ShownDigits(QString::number(item.grade));
            case Kind:
                return KindTexts().value(item.worn ? 1 : 0);
        }
    } else if (role == Qt::EditRole) {
        switch (index.column()) {
            case Description:
                return QString::fromStdString(item.description);
            case Weight:
                return ShownPointNumber(QString::fromStdString(item.weightText));
            case Unit:
                return UnitIndex(item.unit);
            case Grade:
                return GradeIndex(item.grade);
            case Kind:
                return item.worn ? 1 : 0;
        }
    } else if (role == Qt::TextAlignmentRole && index.column() != Description) {
        return int(Qt::AlignCenter);
    }
    return {};
}

QVariant HoldingsModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    // Rows are numbered from 1, in the digits of the interface.
    if (orientation == Qt::Vertical) return ShownDigits(QString::number(section + 1));
    switch (section) {
        case Description:
            return tr("Description");
        case Weight:
            return tr("Weight");
        case Unit:
            return tr("Unit");
        case Grade:
            return tr("Grade");
        case Kind:
            return tr("Kind");
    }
    return {};
}

// Every cell can be edited; setData decides what is accepted.
Qt::ItemFlags HoldingsModel::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

// The whole item is rebuilt from the old fields plus the one edited. MakeHoldingItem therefore
// checks the new value together with the others, and a refusal leaves the row as it was.
bool HoldingsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount()) return false;
    const HoldingItem& old = items_[static_cast<std::size_t>(index.row())];
    QString description = QString::fromStdString(old.description);
    QString weight = QString::fromStdString(old.weightText);
    WeightUnit unit = old.unit;
    int grade = old.grade;
    bool worn = old.worn;
    // This is read for every column but is used only by the three choice columns.
    const int choice = value.toInt();
    switch (index.column()) {
        case Description:
            description = value.toString();
            break;
        case Weight:
            weight = value.toString();
            break;
        case Unit:
            if (choice < 0 || choice >= static_cast<int>(std::size(kUnits))) return false;
            unit = kUnits[choice];
            break;
        case Grade:
            if (choice < 0 || choice >= static_cast<int>(std::size(kHoldingGrades))) return false;
            grade = kHoldingGrades[choice];
            break;
        case Kind:
            // Any choice other than 1 means kept.
            worn = choice == 1;
            break;
        default:
            return false;
    }
    std::optional<HoldingItem> item = CheckedItem(description, weight, unit, grade, worn);
    if (!item) return false;
    // The old id is copied over, so the comparison below sees only field changes and the update
    // targets the same record.
    item->id = old.id;
    // An edit that changes nothing writes nothing. It still reports success, so the editor closes
    // normally.
    if (*item == old) return true;
    bool stored = false;
    // stored stays false unless UpdateItem runs and returns true. In that case the vector keeps
    // the old item and no signal is sent.
    Guarded([&] { stored = database_.UpdateItem(*item); });
    if (!stored) return false;
    items_[static_cast<std::size_t>(index.row())] = *item;
    // The signal covers every column of the row, although one field was edited.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    emit ItemsChanged();
    return true;
}

void HoldingsModel::Add(const HoldingItem& item) {
    HoldingItem stored = item;
    // The database is written before the table. If AddItem throws, no row is inserted. The table's
    // copy takes the id the database returned.
    stored.id = database_.AddItem(item);
    const int row = rowCount();
    beginInsertRows({}, row, row);
    items_.push_back(stored);
    endInsertRows();
    emit ItemsChanged();
}

void HoldingsModel::Remove(std::vector<int> rows) {
    // The rows are cleaned first: out-of-range ones dropped, then sorted and deduplicated. For
    // example, {4, 2, 4, 9} with 5 items becomes {2, 4}.
    std::erase_if(rows, [this](int row) { return row < 0 || row >= rowCount(); });
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) return;
    std::vector<int64_t> ids;
    for (const int row : rows) ids.push_back(items_[static_cast<std::size_t>(row)].id);
    // The database removal comes first. If it throws, the table still shows every row.
    database_.RemoveItems(ids);
    // Each run of neighbouring rows leaves the table at once, the last run first.
    for (auto last = rows.rbegin(); last != rows.rend();) {
        auto first = last;
        while (std::next(first) != rows.rend() && *std::next(first) == *first - 1) ++first;
        beginRemoveRows({}, *first, *last);
        items_.erase(items_.begin() + *first, items_.begin() + *last + 1);
        endRemoveRows();
        last = std::next(first);
    }
    emit ItemsChanged();
}

MyGoldWindow::MyGoldWindow(QWidget* owner, const std::filesystem::path& databaseFile)
    : QDialog(owner), ui_(std::make_unique<Ui::MyGoldWindow>()) {
    // Removes the title bar's "?" button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    try {
        // On failure the constructor returns before setupUi. model_ stays null and created_ false,
        // so the owner sees Created() false.
        database_ = std::make_unique<LedgerDatabase>(databaseFile);
    } catch (const Exception& failure) {
        ShowCannotOpen(tr("My gold cannot be opened."), failure.Content());
        return;
    }
    // The form is built only once the database has opened.
    ui_->setupUi(this);
    SetTahoma(this, 11);
    std::vector<HoldingItem> items;
    try {
        // A failed read also ends construction with created_ false, after the report.
        items = database_->Items();
    } catch (const Exception& failure) {
        ShowErrorReport(failure.Content());
        return;
    }
    // The model is a child of the dialog but borrows the database, which the dialog owns through
    // database_.
    model_ = new HoldingsModel(*database_, std::move(items), this);
    FormCreate();
    connect(model_, &HoldingsModel::ItemsChanged, this, &MyGoldWindow::ShowTotal);
    connect(ui_->AddButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { AddItem(); }); });
    connect(ui_->RemoveButton, &QPushButton::clicked, this,
            [this] { Guarded([this] { RemoveSelectedItems(); }); });
    // activated is sent only on the user's choice. The setCurrentIndex calls in FillChoices and
    // UnitChanged do not trigger it.
    connect(ui_->UnitBox, &QComboBox::activated, this, &MyGoldWindow::UnitChanged);
    // Enter in the inputs adds the item; the Delete key in the table removes the selected ones.
    for (QLineEdit* input : {ui_->DescriptionEdit, ui_->WeightEdit})
        connect(input, &QLineEdit::returnPressed, this, [this] { Guarded([this] { AddItem(); }); });
    auto* remove =
        new QShortcut(QKeySequence::Delete, ui_->ItemsView, nullptr, nullptr, Qt::WidgetShortcut);
    connect(remove, &QShortcut::activated, this,
            [this] { Guarded([this] { RemoveSelectedItems(); }); });
    for (QLabel* figure :
         {ui_->PureValue, ui_->ValueUsdValue, ui_->ValueIqdValue, ui_->NisabValue,
          ui_->ZakahGramsValue, ui_->ZakahMsqalValue, ui_->ZakahUsdValue, ui_->ZakahIqdValue})
        MarkFigure(figure);
    FollowLanguage(this);
    // The figures are written again in the digits chosen, the table's too.
    ui::FollowInterface(this, [this] {
        ShowTotal();
        ui_->ItemsView->viewport()->update();
    });
    // Set only after every step above has succeeded.
    created_ = true;
}

MyGoldWindow::~MyGoldWindow() = default;

void MyGoldWindow::changeEvent(QEvent* event) {
    // The model_ check limits this to a window whose construction got as far as its model.
    if (event->type() == QEvent::LanguageChange && model_) {
        ui_->retranslateUi(this);
        // FillChoices rebuilds the combos in the new language and keeps each current choice.
        FillChoices();
        ShowTotal();
    }
    if (event->type() == QEvent::LayoutDirectionChange && model_) AlignFigures();
    QDialog::changeEvent(event);
}

void MyGoldWindow::keyPressEvent(QKeyEvent* event) {
    // Enter and Return are consumed even when no button has focus, so the dialog never closes on
    // Enter. The inputs act on returnPressed before the key reaches here.
    if (PressFocusedButton(this, event) || event->key() == Qt::Key_Enter ||
        event->key() == Qt::Key_Return) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MyGoldWindow::FormCreate() {
    QTableView* view = ui_->ItemsView;
    view->setModel(model_);
    // The delegate is parented to the view and is deleted with it.
    view->setItemDelegate(new ChoiceDelegate(view));
    // Rows of one height and columns of set widths: the view never measures the items, so that
    // thousands of them open and scroll as fast as a few.
    QHeaderView* rows = view->verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // One fixed row height: the font's line height plus 8 pixels.
    rows->setDefaultSectionSize(view->fontMetrics().height() + 8);
    QHeaderView* columns = view->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setSectionResizeMode(HoldingsModel::Description, QHeaderView::Stretch);
    columns->resizeSection(HoldingsModel::Weight, 90);
    columns->resizeSection(HoldingsModel::Unit, 100);
    columns->resizeSection(HoldingsModel::Grade, 60);
    columns->resizeSection(HoldingsModel::Kind, 140);
    ui_->WeightEdit->setAlignment(Qt::AlignCenter);
    FillChoices();
    ui_->TotalProblem->hide();
    for (QLabel* figure :
         {ui_->PureValue, ui_->ValueUsdValue, ui_->ValueIqdValue, ui_->NisabValue,
          ui_->ZakahGramsValue, ui_->ZakahMsqalValue, ui_->ZakahUsdValue, ui_->ZakahIqdValue})
        figure->setTextInteractionFlags(Qt::TextSelectableByMouse);
    AlignFigures();
    try {
        // The settings are read once. A later change to them shows only in a newly opened window.
        // A failure is kept untranslated in pricesProblem_.
        prices_ = ReadHoldingsPrices(StoreLocation{}, CurrentFormat());
    } catch (const Exception& failure) {
        pricesProblem_ = failure.Content();
    }
    ShowTotal();
    // Placed 40 pixels right of and below the main window, by the offsets given.
    PlaceFromMainWindow(this, 40, 40);
    ui_->DescriptionEdit->setFocus();
}

void MyGoldWindow::FillChoices() {
    // The index argument is read before the lambda clears the box. max(0, …) turns the -1 of an
    // empty box, as on the first fill, into the first choice.
    const auto fill = [](QComboBox* box, const QStringList& texts, int current) {
        box->clear();
        box->addItems(texts);
        box->setCurrentIndex(current);
    };
    fill(ui_->UnitBox, HoldingsModel::UnitTexts(), std::max(0, ui_->UnitBox->currentIndex()));
    fill(ui_->GradeBox, HoldingsModel::GradeTexts(), std::max(0, ui_->GradeBox->currentIndex()));
    fill(ui_->KindBox, HoldingsModel::KindTexts(), std::max(0, ui_->KindBox->currentIndex()));
}

void MyGoldWindow::UnitChanged() {
    // Lira coins come in one grade.
    if (kUnits[std::clamp(ui_->UnitBox->currentIndex(), 0, 2)] == WeightUnit::Lira)
        ui_->GradeBox->setCurrentIndex(GradeIndex(kLiraGrade));
}

void MyGoldWindow::AddItem() {
    // Both indices are clamped so that kUnits and kHoldingGrades are never read out of range, even
    // with nothing selected.
    const int unit = std::clamp(ui_->UnitBox->currentIndex(), 0, 2);
    const int grade =
        std::clamp(ui_->GradeBox->currentIndex(), 0, int(std::size(kHoldingGrades)) - 1);
    const std::optional<HoldingItem> item =
        CheckedItem(ui_->DescriptionEdit->text(), ui_->WeightEdit->text(), kUnits[unit],
                    kHoldingGrades[grade], ui_->KindBox->currentIndex() == 1);
    // A refused item leaves the inputs as typed, so the user can correct them.
    if (!item) return;
    model_->Add(*item);
    ui_->ItemsView->scrollToBottom();
    ui_->DescriptionEdit->clear();
    ui_->WeightEdit->clear();
    ui_->DescriptionEdit->setFocus();
}

void MyGoldWindow::RemoveSelectedItems() {
    std::vector<int> rows;
    // selectedRows lists only rows whose every column is selected. A single selected cell does not
    // count.
    for (const QModelIndex& row : ui_->ItemsView->selectionModel()->selectedRows())
        rows.push_back(row.row());
    if (rows.empty()) return;
    const int count = static_cast<int>(rows.size());
    // %n picks the plural form for count. The number is then shown in the interface's digits.
    QMessageBox box(QMessageBox::Question, windowTitle(),
                    ShownDigits(tr("Remove %n selected item(s)?", "", count)),
                    QMessageBox::Yes | QMessageBox::No, this);
    // No is the default, so Enter or Escape removes nothing.
    box.setDefaultButton(QMessageBox::No);
    KeepTitleWhole(&box);
    if (box.exec() != QMessageBox::Yes) return;
    model_->Remove(rows);
}

void MyGoldWindow::AlignFigures() {
    // A label of digits alone lays its text out left to right, and would start it at the left
    // edge of its column in a right-to-left window, away from its caption: the side is set
    // whatever the text.
    const Qt::Alignment start =
        layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    // AlignAbsolute makes left and right literal, so Qt does not mirror them a second time in a
    // right-to-left layout.
    for (QLabel* figure :
         {ui_->PureValue, ui_->ValueUsdValue, ui_->ValueIqdValue, ui_->NisabValue, ui_->DueValue,
          ui_->ZakahGramsValue, ui_->ZakahMsqalValue, ui_->ZakahUsdValue, ui_->ZakahIqdValue})
        figure->setAlignment(Qt::AlignAbsolute | start | Qt::AlignVCenter);
}

void MyGoldWindow::ShowTotal() {
    const QList<QLabel*> figures = {ui_->PureValue,       ui_->ValueUsdValue, ui_->ValueIqdValue,
                                    ui_->NisabValue,      ui_->DueValue,      ui_->ZakahGramsValue,
                                    ui_->ZakahMsqalValue, ui_->ZakahUsdValue, ui_->ZakahIqdValue};
    // The problem is translated on each call, so after a language switch it appears in the new
    // language.
    QString problem = pricesProblem_ ? TranslatedMessage(*pricesProblem_) : QString();
    HoldingsTotal total;
    if (prices_) {
        try {
            // A failure to total replaces any earlier problem text. Without prices_ the total is
            // not worked out at all.
            total = TotalOf(model_->Items(), *prices_);
        } catch (const Exception& failure) {
            problem = TranslatedMessage(failure.Content());
        }
    }
    // Without the settings the zakah grade is not known either.
    ui_->ZakahMsqalCaption->setText(
        prices_
            ? tr("Zakah in msqal of grade %1:").arg(ShownDigits(QString::number(prices_->grade)))
            : tr("Zakah in msqal:"));
    // Without settings the rule label keeps whatever text it had.
    if (prices_)
        ui_->WornRuleLabel->setText(prices_->wornJewellery == WornJewellery::Counted
                                        ? tr("Worn jewellery is counted in the total.")
                                        : tr("Worn jewellery is exempt: it is not counted."));
    if (!problem.isEmpty()) {
        // All figures are cleared, so no stale total sits beside the problem.
        for (QLabel* figure : figures) figure->clear();
        ui_->TotalProblem->setText(tr("No total: %1").arg(ErrorReportText(problem)));
        ui_->TotalProblem->show();
        return;
    }
    ui_->TotalProblem->hide();
    ui_->PureValue->setText(AmountFigure(total.pure));
    ui_->ValueUsdValue->setText(AmountFigure(total.valueUsd));
    ui_->ValueIqdValue->setText(DinarsFigure(total.valueIqd));
    ui_->NisabValue->setText(AmountFigure(total.nisab));
    // due is the only figure shown as words rather than as an amount.
    ui_->DueValue->setText(total.due ? tr("due") : tr("not due (below the nisab)"));
    ui_->ZakahGramsValue->setText(AmountFigure(total.zakahGrams));
    ui_->ZakahMsqalValue->setText(AmountFigure(total.zakahMsqal));
    ui_->ZakahUsdValue->setText(AmountFigure(total.zakahUsd));
    ui_->ZakahIqdValue->setText(DinarsFigure(total.zakahIqd));
}

}  // namespace myrtavo::ui
