#pragma once

// The name of a fact's state in the window's language, for the legend, the
// tooltips and the screen reader.

#include <QString>

#include "learning/fact_review.h"
#include "text/text_table.h"

namespace zorvik {

QString factStateName(FactState state, Language language);

}  // namespace zorvik
