// The age of the stored gold price: when the settings last changed it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/formulas/calculation.h"

namespace myrtavo {

// A price older than this is stale.
inline constexpr int64_t kStalePriceSeconds = 24 * 60 * 60;
// How far ahead of the clock a price's date may be and still count as now: the clocks of two
// computers sharing a settings file, or one clock corrected after the save, differ by that much.
inline constexpr int64_t kClockSkewSeconds = 5 * 60;

struct GoldPriceAge {
    std::optional<int64_t> changedAt;  // seconds since 1970 (UTC); none when absent or not valid
    int64_t daysOld = 0;               // whole days since then
    bool future = false;               // more than kClockSkewSeconds after now: not trustworthy
    bool stale = true;                 // unknown, in the future, or more than 24 hours old
};

// Reads GoldPriceDate; a value that is absent, not a text, not a valid time or on a day outside
// the date range (core/calendar/dates.h) is unknown. Other failures of the store (a damaged file)
// pass on.
GoldPriceAge AgeOfGoldPrice(const StoreLocation& location, int64_t now);

// What the settings dialog does when it saves `newPrice`: true when it differs from the stored
// goldprice text (or none can be read), i.e. when GoldPriceDate must be written with the save.
bool GoldPriceChanges(SettingsStore& store, const std::string& newPrice);

}  // namespace myrtavo
