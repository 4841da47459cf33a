#pragma once

// The keys that close a grown-ups' window, as the game's own window closes:
// the desktop's Quit (Ctrl+Q), its Close (Ctrl+W) and Escape. They are the
// window's own shortcuts, so a dialog the window has open takes its keys
// first: Escape there closes the dialog, never the window under it.

#include <QWidget>

namespace zorvik {

void closeOnGrownUpKeys(QWidget& window);

}  // namespace zorvik
