// The main window's price panel and the zakah.
#pragma once

#include <functional>
#include <string>

#include "core/calculation.h"
#include "core/number_text.h"
#include "core/settings_store.h"

namespace myrtavo {

// Each sequence runs over a store the caller has opened; the first failure passes on and the
// outputs already delivered stay.

// Label4, Label5, Label10, Label11, Label20, Label8.
void NormalStartPanel(SettingsStore& Regkey, const TFormatSettings& settings, const Output& out);
// Right after the defaults were written: the Refresh panel, plus Label20.
void FirstStartPanel(SettingsStore& Regkey, const TFormatSettings& settings, const Output& out);
// Label4, Label5, Label10, Label11, Label20, Label8.
void RefreshPanel(SettingsStore& Regkey, const TFormatSettings& settings, const Output& out);
// Edit2, Label2, Label15, Label16 from the amount in msqal typed in Edit1.
void Zakah(SettingsStore& Regkey, const std::string& edit1Text, const TFormatSettings& settings,
           const Output& out);

// The main window's start: opens the store, and when no Grade is stored calls notice(), writes
// the defaults (SaveDefaultData, its failure to showMessage) and runs the first-start panel;
// otherwise the normal-start panel. A failure of the store or the panel passes on.
void StartPanel(const StoreLocation& location, const TFormatSettings& settings, const Output& out,
                const std::function<void()>& notice,
                const std::function<void(const std::string&)>& showMessage);

}  // namespace myrtavo
