// The chart address: which one applies, what an address must look like, and the settings
// dialog's "Chart address" field that stores it as ChartUrl.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "net/chart_address.h"
#include "tests/support/qt_http_test_server.h"
#include "tests/support/window_support.h"
#include "ui/SettingsDialog.h"
#include "ui/chart/chart_address_setting.h"
#include "ui/chart/chart_opening.h"
#include "ui/layout/follow_language.h"
#include "ui/layout/placement.h"

using namespace myrtavo::ui;

class ChartAddressTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<myrtavo::test::TempConfig> config_;
    std::unique_ptr<myrtavo::test::MessageLog> log_;

  private slots:
    void init() {
        qunsetenv("MYRTAVO_CHART_URL");
        config_ = std::make_unique<myrtavo::test::TempConfig>();
        log_ = std::make_unique<myrtavo::test::MessageLog>();
    }
    void cleanup() {
        log_.reset();
        config_.reset();
        qunsetenv("MYRTAVO_CHART_URL");
        ApplyLanguage(Language::English, Digits::Western);
        QVERIFY2(QApplication::topLevelWidgets().isEmpty(), "a window leaked");
    }

    void addressRules_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("problem");  // empty: usable
        const QString scheme = QStringLiteral(
            "The chart address must begin with http:// (other kinds of address, https:// "
            "included, cannot be used).");
        const QString host = QStringLiteral("The chart address must name a host after http://.");
        const QString port =
            QStringLiteral("The chart address has a port that is not a number from 1 to 65535.");
        const QString space = QStringLiteral("The chart address must not contain spaces.");
        QTest::newRow("host and path") << "http://prices.example/chart.png"
                                       << "";
        QTest::newRow("scheme in capitals") << "HTTP://prices.example/c.png"
                                            << "";
        QTest::newRow("address and port") << "http://127.0.0.1:8080/c.png"
                                          << "";
        QTest::newRow("host alone") << "http://prices.example"
                                    << "";
        QTest::newRow("IPv6 host") << "http://[::1]:8080/c.png"
                                   << "";
        QTest::newRow("https") << "https://prices.example/c.png" << scheme;
        QTest::newRow("ftp") << "ftp://prices.example/c.png" << scheme;
        QTest::newRow("no scheme") << "prices.example/c.png" << scheme;
        QTest::newRow("scheme alone") << "http://" << host;
        QTest::newRow("no host before the path") << "http:///c.png" << host;
        QTest::newRow("port without host") << "http://:80/c.png" << host;
        QTest::newRow("port 0") << "http://prices.example:0/c.png" << port;
        QTest::newRow("port 65536") << "http://prices.example:65536/" << port;
        QTest::newRow("port not a number") << "http://prices.example:web/" << port;
        QTest::newRow("empty port") << "http://prices.example:/c.png" << port;
        QTest::newRow("a space") << "http://prices.example/gold chart.png" << space;
        QTest::newRow("a tab") << "http://prices.example/\tc.png" << space;
        const QString user =
            QStringLiteral("The chart address must not contain a user name or password.");
        const QString ipv6 =
            QStringLiteral("The chart address has an IPv6 host that is not well formed.");
        QTest::newRow("IPv6 host alone") << "http://[::1]"
                                         << "";
        QTest::newRow("IPv6 host and path") << "http://[2001:db8::a:1]/c.png"
                                            << "";
        QTest::newRow("IPv6 with an IPv4 tail") << "http://[::ffff:127.0.0.1]:80/c.png"
                                                << "";
        QTest::newRow("an @ in the path") << "http://prices.example/c@2x.png"
                                          << "";
        QTest::newRow("user and password") << "http://user:secret@prices.example/c.png" << user;
        QTest::newRow("user alone") << "http://user@prices.example/c.png" << user;
        QTest::newRow("empty user information") << "http://@prices.example/c.png" << user;
        QTest::newRow("user before IPv6") << "http://u:p@[::1]:8080/c.png" << user;
        QTest::newRow("IPv6 unclosed") << "http://[::1/ok.png" << ipv6;
        QTest::newRow("IPv6 unclosed, alone") << "http://[::1" << ipv6;
        QTest::newRow("IPv6 not hexadecimal") << "http://[::g1]/c.png" << ipv6;
        QTest::newRow("IPv6 with a zone") << "http://[fe80::1%25eth0]/c.png" << ipv6;
        QTest::newRow("IPv6 name inside") << "http://[prices.example]/c.png" << ipv6;
        QTest::newRow("text after IPv6") << "http://[::1]x/c.png" << ipv6;
        QTest::newRow("second bracket after IPv6") << "http://[::1]]/c.png" << ipv6;
        QTest::newRow("IPv6 then a bad port") << "http://[::1]:99999/c.png" << port;
        QTest::newRow("IPv6 then an empty port") << "http://[::1]:/c.png" << port;
        QTest::newRow("closing bracket in a name") << "http://prices]example/c.png" << ipv6;
        QTest::newRow("bracket after a name") << "http://prices.example[::1]/c.png" << ipv6;
    }
    void addressRules() {
        QFETCH(QString, address);
        QFETCH(QString, problem);
        const auto found = myrtavo::net::ChartAddressProblem(address.toStdString());
        QCOMPARE(found ? QString::fromStdString(found->English()) : QString(), problem);
    }

    void whichAddressApplies() {
        const QString builtIn = QString::fromStdString(myrtavo::net::BuiltInChartAddress());
        QCOMPARE(ConfiguredChartAddress().address, builtIn);  // nothing stored, no environment
        config_->writeStore(myrtavo::test::DefaultStoreText() +
                            "\"ChartUrl\"=\"http://stored.example/c.png\"\n");
        QCOMPARE(ConfiguredChartAddress().address, QStringLiteral("http://stored.example/c.png"));
        qputenv("MYRTAVO_CHART_URL", "http://environment.example/c.png");
        QCOMPARE(ConfiguredChartAddress().address,
                 QStringLiteral("http://environment.example/c.png"));
        QVERIFY(ConfiguredChartAddress().fromEnvironment);
        qputenv("MYRTAVO_CHART_URL", "");  // empty: as if unset
        QCOMPARE(ConfiguredChartAddress().address, QStringLiteral("http://stored.example/c.png"));
    }

    void settingsField_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");    // empty: saved and closed
        QTest::addColumn<QByteArray>("stored");  // the ChartUrl line of the store after Save
        const QString nothing = QStringLiteral("\n\nNothing was saved.");
        QTest::newRow("an http address is stored")
            << "http://127.0.0.1:8080/chart.png"
            << "" << QByteArray("\"ChartUrl\"=\"http://127.0.0.1:8080/chart.png\"\n");
        QTest::newRow("https is refused")
            << "https://prices.example/chart.png"
            << "The chart address must begin with http:// (other kinds of address, https:// "
               "included, cannot be used)." +
                   nothing
            << QByteArray();
        QTest::newRow("no host is refused")
            << "http:///chart.png"
            << "The chart address must name a host after http://." + nothing << QByteArray();
        QTest::newRow("user information is refused")
            << "http://user:secret@127.0.0.1:8080/chart.png"
            << "The chart address must not contain a user name or password." + nothing
            << QByteArray();
        QTest::newRow("an unclosed IPv6 host is refused")
            << "http://[::1/ok.png"
            << "The chart address has an IPv6 host that is not well formed." + nothing
            << QByteArray();
        QTest::newRow("an IPv6 host is stored")
            << "http://[::1]:8080/x.png"
            << "" << QByteArray("\"ChartUrl\"=\"http://[::1]:8080/x.png\"\n");
        QTest::newRow("a word is refused")
            << "prices"
            << "The chart address must begin with http:// (other kinds of address, "
               "https:// included, cannot be used)." +
                   nothing
            << QByteArray();
    }
    void settingsField() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QByteArray, stored);
        config_->writeStore(myrtavo::test::DefaultStoreText());
        auto dialog = myrtavo::test::Shown(new SettingsDialog);
        auto* field = dialog->findChild<QLineEdit*>("Edit6");
        QVERIFY(field);
        QCOMPARE(field->text(), QString::fromStdString(myrtavo::net::BuiltInChartAddress()));
        dialog->findChild<QLineEdit*>("Edit1")->setText("60");
        field->setText(typed);
        dialog->findChild<QPushButton*>("Button1")->click();
        if (message.isEmpty()) {
            QVERIFY(log_->messages.isEmpty());
            QVERIFY(!dialog->isVisible());
            QVERIFY(config_->readStore().contains("\"goldprice\"=\"60\""));
            QVERIFY(config_->readStore().contains(stored));
        } else {
            QCOMPARE(log_->messages.size(), 1);
            QCOMPARE(log_->messages[0].kind, myrtavo::MessageKind::Plain);
            QCOMPARE(log_->messages[0].text, message);
            QVERIFY(dialog->isVisible());                                       // to be corrected
            QCOMPARE(config_->readStore(), myrtavo::test::DefaultStoreText());  // nothing saved
        }
    }

    // A refused address from the environment: the box that says why, and no download at all.
    void refusedEnvironmentAddressDownloadsNothing_data() {
        QTest::addColumn<QString>("address");  // %1: the test server's port
        QTest::addColumn<QString>("problem");
        QTest::newRow("user and password")
            << "http://user:secret@127.0.0.1:%1/chart.png"
            << "The chart address must not contain a user name or password.";
        QTest::newRow("unclosed IPv6 host")
            << "http://[::1/ok.png"
            << "The chart address has an IPv6 host that is not well formed.";
        QTest::newRow("text after the IPv6 host")
            << "http://[::1]%1/chart.png"
            << "The chart address has an IPv6 host that is not well formed.";
    }
    void refusedEnvironmentAddressDownloadsNothing() {
        QFETCH(QString, address);
        QFETCH(QString, problem);
        myrtavo::test::QtHttpTestServer server;
        QVERIFY(server.ok());
        server.answer(myrtavo::test::QtHttpTestServer::Ok("BM"));
        if (address.contains(QLatin1String("%1"))) address = address.arg(server.port());
        qputenv("MYRTAVO_CHART_URL", address.toUtf8());
        const ChartAddressChoice choice = ConfiguredChartAddress();
        QVERIFY(choice.fromEnvironment);
        QCOMPARE(choice.problem, problem);
        OpenPriceChart(nullptr);
        QCOMPARE(log_->messages.size(), 1);
        QCOMPARE(log_->messages[0].kind, myrtavo::MessageKind::Information);
        QCOMPARE(log_->messages[0].title, QStringLiteral("Chart Address Not Usable"));
        QCOMPARE(log_->messages[0].text,
                 problem + "\n\nIt comes from the environment variable MYRTAVO_CHART_URL.");
        QTest::qWait(200);  // time enough for a request that should not come
        QVERIFY(server.requests().empty());
        QVERIFY(QApplication::topLevelWidgets().isEmpty());  // no progress window either
    }

    // The Arabic interface with Arabic-Indic digits: the stored address shows as stored and saves
    // again unchanged; one typed with Arabic-Indic digits is checked and stored in Western ones.
    void arabicInterfaceKeepsTheAddress_data() {
        QTest::addColumn<QString>("typed");  // empty: the field left as shown
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("stored");
        QTest::newRow("untouched")
            << ""
            << "" << QByteArray("\"ChartUrl\"=\"http://127.0.0.1:8799/chart.png\"\n");
        QTest::newRow("typed in Arabic-Indic digits")
            << QStringLiteral("http://١٢٧.٠.٠.١:٨٠٨٠/c.png") << ""
            << QByteArray("\"ChartUrl\"=\"http://127.0.0.1:8080/c.png\"\n");
        QTest::newRow("refused, in Arabic")
            << QStringLiteral("http://127.0.0.1:٠/c.png")
            << QStringLiteral("في عنوان المخطط منفذ ليس عددًا من ١ إلى ٦٥٥٣٥.\n\nلم يُحفظ شيء.")
            << QByteArray();
    }
    void arabicInterfaceKeepsTheAddress() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QByteArray, stored);
        const QByteArray before = myrtavo::test::DefaultStoreText() +
                                  "\"ChartUrl\"=\"http://127.0.0.1:8799/chart.png\"\n";
        config_->writeStore(before);
        ApplyLanguage(Language::Arabic, Digits::Arabic);
        auto dialog = myrtavo::test::Shown(new SettingsDialog);
        auto* field = dialog->findChild<QLineEdit*>("Edit6");
        QCOMPARE(field->text(), QStringLiteral("http://127.0.0.1:8799/chart.png"));
        QCOMPARE(dialog->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("٥٢"));
        if (!typed.isEmpty()) field->setText(typed);
        dialog->findChild<QPushButton*>("Button1")->click();
        if (message.isEmpty()) {
            QCOMPARE(log_->messages.size(), 0);
            QVERIFY(!dialog->isVisible());
            QVERIFY2(config_->readStore().contains(stored), config_->readStore().constData());
        } else {
            QCOMPARE(log_->messages.size(), 1);
            QCOMPARE(log_->messages[0].text, message);
            QVERIFY(dialog->isVisible());
            QCOMPARE(config_->readStore(), before);
        }
    }

    void untouchedFieldStoresNothing() {
        config_->writeStore(myrtavo::test::DefaultStoreText());
        auto dialog = myrtavo::test::Shown(new SettingsDialog);
        dialog->findChild<QPushButton*>("Button1")->click();
        QCOMPARE(config_->readStore(), myrtavo::test::DefaultStoreText());
    }

    void storedAddressShownAndCleared() {
        config_->writeStore(myrtavo::test::DefaultStoreText() +
                            "\"ChartUrl\"=\"http://stored.example/c.png\"\n");
        auto dialog = myrtavo::test::Shown(new SettingsDialog);
        auto* field = dialog->findChild<QLineEdit*>("Edit6");
        QCOMPARE(field->text(), QStringLiteral("http://stored.example/c.png"));
        field->clear();  // an empty address: no chart address
        dialog->findChild<QPushButton*>("Button1")->click();
        QVERIFY(config_->readStore().contains("\"ChartUrl\"=\"\"\n"));
        QVERIFY(log_->messages.isEmpty());
    }

    void unreadableStoredAddressSaysWhyWithoutABox() {
        config_->writeStore(myrtavo::test::DefaultStoreText() + "\"ChartUrl\"=dword:00000001\n");
        auto dialog = myrtavo::test::Shown(new SettingsDialog);
        auto* field = dialog->findChild<QLineEdit*>("Edit6");
        QCOMPARE(field->text(), QString());
        QVERIFY2(field->placeholderText().contains("Invalid data type for 'ChartUrl'"),
                 qPrintable(field->placeholderText()));
        QVERIFY(log_->messages.isEmpty());
        QCOMPARE(dialog->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("52"));
    }
};

QTEST_MAIN(ChartAddressTest)
#include "tst_chart_address.moc"
