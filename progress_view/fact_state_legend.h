#pragma once

// The key to a grid of facts: each state's colour and mark with its name, the
// same under the parent's grid and the class's.

#include <QWidget>

#include "text/text_table.h"

namespace zorvik {

// The states in a row, or one under another beside a grid.
QWidget* factStateLegend(Language language, QWidget* parent,
                         Qt::Orientation orientation = Qt::Horizontal);

}  // namespace zorvik
