// The names of the stored settings, under kSettingsKey: the one place that spells them. The names
// are those the settings file and the registry have always had; the C++ calls them by intent.
#pragma once

namespace myrtavo {

// The five numbers a first start writes (see kDefaultEntries), texts with "." as the decimal
// point (a value written under another locale is still read: ReadNumber).
inline constexpr const char* kGramsPerLiraName = "weightoflira";   // grams of one lira coin
inline constexpr const char* kGoldPriceName = "goldprice";         // dollars per gram, pure gold
inline constexpr const char* kDinarsPerDollarName = "dolarprice";  // Iraqi dinars per dollar
inline constexpr const char* kGramsPerMsqalName = "wofmsqal";      // grams of one msqal
inline constexpr const char* kAdditionName = "addition";           // the dealer's dollars per msqal
// The grade the zakah is given in, a DWORD: 24, 21 or 18.
inline constexpr const char* kGradeName = "Grade";

// "YYYY-MM-DDTHH:MM:SSZ" (UTC): when goldprice was last changed by the settings dialog.
inline constexpr const char* kGoldPriceDateName = "GoldPriceDate";
// The nisab in grams of pure gold, written and read with "." whatever the regional settings.
inline constexpr const char* kNisabGramsName = "NisabGrams";
// The start of the zakah year, "YYYY-MM-DD" (absent or empty: none).
inline constexpr const char* kHawlStartName = "HawlStart";
// The shift of the Hijri calendar in days, a whole number from -2 to 2 kept as a text ("-1");
// absent or empty means 0.
inline constexpr const char* kHijriAdjustName = "HijriAdjust";
// Whether worn jewellery counts towards the holdings' total: "counted" (also when absent or
// empty) or "exempt".
inline constexpr const char* kWornJewelleryName = "WornJewellery";
// The address of the day's gold chart.
inline constexpr const char* kChartUrlName = "ChartUrl";
// The interface language, "en" or "ar", over the system's; and the digits of the Arabic
// interface, "arabic" or "western".
inline constexpr const char* kLanguageName = "Language";
inline constexpr const char* kDigitsName = "Digits";

}  // namespace myrtavo
