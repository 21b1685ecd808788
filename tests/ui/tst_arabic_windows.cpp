// Every window as read in Arabic: no text drawn smaller than Arabic letters need, the lines of a
// wrapped text apart, and no English left.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTextLayout>
#include <QtTest>

#include "tests/support/language_test.h"
#include "ui/layout/follow_language.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

class TestArabicWindows : public test::LanguageTest {
    Q_OBJECT

  private slots:
    // Arabic letters lose their dots and hamzas below 13 pixels: no text of an Arabic window is
    // drawn smaller, while the English windows keep their designed 11 pixels. Back in English
    // the window is as designed again.
    void arabicTextIsLargeEnough_data() { WindowRows(); }
    void arabicTextIsLargeEnough() {
        QFETCH(QString, window);
        const auto smallest = [](QWidget* shown) {
            int pixels = QFontInfo(shown->font()).pixelSize();
            for (QWidget* child : shown->findChildren<QWidget*>())
                if (child->isVisible())
                    pixels = std::min(pixels, QFontInfo(child->font()).pixelSize());
            return pixels;
        };
        QWidget* english = Show(window);
        const QSize designedSize = english->size();
        QCOMPARE(smallest(english), 11);
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        // The labels whose texts changed are fitted when their holders lay out again.
        QApplication::processEvents();
        QApplication::processEvents();
        QCOMPARE(smallest(english), 13);
        QCOMPARE(test::ClippedTexts(english), QString());
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        QApplication::processEvents();
        QCOMPARE(smallest(english), 11);
        QCOMPARE(english->size(), designedSize);
    }

    // A wrapped Arabic text is drawn in the Arabic font's line pitch: a row of background
    // between each two of its lines, and its last line whole inside the label's box. The same
    // labels in English are drawn as before.
    void wrappedLabelsLeaveRoomBetweenLines_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::newRow("main important") << "main"
                                        << "Label22";
        QTest::newRow("settings Label7") << "settings"
                                         << "Label7";
        QTest::newRow("settings Label6") << "settings"
                                         << "Label6";
    }
    void wrappedLabelsLeaveRoomBetweenLines() {
        QFETCH(QString, window);
        QFETCH(QString, label);
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        auto* shown = Show(window);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        auto* wrapped = shown->findChild<QLabel*>(label);
        QVERIFY(wrapped);
        QVERIFY(wrapped->wordWrap());
        QVERIFY(wrapped->text().contains(QRegularExpression("[\\x{0600}-\\x{06FF}]")));
        const QImage image = wrapped->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = wrapped->palette().color(wrapped->backgroundRole()).rgb();
        const auto hasText = [&](int y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (std::abs(qRed(pixel) - qRed(background)) +
                        std::abs(qGreen(pixel) - qGreen(background)) +
                        std::abs(qBlue(pixel) - qBlue(background)) >
                    24)
                    return true;
            }
            return false;
        };
        // The runs of rows with text; a line whose dots stand apart may count twice, but lines
        // drawn touching count once.
        QList<std::pair<int, int>> runs;
        for (int y = 0; y < image.height(); ++y) {
            if (!hasText(y)) continue;
            if (!runs.isEmpty() && runs.last().second == y - 1)
                runs.last().second = y;
            else
                runs.append({y, y});
        }
        QVERIFY2(!hasText(image.height() - 1), "the last line is cut at the bottom");
        // Lines as the label's text lays out in its width.
        QTextLayout layout(wrapped->text(), wrapped->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        int lines = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(wrapped->contentsRect().width());
            ++lines;
        }
        layout.endLayout();
        QVERIFY2(lines >= 2, qPrintable(wrapped->text()));
        QVERIFY2(
            runs.size() >= lines,
            qPrintable(QString("%1 lines drawn in %2 separate bands").arg(lines).arg(runs.size())));
    }

    // No text of the Arabic windows is left in English: each label, button and group box title
    // differs from its English text unless it holds no letters (figures, signs).
    void noEnglishLeft_data() { WindowRows(); }
    void noEnglishLeft() {
        QFETCH(QString, window);
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* arabic = Show(window);
        static const QRegularExpression latinWord(QStringLiteral("[A-Za-z]{2,}"));
        // Names kept as they are: the program's, the sites' and the build's.
        static const QStringList kept = {"Myrtavo", "example", "Gold", "Price",
                                         "Service", "Author",  "Site", "author"};
        QStringList english;
        const auto check = [&](const QString& name, QString text) {
            for (const QString& word : kept) text.remove(word);
            if (latinWord.match(text).hasMatch()) english << name + ": " + text;
        };
        for (QLabel* label : arabic->findChildren<QLabel*>())
            check(label->objectName(), label->text());
        for (QAbstractButton* button : arabic->findChildren<QAbstractButton*>())
            check(button->objectName(), button->text());
        for (QGroupBox* box : arabic->findChildren<QGroupBox*>())
            check(box->objectName(), box->title());
        for (QAction* action : arabic->findChildren<QAction*>())
            if (action->objectName() != "LanguageEnglish")
                check(action->objectName(), action->text());
        QCOMPARE(english.join("; "), QString());
    }
};

QTEST_MAIN(TestArabicWindows)
#include "tst_arabic_windows.moc"
