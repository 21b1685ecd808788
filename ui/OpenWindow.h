// Creating a window: its constructor places it and runs its creation handler. New<W> makes an
// instance (the start-up creates the main window and each dialog once this way); Open<W> makes a
// fresh instance owned by `owner`, shows it modally and destroys it when it closes. The price
// chart's opening (ui/chart/chart_opening) creates its windows itself: it shows them from the
// event loop, once the chart has arrived.
#pragma once

#include <QDialog>
#include <QWidget>

namespace myrtavo::ui {

template <typename Window>
Window* New(QWidget* owner) {
    return new Window(owner);
}

template <typename Window>
void Open(QWidget* owner) {
    auto* window = new Window(owner);
    // A window whose creation failed (the chart that could not be downloaded) has told the user
    // already and is never shown.
    if constexpr (requires { window->Created(); }) {
        if (!window->Created()) {
            delete window;
            return;
        }
    }
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->exec();  // exec() deletes a window marked delete-on-close once it returns
}

}  // namespace myrtavo::ui
