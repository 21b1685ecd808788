// The windows the main window (and the settings dialog) open. Each New* creates an instance and
// runs its creation handler; each Open* creates a fresh instance owned by `owner`, shows it
// modally and destroys it when it closes.
#pragma once

class QWidget;

namespace myrtavo::ui {

QWidget* NewGoldPrice(QWidget* owner);  // TForm1, the price chart
void OpenGoldPrice(QWidget* owner);
QWidget* NewSettings(QWidget* owner);  // TForm4
void OpenSettings(QWidget* owner);
QWidget* NewAbout(QWidget* owner);  // TForm5
void OpenAbout(QWidget* owner);
QWidget* NewLiraConverter(QWidget* owner);  // TForm6
void OpenLiraConverter(QWidget* owner);
QWidget* NewGradeConverter(QWidget* owner);  // TForm7
void OpenGradeConverter(QWidget* owner);
QWidget* NewBuyGold(QWidget* owner);  // TForm8
void OpenBuyGold(QWidget* owner);
QWidget* NewSellGold(QWidget* owner);  // TForm9
void OpenSellGold(QWidget* owner);

}  // namespace myrtavo::ui
