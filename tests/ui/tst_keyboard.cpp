// Every window from the keyboard, in both languages: an access key wherever the English window
// has one, none two alike where they act together, each on a letter that stays joined to its word
// when it is underlined; and Tab through the main window in the reading order.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "tests/support/window_support.h"
#include "ui/OpenWindow.h"
#include "ui/layout/follow_language.h"
#include "ui/style/carbon_style.h"
#ifdef MYRTAVO_HAVE_LEDGER
#include "ui/MyGoldWindow.h"
#include "ui/PriceHistoryWindow.h"
#include "ui/ZakahYearsWindow.h"
#endif

using namespace myrtavo;
using ui::Digits;
using ui::Language;

namespace {

// Every window of the program by name, those over the database included where it is built.
std::map<QString, std::function<QWidget*()>> Windows() {
    std::map<QString, std::function<QWidget*()>> windows = test::EveryWindow();
#ifdef MYRTAVO_HAVE_LEDGER
    windows["my-gold"] = []() -> QWidget* { return ui::New<ui::MyGoldWindow>(nullptr); };
    windows["zakah-years"] = []() -> QWidget* { return ui::New<ui::ZakahYearsWindow>(nullptr); };
    windows["price-history"] = []() -> QWidget* {
        return ui::New<ui::PriceHistoryWindow>(nullptr);
    };
#endif
    return windows;
}

// A text with an access key: the text as drawn (without its "&") and where the key's letter is.
struct Marked {
    QString drawn;
    int at = -1;  // -1: no access key
};

Marked MarkOf(const QString& text) {
    Marked marked;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && marked.at < 0) marked.at = static_cast<int>(marked.drawn.size());
        }
        marked.drawn += text[i];
    }
    return marked;
}

bool JoinsTheNext(QChar c) {
    const QChar::JoiningType type = c.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Causing ||
           type == QChar::Joining_Left;
}

bool JoinsThePrevious(QChar c) {
    const QChar::JoiningType type = c.joiningType();
    return type == QChar::Joining_Dual || type == QChar::Joining_Causing ||
           type == QChar::Joining_Right;
}

// Whether the letter at `at` joins a neighbouring letter: an underlined letter is shaped on its
// own, so its word would be drawn broken apart there.
bool JoinsANeighbour(const QString& text, int at) {
    const auto neighbour = [&](int step) -> std::optional<QChar> {
        for (int i = at + step; i >= 0 && i < text.size(); i += step)
            if (text[i].joiningType() != QChar::Joining_Transparent) return text[i];
        return std::nullopt;
    };
    const QChar letter = text[at];
    const std::optional<QChar> before = neighbour(-1);
    const std::optional<QChar> after = neighbour(+1);
    return (before && JoinsTheNext(*before) && JoinsThePrevious(letter)) ||
           (after && JoinsTheNext(letter) && JoinsThePrevious(*after));
}

// A control or menu item with an access key, and the group of those that act together: the
// window's own controls with its menu bar, or the items of one menu.
struct Keyed {
    QString group;
    QString name;
    QString text;
};

QList<Keyed> TextsOf(QWidget* window) {
    QList<Keyed> texts;
    const auto add = [&](const QString& group, const QString& name, const QString& text) {
        if (!text.isEmpty()) texts.append({group, name, text});
    };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label's key takes the focus to its buddy; a label without one has no key.
        if (!label->buddy() || !label->isVisibleTo(window)) continue;
        add("window", "label of " + label->buddy()->objectName(), label->text());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window) && !button->objectName().startsWith("qt_"))
            add("window", button->objectName(), button->text());
    for (QGroupBox* group : window->findChildren<QGroupBox*>())
        if (group->isVisibleTo(window)) add("window", group->objectName(), group->title());
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        for (QAction* action : bar->actions())
            if (action->isVisible() && action->menu())
                add("window", action->menu()->objectName(), action->text());
    for (QMenu* menu : window->findChildren<QMenu*>())
        for (QAction* action : menu->actions())
            if (action->isVisible() && !action->isSeparator())
                add(menu->objectName(), action->objectName(), action->text());
    return texts;
}

}  // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TempConfig> config_;
    std::unique_ptr<test::TempData> data_;
    std::unique_ptr<test::MessageLog> log_;

    QList<Keyed> Texts(const QString& window, Language language) {
        ui::ApplyLanguage(language, Digits::Arabic);
        std::unique_ptr<QWidget> shown(Windows().at(window)());
        shown->show();
        QApplication::processEvents();
        return TextsOf(shown.get());
    }

  private slots:
    void initTestCase() {
        qputenv("MYRTAVO_CHART_URL", "http://127.0.0.1:9/chart.png");  // a closed port
        EnsureTahoma();
    }

    void init() {
        config_ = std::make_unique<test::TempConfig>();
        config_->writeStore(test::DefaultStoreText());
        data_ = std::make_unique<test::TempData>();
        log_ = std::make_unique<test::MessageLog>();
        ui::ApplyLanguage(Language::English, Digits::Arabic);
    }

    void cleanup() {
        ui::ApplyLanguage(Language::English, Digits::Arabic);
        log_.reset();
        data_.reset();
        config_.reset();
        QCOMPARE(test::LeftOverWindows(), QStringList());
    }

    // In Arabic every control and menu item has an access key where the English has one; no two
    // of a window (or of one menu) are alike, in either language; and an Arabic key is on a
    // letter that joins neither neighbour (or on a Latin letter), so that underlining it leaves
    // its word whole.
    void accessKeys_data() {
        QTest::addColumn<QString>("window");
        for (const auto& [name, create] : Windows()) QTest::newRow(qPrintable(name)) << name;
    }
    void accessKeys() {
        QFETCH(QString, window);
        QMap<QString, QString> englishKeys;  // name -> key
        for (const Language language : {Language::English, Language::Arabic}) {
            QMap<QString, QString> seen;  // group and key -> name
            QStringList faults;
            for (const Keyed& keyed : Texts(window, language)) {
                const QString key = QKeySequence::mnemonic(keyed.text).toString();
                if (language == Language::English && !key.isEmpty()) englishKeys[keyed.name] = key;
                if (language == Language::Arabic && englishKeys.contains(keyed.name) &&
                    key.isEmpty())
                    faults << QStringLiteral("%1 '%2' has no key").arg(keyed.name, keyed.text);
                if (key.isEmpty()) continue;
                const QString where = keyed.group + ' ' + key;
                if (seen.contains(where))
                    faults
                        << QStringLiteral("%1 and %2 share %3").arg(seen[where], keyed.name, key);
                seen[where] = keyed.name;
                const Marked marked = MarkOf(keyed.text);
                if (marked.at >= 0 && JoinsANeighbour(marked.drawn, marked.at))
                    faults << QStringLiteral("%1 '%2': the key's letter is joined to its word")
                                  .arg(keyed.name, keyed.text);
            }
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
        }
        if (window == "main" || window == "my-gold" || window == "price-history")
            QVERIFY(!englishKeys.isEmpty());
    }

    // The rule of the test above, on words it must tell apart.
    void joinedLetters_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("joined");
        QTest::newRow("first letter joined to the next") << "&حذف" << true;
        QTest::newRow("letter joined on both sides") << "الو&صف" << true;
        QTest::newRow("last letter after a joining one") << "عمليا&ت" << false;
        QTest::newRow("alif at the start") << "&الوصف" << false;
        QTest::newRow("zay between non-joining letters") << "الو&زن" << false;
        QTest::newRow("final letter joined to the one before") << "الوص&ف" << true;
        QTest::newRow("Latin letter") << "تصدير &CSV…" << false;
    }
    void joinedLetters() {
        QFETCH(QString, text);
        QFETCH(bool, joined);
        const Marked marked = MarkOf(text);
        QVERIFY(marked.at >= 0);
        QCOMPARE(JoinsANeighbour(marked.drawn, marked.at), joined);
    }

    // Tab goes through the main window as designed in English (Refresh right after the result)
    // and as it reads in Arabic: row by row from the top, along each row from the right, from
    // the amount to "Gold Price Today" and round again.
    void mainWindowTabsInReadingOrder_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("English") << Language::English;
        QTest::newRow("Arabic") << Language::Arabic;
    }
    void mainWindowTabsInReadingOrder() {
        QFETCH(Language, language);
        ui::ApplyLanguage(language, Digits::Arabic);
        std::unique_ptr<QWidget> window(Windows().at("main")());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QWidget* const first = window->findChild<QWidget*>("Edit1");
        first->setFocus();
        QStringList order;
        QList<QRect> places;
        QWidget* focused = first;
        for (int i = 0; i < 20; ++i) {
            order << focused->objectName();
            places << QRect(focused->mapTo(window.get(), QPoint(0, 0)), focused->size());
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
            if (focused == first) break;
        }
        QCOMPARE(order.size(), 9);
        QCOMPARE(order.last(), QStringLiteral("Button1"));
        if (language == Language::English) {
            QCOMPARE(order, QStringList({"Edit1", "Button2", "Edit2", "Button3", "Button4",
                                         "Button5", "Button6", "Button7", "Button1"}));
            return;
        }
        const bool rtl = true;
        for (int i = 1; i < places.size(); ++i) {
            const QRect before = places[i - 1], now = places[i];
            const bool sameRow = std::abs(now.top() - before.top()) < 8;
            const bool along = rtl ? now.right() < before.left() : now.left() > before.right();
            QVERIFY2(sameRow ? along : now.top() > before.top(),
                     qPrintable(order[i - 1] + " then " + order[i]));
        }
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
