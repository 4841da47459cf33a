#pragma once

// A child's picture for their tile: the parent's own JPEG when there is one,
// else the pack's picture of its number as the game finds it (the parent's own
// picture of that number over the pack's), decoded at the size it is shown.

#include <QImage>
#include <QSize>

#include "game/ports.h"
#include "record/progress_record.h"

namespace zorvik {

// `target` is in device pixels. An own JPEG that cannot be decoded gives the
// pack's picture; a null QImage when that cannot be read either, and the tile
// shows an empty place for it.
QImage playerPictureImage(const PlayerPicture& picture, const MediaLibrary& media, QSize target);

}  // namespace zorvik
