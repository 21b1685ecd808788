/*
 * Writes the _MOTIF_WM_HINTS property on a window's native X11 window, so that the window manager
 * offers moving, closing and, when asked, minimizing, with only a border, a title, a menu and
 * perhaps a minimize box. This happens only on the xcb platform and with a live connection. The
 * atom is interned once per process and reused by later calls.
 */
#include "ui/layout/frame_hints.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef MYRTAVO_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace myrtavo::ui {

#ifdef MYRTAVO_HAVE_XCB
namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kHintsFunctions = 1;
constexpr std::uint32_t kHintsDecorations = 2;
constexpr std::uint32_t kFunctionMove = 4;
constexpr std::uint32_t kFunctionMinimize = 8;
constexpr std::uint32_t kFunctionClose = 32;
constexpr std::uint32_t kDecorBorder = 2;
constexpr std::uint32_t kDecorTitle = 8;
constexpr std::uint32_t kDecorMenu = 16;
constexpr std::uint32_t kDecorMinimize = 32;

xcb_atom_t MotifHintsAtom(xcb_connection_t* connection) {
    // The static lambda runs on the first call only, so the first connection's atom is kept. A
    // failed lookup is kept as XCB_ATOM_NONE, and every later call then returns early.
    static const xcb_atom_t atom = [connection] {
        static constexpr char kName[] = "_MOTIF_WM_HINTS";
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, sizeof kName - 1, kName);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t found = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        // The reply is freed with free; when it is null, free does nothing.
        std::free(reply);
        return found;
    }();
    return atom;
}

}  // namespace
#endif

void SetFixedFrameHints(QWidget* window, MinimizeBox minimize) {
#ifdef MYRTAVO_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return;
    const xcb_atom_t atom = MotifHintsAtom(connection);
    if (atom == XCB_ATOM_NONE) return;
    const bool withMinimize = minimize == MinimizeBox::Yes;
    // Functions and decorations are flagged as set. With a minimize box the functions are 4|32|8 =
    // 44 and the decorations 2|8|16|32 = 58. Input mode and status stay 0.
    const std::uint32_t hints[5] = {
        kHintsFunctions | kHintsDecorations,
        kFunctionMove | kFunctionClose | (withMinimize ? kFunctionMinimize : 0),
        kDecorBorder | kDecorTitle | kDecorMenu | (withMinimize ? kDecorMinimize : 0), 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), atom, atom, 32, 5, hints);
    // Sends the request now rather than waiting for later requests.
    xcb_flush(connection);
#else
    (void)window;
    (void)minimize;
#endif
}

}  // namespace myrtavo::ui
