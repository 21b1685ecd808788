// An icon whose pictures are made the first time one is asked for, not when the icon is made.
#pragma once

#include <QIcon>
#include <functional>

namespace myrtavo {

// An icon that calls `load` once, on the first use of its size or pictures, and from then on
// behaves as the icon `load` returned. Reading an icon's images (and the image plugins that
// reading loads) is the whole cost of an icon that is never drawn: the window icon under a
// window system without icons, the menu bar's overflow arrow of a menu that always fits.
QIcon DeferredIcon(std::function<QIcon()> load);

}  // namespace myrtavo
