// The dialogs of the program, in the order the start-up creates them (chart, settings, about, lira
// converter, grade converter, buy, sell), each with its designer name. Start-up, screenshots and
// tests all use this list.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace myrtavo::ui {

struct DialogEntry {
    const char* name;  // the window's objectName, e.g. "TForm8"
    const char* slug;  // a file name for its picture, e.g. "buy-gold"
    std::function<QWidget*(QWidget* owner)> create;
};

const std::vector<DialogEntry>& Dialogs();

}  // namespace myrtavo::ui
