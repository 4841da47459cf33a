#pragma once

// The board's widgets built once, where the window was designed to have them.

#include <QMainWindow>

#include "widgets/form_widgets.h"

namespace zorvik {

// Lays out every control in the window's client area and menu bar, bottom to
// top, and chains the keyboard order. Each widget is named after its control.
FormWidgets buildFormWidgets(QMainWindow& window);

}  // namespace zorvik
