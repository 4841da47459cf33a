#pragma once

// A grown-up's picture file of any kind, read as it is meant to be seen: JPEG
// through the game's own decoder, which turns it upright by its EXIF
// orientation, and whatever else Qt reads (PNG, BMP, GIF, WebP ...) through
// Qt, turned upright as well.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "media/jpeg_decoder.h"

namespace zorvik {

// A JPEG is decoded no smaller than `side` square needs; nothing, and why in
// `error`, for a file that is no picture.
std::optional<DecodedImage> readUprightPicture(const QString& file, int side, std::string& error);

// The name patterns of every kind of picture file Qt reads, such as "*.png".
QStringList readablePicturePatterns();

}  // namespace zorvik
