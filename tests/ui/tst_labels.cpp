// Labels of every window, in the program's style and fonts: a label that is not word-wrapped is
// never narrower or lower than its text, keeps its left edge and top, and stays fitted when its
// text changes at run time; word-wrapped labels keep their designed width.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>

#include "tests/support/http_test_server.h"
#include "tests/support/window_support.h"
#include "ui/AboutDialog.h"
#include "ui/BuyGoldDialog.h"
#include "ui/GradeConverterDialog.h"
#include "ui/LiraConverterDialog.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/PriceChartWindow.h"
#include "ui/SellGoldDialog.h"
#include "ui/SettingsDialog.h"
#include "ui/layout/label_fit.h"
#include "ui/style/carbon_style.h"

using namespace myrtavo;

namespace {

// Maps each QLabel's objectName to its position in its parent's coordinates. Labels that share a
// name collapse into one entry, and the one found later wins, so comparing two maps checks one
// position per distinct name.
QMap<QString, QPoint> Positions(QWidget* window) {
    QMap<QString, QPoint> positions;
    for (QLabel* label : window->findChildren<QLabel*>())
        positions[label->objectName()] = label->pos();
    return positions;
}

}  // namespace

// Each test row gets a fresh store and message log from init. window_ holds the single window on
// screen, so Show and cleanup can destroy it and the leak check can then expect no top-level
// widget at all.
class TestLabels : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    // Its url goes into MYRTAVO_CHART_URL in initTestCase, so every request for the chart ends at
    // a port that refuses it.
    test::ClosedPort closedPort_;  // where the chart is asked for: refused
    std::unique_ptr<test::MessageLog> log_;
    std::unique_ptr<QWidget> window_;

    // Replacing window_ destroys any window shown before. One processEvents pass lets work queued
    // by show(), such as layout and label fitting, run before the caller measures anything.
    QWidget* Show(const QString& name) {
        window_.reset(test::EveryWindow().at(name)());
        window_->show();
        QApplication::processEvents();
        return window_.get();
    }

    // Adds one data row per window name that EveryWindow returns, so each _data slot that calls it
    // covers every window.
    void WindowRows() {
        QTest::addColumn<QString>("window");
        for (const auto& [name, create] : test::EveryWindow())
            QTest::newRow(qPrintable(name)) << name;
    }

  private slots:
    void initTestCase() {
        // Set before any window is made, so no window created later can see another chart address.
        qputenv("MYRTAVO_CHART_URL", QByteArray::fromStdString(closedPort_.url()));
        EnsureTahoma();
        // Applied once for the whole case, so every size measured below uses the program's style
        // and fonts.
        ApplyCarbonStyle();
    }

    void init() {
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
        log_ = std::make_unique<test::MessageLog>();
    }

    void cleanup() {
        // The window goes first, so the leak check below counts only widgets that outlived their
        // owner.
        window_.reset();
        log_.reset();
        config_.reset();
        // topLevelWidgets also counts hidden windows, so a window that was never shown still fails
        // this check.
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window leaked");
    }

    void shownLabelsFitTheirTextsInPlace_data() { WindowRows(); }
    void shownLabelsFitTheirTextsInPlace() {
        QFETCH(QString, window);
        // Created but not yet shown, so the positions recorded next are the ones set at
        // construction, before show() can lay out or fit anything.
        window_.reset(test::EveryWindow().at(window)());
        const QMap<QString, QPoint> designed = Positions(window_.get());
        window_->show();
        QApplication::processEvents();
        // Guards against a pass that compares nothing: a window with no text labels would
        // trivially have none clipped.
        QVERIFY(!test::TextLabels(window_.get()).isEmpty());
        // Compared with an empty string, so a failure prints whatever ClippedLabels reports.
        QCOMPARE(test::ClippedLabels(window_.get()), QString());
        QCOMPARE(Positions(window_.get()), designed);
    }

    // Any new text, from a calculation or otherwise, gets room while the window is up.
    void labelsFollowNewTexts_data() { WindowRows(); }
    void labelsFollowNewTexts() {
        QFETCH(QString, window);
        QWidget* shown = Show(window);
        const QMap<QString, QPoint> designed = Positions(shown);
        // Every text label gets a longer text at once. The processEvents below lets any deferred
        // refitting run before the clipping and position checks.
        for (QLabel* label : test::TextLabels(shown))
            label->setText(label->text() + " and a longer tail");
        QApplication::processEvents();
        QCOMPARE(test::ClippedLabels(shown), QString());
        QCOMPARE(Positions(shown), designed);
    }

    // A label sized to its text has exactly the size QLabel asks for it, the size being worked
    // out without QLabel's help for plain texts: the labels of every window, and labels of the
    // kinds the windows do not have.
    void fittedLabelsHaveTheSizeQLabelAsks_data() { WindowRows(); }
    void fittedLabelsHaveTheSizeQLabelAsks() {
        QFETCH(QString, window);
        QStringList different;
        for (QLabel* label : test::TextLabels(Show(window))) {
            // Labels with a tooltip, or whose parent has a layout, are not checked here.
            if (!label->toolTip().isEmpty() || label->parentWidget()->layout()) continue;
            // Differences are collected instead of failing at the first one, so a single run names
            // every label whose size and sizeHint differ.
            if (label->size() != label->sizeHint())
                different << QStringLiteral("%1 %2x%3, asks %4x%5")
                                 .arg(label->objectName())
                                 .arg(label->width())
                                 .arg(label->height())
                                 .arg(label->sizeHint().width())
                                 .arg(label->sizeHint().height());
        }
        QCOMPARE(different.join(QStringLiteral("; ")), QString());
    }

    void labelKindsHaveTheSizeQLabelAsks() {
        // Never shown, so the labels are fitted and measured while hidden. The holder owns every
        // label and buddy made below.
        QWidget holder;
        holder.resize(1200, 600);
        // Creates a label on the holder with the given text and applies one setting to it, so each
        // entry below differs in a single respect.
        const auto label = [&holder](const QString& text, const std::function<void(QLabel*)>& set) {
            auto* made = new QLabel(text, &holder);
            set(made);
            return made;
        };
        // Each entry exercises something sizeHint accounts for: a newline, a tab, alignment,
        // margin, contents margins, minimum width or height, an '&' mnemonic with or without a
        // buddy, a frame, an indent, rich text, Arabic text with Arabic-Indic digits, and a larger
        // pixel font.
        const QList<QLabel*> labels{
            label("plain", [](QLabel*) {}),
            label("two\nlines", [](QLabel*) {}),
            label("a\ttab", [](QLabel*) {}),
            label("centred", [](QLabel* l) { l->setAlignment(Qt::AlignCenter); }),
            label("right", [](QLabel* l) { l->setAlignment(Qt::AlignRight | Qt::AlignBottom); }),
            label("margin", [](QLabel* l) { l->setMargin(3); }),
            label("contents margins", [](QLabel* l) { l->setContentsMargins(1, 2, 3, 4); }),
            label("at least wide", [](QLabel* l) { l->setMinimumWidth(300); }),
            label("at least high", [](QLabel* l) { l->setMinimumHeight(40); }),
            label("&mnemonic", [](QLabel*) {}),
            label("&buddy", [&holder](QLabel* l) { l->setBuddy(new QLineEdit(&holder)); }),
            label("framed", [](QLabel* l) { l->setFrameStyle(QFrame::Box | QFrame::Plain); }),
            label("indented", [](QLabel* l) { l->setIndent(7); }),
            label("<b>rich</b> text", [](QLabel*) {}),
            label(QStringLiteral("سعر عيار ٢٤: ٢٦٠٫٣٥ $"), [](QLabel*) {}),
            label("big",
                  [](QLabel* l) {
                      QFont font(QStringLiteral("Tahoma"));
                      font.setPixelSize(33);
                      l->setFont(font);
                  }),
        };
        for (QLabel* made : labels) {
            // After FitLabel the size must equal sizeHint exactly, not merely be at least as
            // large.
            ui::FitLabel(made);
            QCOMPARE(made->size(), made->sizeHint());
        }
        // Fitted again after a change of font, text or margin, it is measured anew.
        QLabel* plain = labels.front();
        // The changes run in order on the same label and build on each other: a 20-pixel font,
        // then a text with a tab in that font, then margin 5 on top of both.
        const std::function<void()> changes[] = {
            [plain] {
                QFont font = plain->font();
                font.setPixelSize(20);
                plain->setFont(font);
            },
            [plain] { plain->setText(QStringLiteral("plain\ttab")); },
            [plain] { plain->setMargin(5); },
        };
        for (const auto& change : changes) {
            const QSize before = plain->size();
            change();
            ui::FitLabel(plain);
            QCOMPARE(plain->size(), plain->sizeHint());
            // Each change must really move the size. A FitLabel that kept an earlier measurement
            // would give back the old size here and fail.
            QVERIFY(plain->size() != before);
        }
    }

    void mainWindowResultsFitAtOnce() {
        QWidget* shown = Show("main");
        // A known amount in Edit1, so the result checked below is a fixed string.
        shown->findChild<QLineEdit*>("Edit1")->setText("123456789");
        QTest::mouseClick(shown->findChild<QPushButton*>("Button2"), Qt::LeftButton);
        // No events processed in between: the result labels are fitted as they are written.
        QCOMPARE(shown->findChild<QLabel*>("Label15")->text(), QString("878,882,129,348"));
        // Checked straight after the click with no events processed, so clipping can only be
        // avoided if fitting happens while the text is set.
        QCOMPARE(test::ClippedLabels(shown), QString());
    }

    void wordWrappedLabelsKeepTheirWidth_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QRect>("geometry");
        // Each row pairs a word-wrapped label with the geometry it must keep in its parent's
        // coordinates, position and height included.
        QTest::newRow("main important note") << "main"
                                             << "Label22" << QRect(395, 218, 184, 52);
        QTest::newRow("settings warning") << "settings"
                                          << "Label7" << QRect(8, 243, 209, 65);
        QTest::newRow("settings addition note") << "settings"
                                                << "Label6" << QRect(16, 120, 155, 39);
        QTest::newRow("about first line") << "about"
                                          << "Label4" << QRect(16, 95, 366, 32);
        QTest::newRow("about second line") << "about"
                                           << "Label5" << QRect(16, 130, 375, 48);
    }
    void wordWrappedLabelsKeepTheirWidth() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(QRect, geometry);
        QLabel* wrapped = Show(window)->findChild<QLabel*>(label);
        // Confirms the row really names a word-wrapped label; on a fitted label the check below
        // would fail for another reason.
        QVERIFY(wrapped->wordWrap());
        // Doubling the text would widen a fitted label. A word-wrapped one must wrap the extra
        // words inside its unchanged rectangle.
        wrapped->setText(wrapped->text() + wrapped->text());
        QApplication::processEvents();
        QCOMPARE(wrapped->geometry(), geometry);
    }

    void chartAreaKeepsItsSize() {
        // The chart request is refused, so the image label never receives a picture and must keep
        // its designed rectangle anyway.
        QCOMPARE(Show("gold-price")->findChild<QLabel*>("Image1")->geometry(),
                 QRect(8, 8, 449, 273));
    }
};

QTEST_MAIN(TestLabels)
#include "tst_labels.moc"
