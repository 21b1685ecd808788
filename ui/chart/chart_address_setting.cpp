/*
 * Decides which chart address is used: MYRTAVO_CHART_URL when it is not empty, otherwise the
 * stored ChartUrl or the built-in address through ChartAddressFieldText. The chosen address is
 * then checked with net::ChartAddressProblem. A stored value that cannot be read returns at once
 * with its read problem and an empty address, so no check runs.
 */
#include "ui/chart/chart_address_setting.h"

#include <QCoreApplication>

#include "core/errors.h"
#include "core/store/settings_store.h"
#include "net/chart_address.h"
#include "ui/text/message_text.h"

namespace myrtavo::ui {
namespace {

QString Problem(const QString& address) {
    const auto problem = net::ChartAddressProblem(address.toStdString());
    return problem ? TranslatedMessage(*problem) : QString();
}

}  // namespace

ChartAddressChoice ConfiguredChartAddress() {
    ChartAddressChoice choice;
    if (const QString overridden = qEnvironmentVariable("MYRTAVO_CHART_URL");
        !overridden.isEmpty()) {
        choice.address = overridden;
        choice.fromEnvironment = true;
    } else {
        bool stored = false;
        QString readProblem;
        choice.address = ChartAddressFieldText(&stored, &readProblem);
        if (!readProblem.isEmpty()) {
            choice.problem = readProblem;
            return choice;
        }
    }
    // An empty address means no address and carries no problem; only a non-empty one is checked,
    // whether it comes from the environment, the store or the built-in address.
    if (!choice.address.isEmpty()) choice.problem = Problem(choice.address);
    return choice;
}

QString ChartAddressFieldText(bool* stored, QString* problem) {
    *stored = false;
    try {
        SettingsStore store;
        store.OpenKey();
        if (store.ValueExists(kChartUrlName)) {
            *stored = true;
            return QString::fromStdString(store.ReadString(kChartUrlName));
        }
    } catch (const Exception& failure) {
        *problem =
            QCoreApplication::translate("Message", "The stored chart address cannot be read: %1")
                .arg(TranslatedMessage(failure.Content()));
        return {};
    }
    // Reached only when the store opened and holds no ChartUrl; a stored empty text returns empty
    // above and never falls back to the built-in address.
    return QString::fromStdString(net::BuiltInChartAddress());
}

QString ChartAddressFieldProblem(const QString& text) {
    return text.isEmpty() ? QString() : Problem(text);
}

}  // namespace myrtavo::ui
