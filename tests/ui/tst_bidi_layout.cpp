// Right to left: every window mirrored in Arabic (its fixed geometry, the labels that get a text
// later, the chart's progress window), and the Latin runs and inserted parts of Arabic texts
// isolated, each read in its own order.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

#include "core/messages.h"
#include "tests/support/language_test.h"
#include "ui/chart/ChartProgressDialog.h"
#include "ui/layout/follow_language.h"
#include "ui/text/digits.h"
#include "ui/text/message_text.h"

using namespace myrtavo;
using ui::Digits;
using ui::Language;

Q_DECLARE_METATYPE(myrtavo::Message)

namespace {

// Each control placed by coordinates, by name: its holder's width, its left edge and width; for a
// one-line label (sized to its text), its starting edge stands for the whole.
struct Placed {
    int holderWidth;
    QRect geometry;
    bool fitted;
};

QMap<QString, Placed> Placement(QWidget* window) {
    QMap<QString, Placed> placed;
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QWidget* holder = child->parentWidget();
        if (child->objectName().isEmpty() || child->objectName().startsWith(u"qt_") || !holder ||
            child->isWindow())
            continue;
        if (holder->layout() && holder->layout()->indexOf(child) >= 0) continue;
        if (qobject_cast<QLineEdit*>(holder) || qobject_cast<QAbstractButton*>(holder)) continue;
        const auto* label = qobject_cast<QLabel*>(child);
        if (label && !label->wordWrap() && label->text().isEmpty()) continue;  // shows nothing
        placed[child->objectName()] = {holder->width(), child->geometry(),
                                       label && !label->wordWrap()};
    }
    return placed;
}

}  // namespace

class TestBidiLayout : public test::LanguageTest {
    Q_OBJECT

  private slots:
    // Every window in both languages: translated title, direction, fixed geometry mirrored.
    void windowsInBothLanguages_data() { WindowRows(); }
    void windowsInBothLanguages() {
        QFETCH(QString, window);
        QWidget* english = Show(window);
        const QString englishTitle = english->windowTitle();
        const QMap<QString, Placed> designed = Placement(english);
        QCOMPARE(english->layoutDirection(), Qt::LeftToRight);
        window_.reset();

        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* arabic = Show(window);
        QCOMPARE(arabic->layoutDirection(), Qt::RightToLeft);
        if (window != "main") QVERIFY(arabic->windowTitle() != englishTitle);
        const QMap<QString, Placed> mirrored = Placement(arabic);
        QCOMPARE(mirrored.keys(), designed.keys());
        for (auto [name, before] : designed.asKeyValueRange()) {
            const Placed after = mirrored[name];
            const QString what = QStringLiteral("%1 at %2 in %3, designed %4+%5")
                                     .arg(name)
                                     .arg(after.geometry.x())
                                     .arg(after.holderWidth)
                                     .arg(before.geometry.x())
                                     .arg(before.geometry.width());
            // The design grows with the text, 13 pixels for 11: each edge scaled, then mirrored.
            const auto scaled = [](int designed) { return qRound(designed * 13.0 / 11.0); };
            const int left = scaled(before.geometry.x());
            const int right = scaled(before.geometry.x() + before.geometry.width());
            QCOMPARE(after.geometry.y(), scaled(before.geometry.y()));
            if (before.fitted) {
                // The starting edge mirrored: the right edge where the left one was.
                QVERIFY2(after.geometry.x() + after.geometry.width() == after.holderWidth - left,
                         qPrintable(what));
            } else {
                QVERIFY2(after.geometry.x() == after.holderWidth - right, qPrintable(what));
                QCOMPARE(after.geometry.width(), right - left);
            }
        }
        QCOMPARE(test::ClippedTexts(arabic), QString());
    }

    // A one-line label that gets a text later (empty ones included) grows from its right edge.
    void newTextsGrowFromTheRight_data() { WindowRows(); }
    void newTextsGrowFromTheRight() {
        QFETCH(QString, window);
        QWidget* english = Show(window);
        QMap<QString, int> designedLeft;
        for (QLabel* label : english->findChildren<QLabel*>())
            if (!label->wordWrap() && !label->objectName().isEmpty())
                designedLeft[label->objectName()] = label->x();
        window_.reset();
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        QWidget* arabic = Show(window);
        for (QLabel* label : arabic->findChildren<QLabel*>())
            if (designedLeft.contains(label->objectName()))
                label->setText(label->text() + QStringLiteral(" نص أطول"));
        QApplication::processEvents();
        QStringList misplaced;
        for (QLabel* label : arabic->findChildren<QLabel*>()) {
            if (!designedLeft.contains(label->objectName())) continue;
            const int holderWidth = label->parentWidget()->width();
            const int scaledLeft = qRound(designedLeft[label->objectName()] * 13.0 / 11.0);
            if (label->x() + label->width() != holderWidth - scaledLeft)
                misplaced << label->objectName();
        }
        QCOMPARE(misplaced.join(", "), QString());
        QCOMPARE(test::ClippedTexts(arabic), QString());
    }

    // The chart's progress window is mirrored: Cancel on the left, the texts on the right.
    void progressWindowIsMirrored() {
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        ui::ChartProgressDialog dialog(nullptr, [] { return std::size_t(1234); });
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* cancel = dialog.findChild<QPushButton*>("Button1");
        for (const char* name : {"Label1", "Label2"}) {
            auto* label = dialog.findChild<QLabel*>(name);
            QVERIFY(label);
            QVERIFY2(cancel->geometry().right() < label->geometry().right(), name);
            // 12 pixels from the edge as designed, grown with the Arabic text (13 for 11).
            QCOMPARE(label->geometry().right(), dialog.width() - qRound(12 * 13.0 / 11) - 1);
            QVERIFY(QStyle::visualAlignment(label->layoutDirection(), label->alignment()) &
                    Qt::AlignRight);
        }
        QVERIFY2(qAbs(cancel->x() - qRound(12 * 13.0 / 11)) <= 1,
                 qPrintable(QString::number(cancel->x())));
    }

    // Latin runs and inserted parts of an Arabic message read in their own order: each is
    // isolated. The English texts stay as they are.
    void latinRunsAreIsolated_data() {
        QTest::addColumn<Message>("message");
        QTest::addColumn<QStringList>("isolated");
        QTest::newRow("typed text")
            << Message(MessageId::NotAFloat, {Typed("abc def")}) << QStringList{"abc def"};
        QTest::newRow("typed Arabic")
            << Message(MessageId::NotAFloat, {Typed("أأأ آآآ")}) << QStringList{"أأأ آآآ"};
        QTest::newRow("address") << Message(MessageId::ChartAddressNoHost)
                                 << QStringList{"http://"};
        QTest::newRow("two addresses")
            << Message(MessageId::ChartAddressNotHttp) << QStringList{"http://", "https://"};
        QTest::newRow("file and reason")
            << Message(
                   MessageId::SettingsFileUnusable,
                   {Name("/tmp/x y/settings.reg"),
                    Message(MessageId::AtLine, {Figure(1), Message(MessageId::NotARegistryFile)})})
            << QStringList{"/tmp/x y/settings.reg", "١", "Windows Registry Editor Version 5.00",
                           "REGEDIT4"};
        QTest::newRow("name, figures and a reason of the system")
            << Message(MessageId::FailedToSetDataBecause,
                       {Name("goldprice"),
                        Message(MessageId::FileAndReason,
                                {Name("/home/u/settings.reg"),
                                 Message(MessageId::FileWouldBeTooLarge, {Figure(1024)})})})
            << QStringList{"goldprice", "/home/u/settings.reg", "١٠٢٤"};
    }
    void latinRunsAreIsolated() {
        QFETCH(Message, message);
        QFETCH(QStringList, isolated);
        QCOMPARE(ui::TranslatedMessage(message), QString::fromStdString(message.English()));
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        const QString arabic = ui::TranslatedMessage(message);
        for (const QString& run : isolated)
            QVERIFY2(arabic.contains(u'\u2068' + run + u'\u2069'), qPrintable(arabic));
        // Nothing else: every isolate holds one of these runs.
        QCOMPARE(arabic.count(u'\u2068'), isolated.size());
        QCOMPARE(arabic.count(u'\u2069'), isolated.size());
    }

    // Names and numbers of Latin letters inserted into the Arabic texts of windows read in their
    // own order: isolated. English keeps its texts as they are.
    void latinPartsOfWindowTextsAreIsolated() {
        const auto texts = [this] {
            Show("about");
            const QString version = window_->findChild<QLabel*>("Label2")->text();
            auto* chart = Show("gold-price");
            return std::pair{version, chart->findChild<QLabel*>("Label1")->text()};
        };
        const auto [englishVersion, englishCredit] = texts();
        QCOMPARE(englishVersion, QString("V " MYRTAVO_VERSION));
        QCOMPARE(englishCredit, QString("Data Imported from " MYRTAVO_PRICE_SITE_NAME));
        ui::ApplyLanguage(Language::Arabic, Digits::Arabic);
        const auto [arabicVersion, arabicCredit] = texts();
        // The version in the digits chosen, named in Arabic (a Latin "V" beside Arabic-Indic
        // digits reads as a "٧").
        QCOMPARE(
            arabicVersion,
            QString("الإصدار ") + ui::ArabicIndicDigits(MYRTAVO_VERSION).replace(u'.', u'\u066B'));
        QVERIFY2(arabicCredit.endsWith(u'\u2068' + QString(MYRTAVO_PRICE_SITE_NAME) + u'\u2069'),
                 qPrintable(arabicCredit));
        QVERIFY(arabicCredit.startsWith(QString("البيانات")));
        // Back in English on a switch, without closing the window.
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        QTRY_COMPARE(window_->findChild<QLabel*>("Label1")->text(), englishCredit);
    }
};

QTEST_MAIN(TestBidiLayout)
#include "tst_bidi_layout.moc"
