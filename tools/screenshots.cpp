// Pictures of the program's windows, for its documentation:
//   myrtavo-screenshots [--arabic] OUTPUT_DIR
//                                       renders each window, with the program's style and a
//                                       temporary store of the default settings, to
//                                       OUTPUT_DIR/<window>.png (main, gold-price, settings, about,
//                                       lira-converter, grade-converter, buy-gold, sell-gold,
//                                       and where the holdings database is built in my-gold,
//                                       zakah-years and price-history); the calculating windows
//                                       show a worked example; --arabic
//                                       renders the Arabic interface
//   myrtavo-screenshots --chart FILE    draws a sample one-day gold price chart to FILE, for a
//                                       local server to hand to the chart window
// Messages the windows would show are written to standard error instead.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/number/number_text.h"
#include "core/store/default_data.h"
#include "core/store/settings_store.h"
#include "platform/regional_settings.h"
#include "ui/MainWindow.h"
#include "ui/OpenWindow.h"
#include "ui/PriceChartWindow.h"
#include "ui/WindowList.h"
#include "ui/layout/follow_language.h"
#include "ui/messages/message_box.h"
#include "ui/style/carbon_style.h"
#include "ui/text/clock.h"
#include "ui/text/current_format.h"
#include "ui/text/language.h"
#ifdef MYRTAVO_HAVE_LEDGER
#include "ledger/database/database.h"
#include "ledger/holdings.h"
#include "ledger/price_history.h"
#include "ui/MyGoldWindow.h"
#include "ui/PriceHistoryWindow.h"
#include "ui/ZakahYearsWindow.h"
#endif

namespace {

// A day of gold prices in US dollars per gram, one every ten minutes: a fixed, gently wandering
// series around the default price of the settings.
std::vector<double> DayOfPrices() {
    std::vector<double> prices;
    double price = 51.86;
    unsigned state = 20240611u;
    for (int step = 0; step < 144; ++step) {
        state = state * 1103515245u + 12345u;
        const double noise = static_cast<double>((state >> 16) & 0x7fff) / 32767.0 - 0.5;
        price += 0.045 * noise + 0.012 * std::sin(step / 11.0) + 0.0015;
        prices.push_back(price);
    }
    return prices;
}

// A chart in the manner of a price service's one-day chart, 449 x 273 pixels like the chart
// window's image area.
QImage DrawChart() {
    QImage image(449, 273, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QFont title(QStringLiteral("Tahoma"));
    title.setPixelSize(13);
    title.setBold(true);
    QFont small(QStringLiteral("Tahoma"));
    small.setPixelSize(10);

    const QRectF plot(24, 30, 360, 208);  // the price axis stands to its right
    const std::vector<double> prices = DayOfPrices();
    const double low = std::floor(*std::min_element(prices.begin(), prices.end()) * 10 - 1) / 10;
    const double high = std::ceil(*std::max_element(prices.begin(), prices.end()) * 10 + 1) / 10;
    const auto x = [&](int step) { return plot.left() + plot.width() * step / 143.0; };
    const auto y = [&](double price) {
        return plot.bottom() - plot.height() * (price - low) / (high - low);
    };

    painter.setFont(title);
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(QPointF(24, 20), QStringLiteral("GOLD  1 Day"));
    painter.setFont(small);
    painter.setPen(QColor(0x77, 0x77, 0x77));
    painter.drawText(QPointF(118, 20), QStringLiteral("USD per gram"));

    // Grid, price axis and hours.
    painter.setPen(QPen(QColor(0xe4, 0xe4, 0xe4), 1));
    const double last = prices.back();
    for (double price = low; price <= high + 1e-9; price += 0.1) {
        painter.drawLine(QPointF(plot.left(), y(price)), QPointF(plot.right(), y(price)));
        if (std::abs(y(price) - y(last)) < 14) continue;  // the boxed last price stands there
        painter.save();
        painter.setPen(QColor(0x55, 0x55, 0x55));
        painter.drawText(QPointF(plot.right() + 6, y(price) + 4), QString::number(price, 'f', 2));
        painter.restore();
    }
    for (int hour = 0; hour <= 24; hour += 4) {
        const double at = x(hour * 6 == 144 ? 143 : hour * 6);
        painter.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
        painter.save();
        painter.setPen(QColor(0x55, 0x55, 0x55));
        const QString label = QStringLiteral("%1:00").arg(hour % 24, 2, 10, QLatin1Char('0'));
        painter.drawText(QRectF(at - 20, plot.bottom() + 4, 40, 14), Qt::AlignCenter, label);
        painter.restore();
    }
    painter.setPen(QPen(QColor(0xaa, 0xaa, 0xaa), 1));
    painter.drawRect(plot);

    // The price line over a light fill.
    QPainterPath line;
    line.moveTo(x(0), y(prices[0]));
    for (int step = 1; step < static_cast<int>(prices.size()); ++step)
        line.lineTo(x(step), y(prices[step]));
    QPainterPath area = line;
    area.lineTo(x(143), plot.bottom());
    area.lineTo(x(0), plot.bottom());
    area.closeSubpath();
    painter.fillPath(area, QColor(0xd9, 0xa4, 0x1e, 50));
    painter.setPen(QPen(QColor(0xb0, 0x7d, 0x00), 1.6));
    painter.drawPath(line);

    // The last price, boxed on the axis.
    const QRectF box(plot.right() + 2, y(last) - 8, 46, 16);
    painter.fillRect(box, QColor(0xb0, 0x7d, 0x00));
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, QString::number(last, 'f', 2));

    painter.setPen(QColor(0x99, 0x99, 0x99));
    painter.drawText(QRectF(24, 256, 415, 14), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Sample data"));
    return image;
}

#ifdef MYRTAVO_HAVE_LEDGER
// A year and a half of daily prices ending on 2026-12-15, wandering upwards from the default
// gold price, and two zakah years closed on the way, in the database of XDG_DATA_HOME.
void FillPriceHistory() {
    myrtavo::LedgerDatabase database;
    std::vector<myrtavo::PriceRow> rows;
    const int64_t last = myrtavo::JulianDay(myrtavo::CivilDate{2026, 12, 15});
    double gold = 52;
    unsigned state = 20261215u;
    for (int64_t day = last - 540; day <= last; ++day) {
        state = state * 1103515245u + 12345u;
        const double noise = static_cast<double>((state >> 16) & 0x7fff) / 32767.0 - 0.5;
        gold += 0.6 * noise + 0.02 + 0.15 * std::sin(static_cast<double>(day) / 17.0);
        const double dollar = 1310 + 10 * std::sin(static_cast<double>(day) / 45.0);
        rows.push_back(myrtavo::MakePriceRow(myrtavo::IsoDate(myrtavo::CivilFromJulianDay(day)),
                                             QString::number(gold, 'f', 2).toStdString(),
                                             QString::number(dollar, 'f', 0).toStdString(),
                                             "0.35"));
    }
    database.AddPrices(rows);
    const myrtavo::HoldingsPrices prices =
        myrtavo::ReadHoldingsPrices({}, myrtavo::ui::CurrentFormat());
    database.CloseStatement({2025, 12, 20}, prices, "", "2025-12-20T09:00:00Z");
    database.CloseStatement({2026, 6, 9}, prices, "", "2026-06-09T09:00:00Z");
}
#endif

// Types `text` into the line edit `edit` of `window`, then presses the push button `button`.
void Enter(QWidget* window, const char* edit, const QString& text, const char* button) {
    window->findChild<QLineEdit*>(QString::fromLatin1(edit))->setText(text);
    window->findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

bool Save(QWidget* window, const QString& file) {
    window->show();
    QApplication::processEvents();
    // The edit that takes the focus selects its text; a user who has just typed sees none.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) edit->deselect();
    QApplication::processEvents();
    const bool saved = window->grab().save(file);
    std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", qPrintable(file));
    window->hide();
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    myrtavo::EnsureTahoma();
    if (argc == 3 && QByteArray(argv[1]) == "--chart") {
        const bool saved = DrawChart().save(QString::fromLocal8Bit(argv[2]));
        if (!saved) std::fprintf(stderr, "could not write %s\n", argv[2]);
        return saved ? 0 : 1;
    }
    const bool arabic = argc == 3 && QByteArray(argv[1]) == "--arabic";
    if (arabic) {
        --argc;
        ++argv;
    }
    if (argc != 2) {
        std::fprintf(stderr,
                     "usage: myrtavo-screenshots [--arabic] OUTPUT_DIR\n"
                     "       myrtavo-screenshots --chart FILE\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(output);

    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    myrtavo::SetMessageRecorder([](const myrtavo::ShownMessage& message) {
        std::fprintf(stderr, "message: %s: %s\n", qPrintable(message.title),
                     qPrintable(message.text));
    });
    myrtavo::ApplyCarbonStyle();
    myrtavo::ui::SetCurrentFormat(myrtavo::ReadRegionalSettings());
    myrtavo::SaveDefaultData({}, [](const myrtavo::Message& text) {
        std::fprintf(stderr, "message: %s\n", text.English().c_str());
    });

    using namespace myrtavo::ui;
    ApplyLanguage(arabic ? Language::Arabic : Language::English, Digits::Arabic);
    bool ok = true;
    std::unique_ptr<MainWindow> mainWindow(New<MainWindow>(nullptr));
    Enter(mainWindow.get(), "Edit1", QStringLiteral("100"), "Button2");
    ok &= Save(mainWindow.get(), QStringLiteral("%1/main.png").arg(output));

    // The worked example each calculating dialog shows.
    const std::map<std::string, std::function<void(QWidget*)>> examples = {
        {"TForm1", [](QWidget* w) { static_cast<PriceChartWindow*>(w)->ShowChart(DrawChart()); }},
        {"TForm6", [](QWidget* w) { Enter(w, "lira_edit", QStringLiteral("1"), "Button1"); }},
        {"TForm7", [](QWidget* w) { Enter(w, "edit1", QStringLiteral("10"), "Button1"); }},
        {"TForm8", [](QWidget* w) { Enter(w, "Edit1", QStringLiteral("1000"), "Button1"); }},
        {"TForm9", [](QWidget* w) { Enter(w, "Edit1", QStringLiteral("10"), "Button1"); }},
    };
    for (const DialogEntry& dialog : Dialogs()) {
        std::unique_ptr<QWidget> window(dialog.create(nullptr));
        if (const auto example = examples.find(dialog.name); example != examples.end())
            example->second(window.get());
        ok &=
            Save(window.get(), QStringLiteral("%1/%2.png").arg(output, QLatin1String(dialog.slug)));
    }
#ifdef MYRTAVO_HAVE_LEDGER
    // The household's gold: a few items in a database of their own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    {
        using myrtavo::MakeHoldingItem;
        myrtavo::LedgerDatabase database;
        database.AddItems({
            MakeHoldingItem(arabic ? "طقم الزفاف" : "Wedding set", "100.5", "msqal", "21", true),
            MakeHoldingItem(arabic ? "سبيكة ذهب" : "Gold bar", "50", "g", "24", false),
            MakeHoldingItem(arabic ? "ليرات ذهبية" : "Lira coins", "3", "lira", "22", false),
            MakeHoldingItem(arabic ? "سوار" : "Bracelet", "12.75", "g", "18", true),
        });
    }
    std::unique_ptr<QWidget> myGold(New<MyGoldWindow>(nullptr));
    ok &= Save(myGold.get(), QStringLiteral("%1/my-gold.png").arg(output));
    // The zakah years over the same items: a year closed on a fixed day, and a payment.
    SetClock([] { return QDateTime(QDate(2026, 12, 17), QTime(12, 0)); });
    {
        myrtavo::LedgerDatabase database;
        database.AddItems(
            {myrtavo::MakeHoldingItem(arabic ? "سبيكة" : "Bar", "20", "msqal", "24", false),
             myrtavo::MakeHoldingItem(arabic ? "سوار" : "Bracelet", "32", "g", "18", true)});
    }
    std::unique_ptr<ZakahYearsWindow> years(New<ZakahYearsWindow>(nullptr));
    ok &= years->Created() && years->CloseYear(QDate(2026, 12, 17)) &&
          years->RecordPayment(
              QStringLiteral("100"), QStringLiteral("usd"), QDate(2026, 12, 17),
              arabic ? QStringLiteral("صندوق الزكاة") : QStringLiteral("Zakah fund"));
    years->resize(820, 600);
    ok &= Save(years.get(), QStringLiteral("%1/zakah-years.png").arg(output));
    // The price history over a year, with the Hijri months in Arabic.
    SetClock([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 0)); });
    FillPriceHistory();
    std::unique_ptr<QWidget> history(New<PriceHistoryWindow>(nullptr));
    history->findChild<QComboBox*>(QStringLiteral("Span"))->setCurrentIndex(1);
    if (arabic) history->findChild<QCheckBox*>(QStringLiteral("HijriMonths"))->setChecked(true);
    ok &= Save(history.get(), QStringLiteral("%1/price-history.png").arg(output));
#endif
    return ok ? 0 : 1;
}
