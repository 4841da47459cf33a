#pragma once

// Pictures for the Qt window, decoded with our own JPEG decoder at the DCT
// scale that covers the target and then smoothly stretched to exactly the
// target: the game fills every square with its picture, whatever its shape.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <stop_token>
#include <string>

namespace zorvik {

// target is in device pixels; the picture comes back upright, with a device
// pixel ratio of 1 for the caller to set. A null QImage and the reason in
// *error (when error is not null) if the picture cannot be read or decoded;
// what was odd about a picture that shows anyway in *warning (when warning is
// not null), left empty when nothing was. A decode that stop asks to end
// fails within a row of blocks.
QImage loadPicture(const std::string& path, QSize target, std::string* error,
                   std::string* warning = nullptr, std::stop_token stop = {});

// The same for a picture held in memory, such as the background picture
// built into the program as a resource.
QImage decodeJpegBytes(const QByteArray& bytes, QSize target, std::string* error,
                       std::string* warning = nullptr, std::stop_token stop = {});

}  // namespace zorvik
