// The main window's price panel and the zakah.
#pragma once

#include <functional>
#include <string>

#include "core/formulas/calculation.h"

namespace myrtavo {

// Each sequence opens the store at `location` itself; the first failure passes on and the
// outputs already delivered stay.

// The price of one msqal as the price panel works it out. The dealer's addition per gram:
// addvalue = addition / wofmsqal, stored as a double.
double AdditionPerGram(Extended addition, Extended wofmsqal);
// One msqal of grade 24, 21 or 18 in dollars: ((goldprice + addvalue) x grade/24) x wofmsqal,
// the share of grade 24 (1) left out. std::invalid_argument for any other grade.
double GradeMsqalPrice(Extended goldprice, double addvalue, Extended wofmsqal, int grade);
// The same from the addition per msqal.
double MsqalPrice(Extended goldprice, Extended addition, Extended wofmsqal, int grade);

// The price panel of every start and of Refresh: Label4, Label5, Label10, Label11, Label20,
// Label8.
void PricePanel(const StoreLocation& location, const TFormatSettings& settings, const Output& out);
// Edit2, Label2, Label15, Label16 from the amount in msqal typed in Edit1.
void Zakah(const StoreLocation& location, const std::string& edit1Text,
           const TFormatSettings& settings, const Output& out);

// The main window's start: opens the store, and when no Grade is stored calls notice(), writes
// the defaults (SaveDefaultData, its failure to showMessage) and runs the first-start panel;
// otherwise the normal-start panel. A failure of the store or the panel passes on. False when
// the defaults could not be written: after that one message nothing more is read or shown.
bool StartPanel(const StoreLocation& location, const TFormatSettings& settings, const Output& out,
                const std::function<void()>& notice,
                const std::function<void(const Message&)>& showMessage);

}  // namespace myrtavo
