#pragma once

#include <QIcon>

namespace zorvik {

// The game's dragon icon in every size it was drawn at, so a title bar or task
// bar on a doubled screen picks a sharp one instead of stretching the smallest.
QIcon gameIcon();

}  // namespace zorvik
