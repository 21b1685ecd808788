// The chart address: which one applies, what an address must look like, and the settings
// dialog's "Chart address" field that stores it as ChartUrl.
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "net/chart_address.h"
#include "tests/support/window_support.h"
#include "ui/SettingsDialog.h"
#include "ui/chart/chart_address_setting.h"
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
    }
    void addressRules() {
        QFETCH(QString, address);
        QFETCH(QString, problem);
        const auto found = myrtavo::net::ChartAddressProblem(address.toStdString());
        QCOMPARE(found ? QString::fromStdString(*found) : QString(), problem);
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
