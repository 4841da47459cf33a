#pragma once

// A parent's picture file of any kind made theirs, in the place of one of the
// pack's pictures.

#include <QString>

#include "own_media/own_media.h"

namespace zorvik {

OwnMediaOutcome setPictureFromFile(OwnMedia& media, int pictureNo, const QString& file);

}  // namespace zorvik
