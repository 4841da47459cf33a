#pragma once

// A parent's picture file of any kind made theirs: JPEG through the game's own
// decoder, which turns it upright by its EXIF orientation, and whatever else
// Qt reads (PNG, BMP, GIF, WebP ...) through Qt, turned upright as well.

#include <QString>
#include <QStringList>

#include "own_media/own_media.h"

namespace zorvik {

OwnMediaOutcome setPictureFromFile(OwnMedia& media, int pictureNo, const QString& file);

// The name patterns of every kind of picture file Qt reads, such as "*.png".
QStringList readablePicturePatterns();

}  // namespace zorvik
