#include "core/formulas/calculation.h"

namespace myrtavo {

Extended ReadNumber(SettingsStore& store, const char* name, const TFormatSettings& settings) {
    return StrToFloat(store.ReadString(name), settings);
}

Currency CurrencyAt(int index) {
    switch (index) {
        case 0:
            return Currency::Dollar;
        case 1:
            return Currency::Dinar;
        default:
            return Currency::None;
    }
}

Grade GradeAt(int index) {
    switch (index) {
        case 0:
            return Grade::Grade24;
        case 1:
            return Grade::Grade21;
        case 2:
            return Grade::Grade18;
        case 3:
            return Grade::Grade9;
        default:
            return Grade::None;
    }
}

}  // namespace myrtavo
