#pragma once

// Brings the widgets in line with the game's control data. Every widget setter
// does nothing when the value is already on show, so pushing the whole form
// after each handler redraws only what the handler changed.

#include "game/form.h"
#include "widgets/form_widgets.h"

namespace zorvik {

void showControls(const TForm1& form, const FormWidgets& widgets);

}  // namespace zorvik
