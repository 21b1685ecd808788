/*
 * Works out how old the stored gold price is from its stored timestamp text. It also decides
 * whether saving a price must rewrite that timestamp.
 */
#include "core/formulas/price_date.h"

#include "core/calendar/dates.h"
#include "core/errors.h"

namespace myrtavo {

GoldPriceAge AgeOfGoldPrice(const StoreLocation& location, int64_t now) {
    SettingsStore store(location);
    store.OpenKey(kSettingsKey, true);
    GoldPriceAge age;
    if (!store.ValueExists(kGoldPriceDateName)) return age;
    std::string text;
    try {
        text = store.ReadString(kGoldPriceDateName);
    } catch (const ERegistryException&) {
        return age;  // not a text: unknown
    }
    // The leading ten characters must form a valid in-range date before the full timestamp is
    // parsed.
    const std::optional<CivilDate> day = ParseIsoDate(text.substr(0, 10));
    if (!day || !InDateRange(*day)) return age;
    age.changedAt = ParseUtcTimestamp(text);
    if (!age.changedAt) return age;
    const int64_t seconds = now - *age.changedAt;
    // Example: seconds = 90000 gives daysOld 1 and stale; seconds = -200 gives 0 days and is
    // within the skew, so not future.
    age.daysOld = seconds > 0 ? seconds / 86400 : 0;
    age.future = seconds < -kClockSkewSeconds;
    age.stale = age.future || seconds > kStalePriceSeconds;
    return age;
}

bool GoldPriceChanges(SettingsStore& store, const std::string& newPrice) {
    try {
        // Any read failure counts as a change, so the date is written with the save.
        return !store.ValueExists(kGoldPriceName) || store.ReadString(kGoldPriceName) != newPrice;
    } catch (const ERegistryException&) {
        return true;
    }
}

}  // namespace myrtavo
