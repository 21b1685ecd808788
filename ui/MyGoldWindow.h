// MyGoldWindow — the household's gold, object name MyGoldWindow.
//
// The items of the holdings database in a table that edits them in place, a row of inputs that
// adds one, and below them the total of the items against the nisab with the zakah due, worked
// out with the stored settings. The database is opened when the window is created; a window whose
// database cannot be used has told the user so and is never shown.
//   ItemsView — the items: description, weight, unit, grade, kind
//   DescriptionEdit, WeightEdit, UnitBox, GradeBox, KindBox, AddButton — a new item
//   RemoveButton — removes the selected items, once the user confirms
//   PureValue, ValueUsdValue, ValueIqdValue, NisabValue, DueValue, ZakahGramsValue,
//   ZakahMsqalValue, ZakahUsdValue, ZakahIqdValue — the total's figures
//   WornRuleLabel — whether worn jewellery is counted; TotalProblem — why there is no total
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/messages.h"
#include "ledger/holdings.h"

namespace Ui {
class MyGoldWindow;
}

namespace myrtavo {
class LedgerDatabase;
}

namespace myrtavo::ui {

// The weight as the holdings read it (PointInputText): Western digits, "." for the decimal
// separators, in Arabic without the grouping shown.
std::string HoldingWeightText(const QString& typed);

// The items of the database as the table shows them. Edits go to the database at once; one the
// holdings refuse is shown in a message and changes nothing.
class HoldingsModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { Description, Weight, Unit, Grade, Kind, ColumnCount };

    HoldingsModel(LedgerDatabase& database, std::vector<HoldingItem> items, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const std::vector<HoldingItem>& Items() const { return items_; }
    // Stores the item and shows it as the last row.
    void Add(const HoldingItem& item);
    // Removes the items of these rows from the database and the table.
    void Remove(std::vector<int> rows);

    // The texts of each column's choices, in the order of their values.
    static QStringList UnitTexts();
    static QStringList KindTexts();
    static QStringList GradeTexts();

  signals:
    void ItemsChanged();

  private:
    LedgerDatabase& database_;
    std::vector<HoldingItem> items_;
};

class MyGoldWindow : public QDialog {
    Q_OBJECT

  public:
    // Over the database of `databaseFile` (empty: the user's own); one that cannot be opened is
    // reported and the window is not created.
    explicit MyGoldWindow(QWidget* owner = nullptr, const std::filesystem::path& databaseFile = {});
    ~MyGoldWindow() override;

    // Whether the database could be opened; a window without it is never shown.
    bool Created() const { return created_; }

  protected:
    void changeEvent(QEvent* event) override;
    // Enter presses the focused push button, and adds the item from its inputs; nowhere else
    // does it press a button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormCreate();
    void FillChoices();
    void AddItem();
    void RemoveSelectedItems();
    void UnitChanged();
    // The total of the items now, with the settings read when the window opened.
    void ShowTotal();
    // Each figure of the total starts beside its caption, on the reading side.
    void AlignFigures();

    std::unique_ptr<Ui::MyGoldWindow> ui_;
    std::unique_ptr<LedgerDatabase> database_;
    HoldingsModel* model_ = nullptr;
    std::optional<HoldingsPrices> prices_;
    // Why the settings cannot price the items, kept untranslated: shown in the language of the
    // moment, again after a switch.
    std::optional<Message> pricesProblem_;
    bool created_ = false;
};

}  // namespace myrtavo::ui
