// The dark visual style "Carbon" and the fonts the fixed window layouts are drawn for.
#pragma once

#include <QString>

namespace myrtavo {

// Where the program carries its style sheet.
inline const QString kCarbonStyleSheet = QStringLiteral(":/styles/carbon.qss");

// Applies "Carbon": the Fusion style, a dark palette and the style sheet read from
// `styleSheetPath`. When the style sheet cannot be read, shows the error window
// "Style 'Carbon' not found" (titled "Error", error icon, one "Close" button), leaves the
// system's look in place and returns false.
bool ApplyCarbonStyle(const QString& styleSheetPath = kCarbonStyleSheet);

// The font Arabic text is drawn with on Linux (Debian's fonts-noto-ui-core).
inline const QString kArabicFontFamily = QStringLiteral("Noto Sans Arabic UI");

// Makes the family Tahoma available: when the system has none, loads the metric-compatible
// Tahoma that Debian's fonts-wine installs, and makes Tahoma of 11 pixels the font of every
// window. Outside Windows, Arabic letters in any Tahoma font are drawn with kArabicFontFamily
// (the Tahoma of fonts-wine is loaded without its own, which lack their hamza and madda), while
// every other character keeps Tahoma's shape and width. Returns whether Tahoma was found.
bool EnsureTahoma();

// Registers the program's own resources (style sheet, icons); safe to call more than once.
void InitResources();

}  // namespace myrtavo
