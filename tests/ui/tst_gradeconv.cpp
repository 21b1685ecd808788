// The grade converter: Convert over the picked or typed grade and the "Invalid Number" box. The
// frame, placement and the modal opening are in tst_dialogs.
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "tests/support/window_support.h"
#include "ui/GradeConverterDialog.h"
#include "ui/OpenWindow.h"

using namespace myrtavo;

namespace {

// Result fields in display order. The expected rows below fit amount × (grade + k) / 24 with k =
// 0, 3, 6, 15 for Edit2..Edit5; for example, 10 of grade 21 gives 10×21/24 = 8.75, then 10×24/24 =
// 10.
const QStringList kResultFields = {"Edit2", "Edit3", "Edit4", "Edit5"};

QComboBox* Grade(QWidget* dialog) {
    return dialog->findChild<QComboBox*>("ComboBox1");
}

// Replaces the drop-down's text key by key, as the user types it.
void TypeGrade(QWidget* dialog, const QString& text) {
    QLineEdit* edit = Grade(dialog)->lineEdit();
    // Ctrl+A selects the whole text so that Backspace clears it, and the new text is then typed
    // key by key, as a user would type it.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

void Convert(QWidget* dialog, const QString& amount) {
    test::SetText(dialog, "edit1", amount);
    test::Click(dialog, "Button1");
}

}  // namespace

class TestGradeConv : public QObject {
    Q_OBJECT

    std::unique_ptr<QDialog> NewShown() {
        // Every test gets a fresh, shown dialog whose unique_ptr closes it at the end of the test,
        // which keeps cleanup's left-over check passing.
        return test::Shown(ui::New<ui::GradeConverterDialog>(nullptr));
    }

  private slots:
    // Runs after every test function and fails it if any window is still open.
    void cleanup() { QCOMPARE(test::LeftOverWindows(), QStringList()); }

    void createdWithGrade24SelectedAndDesignTexts() {
        auto dialog = NewShown();
        // Index 0 is the item "24". The data rows below use index 1 for grade 21 and index 3 for
        // grade 9.
        QCOMPARE(Grade(dialog.get())->currentIndex(), 0);
        QCOMPARE(Grade(dialog.get())->currentText(), QString("24"));
        QVERIFY(Grade(dialog.get())->isEditable());
        QCOMPARE(Grade(dialog.get())->font().pixelSize(), 16);
        QCOMPARE(test::Texts(dialog.get(), QStringList{"edit1"} + kResultFields),
                 QStringList({"0", "0", "0", "0", "0"}));
    }

    void convertShowsTheFourGrades_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("24 of grade 24") << "24" << 0 << QStringList({"24", "27", "30", "39"});
        QTest::newRow("24 of grade 9") << "24" << 3 << QStringList({"9", "12", "15", "24"});
        QTest::newRow("10 of grade 21") << "10" << 1 << QStringList({"8.75", "10", "11.25", "15"});
        QTest::newRow("1 of grade 24") << "1" << 0 << QStringList({"1", "1.125", "1.25", "1.625"});
    }

    void convertShowsTheFourGrades() {
        QFETCH(QString, amount);
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        // The log is created before the dialog, so every message box the dialog raises is recorded
        // and none is shown.
        test::MessageLog log;
        auto dialog = NewShown();
        Grade(dialog.get())->setCurrentIndex(index);
        Convert(dialog.get(), amount);
        QCOMPARE(test::Texts(dialog.get(), kResultFields), expected);
        QVERIFY(log.messages.isEmpty());
    }

    // Typed text selects the item it spells exactly; any other text selects none, and Convert then
    // writes nothing and reports nothing.
    void typedGradeSelectsItsItemOrNone() {
        test::MessageLog log;
        auto dialog = NewShown();
        TypeGrade(dialog.get(), "7");
        // "7" spells no item, so no item is selected even though the edit shows "7".
        QCOMPARE(Grade(dialog.get())->currentIndex(), -1);
        QCOMPARE(Grade(dialog.get())->currentText(), QString("7"));
        Convert(dialog.get(), "24");
        // The fields keep the "0" they were created with, because Convert wrote nothing.
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"0", "0", "0", "0"}));

        TypeGrade(dialog.get(), "18");
        // "18" spells item 2 exactly, so typing it selects that item.
        QCOMPARE(Grade(dialog.get())->currentIndex(), 2);
        QCOMPARE(Grade(dialog.get())->currentText(), QString("18"));
        Convert(dialog.get(), "10");
        QCOMPARE(test::Texts(dialog.get(), kResultFields),
                 QStringList({"7.5", "8.75", "10", "13.75"}));
        QVERIFY(log.messages.isEmpty());
    }

    void amountNotANumberShowsTheBoxAndKeepsResults() {
        test::MessageLog log;
        auto dialog = NewShown();
        // This first Convert fills the fields at grade 24. The later failed Convert at grade 9
        // must leave these grade-24 values unchanged.
        Convert(dialog.get(), "24");
        Grade(dialog.get())->setCurrentIndex(3);
        Convert(dialog.get(), "x");
        // Exactly one message box is raised, an information box, for the amount "x".
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].kind, MessageKind::Information);
        QCOMPARE(log.messages[0].title, QString("Invalid Number"));
        QCOMPARE(log.messages[0].text, QString("Please enter a valid number."));
        QCOMPARE(test::Texts(dialog.get(), kResultFields), QStringList({"24", "27", "30", "39"}));
    }
};

QTEST_MAIN(TestGradeConv)
#include "tst_gradeconv.moc"
