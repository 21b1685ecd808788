/*
 * Builds, on the first call, the table of the program's windows and returns that same vector on
 * every later call: each entry pairs a window's object name with a picture slug and the creator
 * that makes it under a given owner.
 */
#include "ui/WindowList.h"

#include "ui/AboutDialog.h"
#include "ui/BuyGoldDialog.h"
#include "ui/GradeConverterDialog.h"
#include "ui/LiraConverterDialog.h"
#include "ui/OpenWindow.h"
#include "ui/PriceChartWindow.h"
#include "ui/SellGoldDialog.h"
#include "ui/SettingsDialog.h"

namespace myrtavo::ui {

const std::vector<DialogEntry>& Dialogs() {
    static const std::vector<DialogEntry> dialogs = {
        {"TForm1", "gold-price", &New<PriceChartWindow>},
        {"TForm4", "settings", &New<SettingsDialog>},
        {"TForm5", "about", &New<AboutDialog>},
        {"TForm6", "lira-converter", &New<LiraConverterDialog>},
        {"TForm7", "grade-converter", &New<GradeConverterDialog>},
        {"TForm8", "buy-gold", &New<BuyGoldDialog>},
        {"TForm9", "sell-gold", &New<SellGoldDialog>},
    };
    return dialogs;
}

}  // namespace myrtavo::ui
