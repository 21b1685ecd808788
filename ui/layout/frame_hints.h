// The frame a fixed window asks of an X11 window manager. Qt describes a fixed window to the
// window manager as resizable in its Motif hints (_MOTIF_WM_HINTS), and window managers that read
// those hints then offer a maximize box and resize handles; the hints written here allow moving
// and closing only (and minimizing, when asked). Elsewhere (Windows, offscreen) nothing is done.
#pragma once

class QWidget;

namespace myrtavo::ui {

enum class MinimizeBox { No, Yes };

// Writes the hints for `window`'s native window; call before it is first shown (from its show
// event) and again whenever its window flags change.
void SetFixedFrameHints(QWidget* window, MinimizeBox minimize);

}  // namespace myrtavo::ui
