// The Carbon style: the error window when its style sheet is missing (the system's look then
// stays), and the dark look when it is there.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTextLayout>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <memory>

#include "tests/support/window_support.h"
#include "ui/AboutDialog.h"
#include "ui/BuyGoldDialog.h"
#include "ui/GradeConverterDialog.h"
#include "ui/MainWindow.h"
#include "ui/SellGoldDialog.h"
#include "ui/layout/placement.h"
#include "ui/messages/message_box.h"
#include "ui/style/carbon_style.h"
#include "ui/style/deferred_icon.h"

using myrtavo::MessageKind;

namespace {

// The relative luminance and contrast ratio of WCAG 2.
double Luminance(const QColor& color) {
    // Converts one sRGB channel in 0..1 to linear light: small values scale linearly and the rest
    // follow the 2.4 power curve, so 0 stays 0 and 1 stays 1.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // Green weighs most and blue least; white gives 0.2126 + 0.7152 + 0.0722 = 1 and black gives
    // 0.
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF()) +
           0.0722 * channel(color.blueF());
}

// The order of the arguments does not matter, since the lighter luminance always goes on top.
// Example: white on black gives (1 + 0.05) / (0 + 0.05) = 21, the highest ratio, and two equal
// colours give 1.
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

class TestStyle : public QObject {
    Q_OBJECT

  private slots:
    // Fails the test if any top-level window it opened is still around, so each test must destroy
    // what it shows before it ends.
    void cleanup() { QCOMPARE(myrtavo::test::LeftOverWindows(), QStringList()); }

    // Runs before the style is applied in the last test: the system's look stays.
    void missingStyleShowsTheErrorWindowAndKeepsTheSystemLook() {
        // Collects the messages raised while it lives, so the test reads them instead of a box
        // waiting for a user.
        myrtavo::test::MessageLog log;
        const QString styleBefore = QApplication::style()->name();
        // The resource path names a sheet that is not there, so applying must report failure.
        QVERIFY(!myrtavo::ApplyCarbonStyle(QStringLiteral(":/styles/none.qss")));
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.messages[0].kind, MessageKind::StyleError);
        QCOMPARE(log.messages[0].title, QStringLiteral("Error"));
        QCOMPARE(log.messages[0].text, QStringLiteral("Style 'Carbon' not found"));
        // No part of the sheet may be left on the application, and the style's name must match the
        // one read before the attempt.
        QCOMPARE(qApp->styleSheet(), QString());
        QCOMPARE(QApplication::style()->name(), styleBefore);
    }

    void missingStyleErrorWindowHasOneCloseButton() {
        myrtavo::test::SeenBox box;
        // Captures the title, icon and button texts of the next message box shown.
        myrtavo::test::RecordNextBox(box);
        // A file path rather than a resource; the return value is not checked here, only the box
        // that appears.
        myrtavo::ApplyCarbonStyle(QStringLiteral("/nonexistent/carbon.qss"));
        QVERIFY(box.seen);
        QCOMPARE(box.title, QStringLiteral("Error"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttons, QStringList{"Close"});
    }

    void carbonIsDark() {
        myrtavo::test::MessageLog log;
        QVERIFY(myrtavo::ApplyCarbonStyle());
        QVERIFY(log.messages.isEmpty());
        QVERIFY(!qApp->styleSheet().isEmpty());
        // Qt's lightness runs from 0 to 255, so a window colour below 80 is dark and text above
        // 180 is light.
        QVERIFY(QApplication::palette().color(QPalette::Window).lightness() < 80);
        QVERIFY(QApplication::palette().color(QPalette::WindowText).lightness() > 180);
    }

    // The menu bar's overflow arrow is read only when first drawn, and is then the arrow of the
    // style below, pointing the way the interface reads when the menu bar was made.
    void menuOverflowArrowIsTheUnderlyingStyles_data() {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void menuOverflowArrowIsTheUnderlyingStyles() {
        QFETCH(Qt::LayoutDirection, direction);
        // The style is applied before the direction changes, so the arrow must follow the
        // direction in force when it is first read, not when the style was applied.
        QVERIFY(myrtavo::ApplyCarbonStyle());
        QApplication::setLayoutDirection(direction);
        // Reading the icon here is its first use, made while the row's direction is set.
        const QIcon arrow =
            QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        // The direction goes back to left to right before the expected icon is built, so later
        // tests start from the default and the comparison rests only on the option below.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        // A fresh Fusion style, told the direction through the option, gives the arrow the
        // underlying style draws for that direction.
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QStyleOption option;
        option.direction = direction;
        const QIcon expected =
            fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
        // Both the sizes the icon offers and its 16-pixel picture must match.
        QCOMPARE(arrow.availableSizes(), expected.availableSizes());
        QCOMPARE(arrow.pixmap(16).toImage(), expected.pixmap(16).toImage());
    }

    void deferredIconIsMadeOnceOnFirstUse() {
        int made = 0;
        // The factory counts its calls, so the test can see when and how often the icon is built.
        const QIcon icon = myrtavo::DeferredIcon([&made] {
            ++made;
            QPixmap picture(8, 8);
            picture.fill(Qt::red);
            return QIcon(picture);
        });
        // The copy is detached before any use, yet it must share the single factory call with the
        // original.
        QIcon copy = icon;
        copy.detach();
        // Checking for null must not build the icon, as the count of 0 right after shows.
        QVERIFY(!icon.isNull());
        QCOMPARE(made, 0);
        QCOMPARE(icon.pixmap(8).toImage().pixelColor(4, 4), QColor(Qt::red));
        QCOMPARE(copy.actualSize(QSize(8, 8)), QSize(8, 8));
        // Drawing from the original and sizing the copy together cost exactly one call.
        QCOMPARE(made, 1);
    }

    // Under the style sheet the closed drop-down shows its text at the designed height, as its
    // open list does.
    void dropDownTextAtTheDesignedSize_data() {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("grade converter: 16 px") << "grade converter" << 16;
        QTest::newRow("buy gold: 16 px") << "buy gold" << 16;
        QTest::newRow("sell gold: 19 px") << "sell gold" << 19;
    }
    void dropDownTextAtTheDesignedSize() {
        QFETCH(QString, dialog);
        QFETCH(int, pixelSize);
        // Makes Tahoma available before any dialog takes its font.
        myrtavo::EnsureTahoma();
        QVERIFY(myrtavo::ApplyCarbonStyle());
        // Gives the dialog a temporary configuration for the life of the test.
        myrtavo::test::TempConfig config;
        std::unique_ptr<QWidget> window;
        // Only one name matches per row, so one dialog is made; an unknown name leaves the pointer
        // empty and fails the check below.
        if (dialog == "grade converter")
            window = std::make_unique<myrtavo::ui::GradeConverterDialog>(nullptr);
        if (dialog == "buy gold") window = std::make_unique<myrtavo::ui::BuyGoldDialog>(nullptr);
        if (dialog == "sell gold") window = std::make_unique<myrtavo::ui::SellGoldDialog>(nullptr);
        QVERIFY(window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* box = window->findChild<QComboBox*>("ComboBox1");
        QVERIFY(box && box->lineEdit());
        // The drop-down, its editor and the font actually matched must all carry the designed
        // size; QFontInfo shows what the font system resolved, not only what was asked for.
        QCOMPARE(box->font().pixelSize(), pixelSize);
        QCOMPARE(box->lineEdit()->font().pixelSize(), pixelSize);
        QCOMPARE(QFontInfo(box->lineEdit()->font()).pixelSize(), pixelSize);
    }

    // Arabic text in the program's font: every letter, mark, ligature and figure comes from the
    // font made for Arabic and none is missing, while Latin text stays wholly in Tahoma.
    void arabicTextIsDrawnWithAnArabicFont_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("arabic");
        QTest::newRow("hamza and madda") << QStringLiteral("أ إ آ ؤ ئ ء") << true;
        QTest::newRow("tashkeel") << QStringLiteral("ـًـٌـٍ ـَـُـِ ـّـْ") << true;
        QTest::newRow("lam-alef") << QStringLiteral("لا لأ لإ لآ") << true;
        QTest::newRow("figures") << QStringLiteral("٠١٢٣٤٥٦٧٨٩ ١٢٬٣٤٥٫٦٧") << true;
        QTest::newRow("words") << QStringLiteral("الأداة، آخر، بأكثر؟") << true;
        QTest::newRow("latin") << QStringLiteral("Tahoma V 0.1 http://x/y.z") << false;
    }
    void arabicTextIsDrawnWithAnArabicFont() {
        QFETCH(QString, text);
        QFETCH(bool, arabic);
        QVERIFY(myrtavo::EnsureTahoma());
        // Lays the whole text out as one line in the application font, so font fallback alone
        // decides which font each glyph run uses.
        QTextLayout layout(text, QApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs) {
            // Glyph index 0 is a font's missing-glyph symbol, so any 0 means a character had no
            // glyph in that run's font; the family is printed on failure.
            QVERIFY2(!run.glyphIndexes().contains(0), qPrintable(run.rawFont().familyName()));
            // The spaces between Arabic words may come from Tahoma.
            const QList<quint32> space = run.rawFont().glyphIndexesForString(QStringLiteral(" "));
            const QList<quint32> glyphs = run.glyphIndexes();
            // Runs made wholly of spaces are skipped; every other run must come from the Arabic
            // family, or from Tahoma in the Latin row.
            if (std::all_of(glyphs.begin(), glyphs.end(), [&](quint32 g) { return g == space[0]; }))
                continue;
            QCOMPARE(run.rawFont().familyName(),
                     arabic ? myrtavo::kArabicFontFamily : QStringLiteral("Tahoma"));
        }
    }

    // The hamza and the madda are drawn: a label of alefs that carry them looks unlike one of
    // bare alefs, at the sizes of the windows' texts.
    void hamzaAndMaddaAreDrawn() {
        QVERIFY(myrtavo::EnsureTahoma());
        // Each pixel size is checked on its own, and a failure names the size.
        for (int pixelSize : {11, 13, 16, 20}) {
            QImage images[2];
            // The first text carries hamza and madda on its alefs; the second has the same layout
            // with bare alefs.
            const QString texts[2] = {QStringLiteral("أأأ آآآ إإإ"), QStringLiteral("ااا ااا ااا")};
            for (int i = 0; i < 2; ++i) {
                QLabel label(texts[i]);
                QFont font = QApplication::font();
                font.setPixelSize(pixelSize);
                label.setFont(font);
                // A fixed size gives both grabs the same dimensions, so the images differ only if
                // the drawn glyphs do.
                label.setFixedSize(200, 40);
                images[i] = label.grab().toImage();
            }
            // Equal images would mean the marks left no trace at that size.
            QVERIFY2(images[0] != images[1], qPrintable(QString::number(pixelSize)));
        }
    }

    // Coloured texts on the dark background read at a contrast of at least 4.5:1; the link stays
    // blue.
    void colouredTextsAreReadable_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("blue");
        QTest::newRow("about: the link") << "about"
                                         << "Label6" << true;
        // One row per main window label, each checked for contrast only, not for blue.
        for (const char* name : {"Label5", "Label10", "Label11", "Label4", "Label20", "Label8",
                                 "Label2", "Label15", "Label16", "Label21", "Label22"})
            QTest::newRow(qPrintable(QStringLiteral("main window: %1").arg(name)))
                << "main window" << name << false;
    }
    void colouredTextsAreReadable() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        QFETCH(bool, blue);
        QVERIFY(myrtavo::ApplyCarbonStyle());
        myrtavo::test::TempConfig config;
        myrtavo::test::MessageLog log;
        std::unique_ptr<QWidget> shown;
        if (window == "about") shown = std::make_unique<myrtavo::ui::AboutDialog>(nullptr);
        if (window == "main window") shown = std::make_unique<myrtavo::ui::MainWindow>(nullptr);
        QVERIFY(shown);
        auto* text = shown->findChild<QLabel*>(label);
        QVERIFY(text);
        // Polishing both widgets applies the style sheet to their palettes before the colours are
        // read.
        text->ensurePolished();
        shown->ensurePolished();
        // The label's own foreground role is read, so the colour checked is the one the label
        // draws its text with.
        const QColor foreground = text->palette().color(text->foregroundRole());
        const QColor background = shown->palette().color(QPalette::Window);
        // The failure message shows both colours and the ratio found; 4.5:1 is the least allowed,
        // against 21:1 for white on black.
        QVERIFY2(Contrast(foreground, background) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3:1")
                                .arg(foreground.name(), background.name())
                                .arg(Contrast(foreground, background))));
        if (blue) {
            // A hue from 200 to 240 degrees with blue the largest channel keeps the link visibly
            // blue.
            QVERIFY(foreground.hslHue() >= 200 && foreground.hslHue() <= 240);
            QVERIFY(foreground.blue() > foreground.red() && foreground.blue() > foreground.green());
        }
        // Clears the placement anchor before the shown window is destroyed at the end of the test.
        myrtavo::ui::SetPlacementAnchor(nullptr);
    }

    // The pointer over a button and the keyboard focus on another look different, so only one
    // button looks focused.
    void hoverAndFocusLookDifferent() {
        QVERIFY(myrtavo::ApplyCarbonStyle());
        QWidget window;
        auto* focused = new QPushButton(QStringLiteral("Focus"), &window);
        auto* hovered = new QPushButton(QStringLiteral("Hover"), &window);
        window.resize(200, 90);
        // The buttons sit side by side on one row with a 10-pixel gap, and both end at y 35.
        focused->setGeometry(10, 10, 80, 25);
        hovered->setGeometry(100, 10, 80, 25);
        window.show();
        // The window must be active for the keyboard focus to land on the button.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        focused->setFocus();
        QVERIFY(focused->hasFocus());
        // The leftmost pixel at mid height lies on the button's border, where a focus or hover
        // frame shows.
        const auto edge = [](QPushButton* button) {
            return button->grab().toImage().pixelColor(0, button->height() / 2);
        };
        // A pixel just inside the top-left corner shows the button's fill.
        const auto inside = [](QPushButton* button) {
            return button->grab().toImage().pixelColor(4, 3);
        };
        // At y 70 the pointer is below both buttons, so the unhovered fill is recorded first.
        QTest::mouseMove(&window, QPoint(100, 70));  // over no button
        QVERIFY(!hovered->underMouse());
        const QColor plainInside = inside(hovered);
        QTest::mouseMove(hovered, hovered->rect().center());
        // Waits until the enter event has been handled before grabbing again.
        QTRY_VERIFY(hovered->underMouse());
        QVERIFY(inside(hovered) != plainInside);  // the pointer shows
        // The focused button's border must differ from the hovered one's, so the two states cannot
        // be mistaken; both colours are printed on failure.
        QVERIFY2(edge(focused) != edge(hovered),
                 qPrintable(edge(focused).name() + " " + edge(hovered).name()));
    }
};

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
