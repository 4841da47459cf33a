/*
 * Tries the child's own JPEG, then the pack's picture, and returns the first result; why one
 * failed stays in the local error, so the caller learns only of a null image.
 */
#include "player_picker/player_picture_image.h"

#include <QByteArray>
#include <string>

#include "pictures/picture_loader.h"

namespace zorvik {

QImage playerPictureImage(const PlayerPicture& picture, const MediaLibrary& media, QSize target) {
  std::string error;
  if (!picture.ownJpeg.empty()) {
    const QImage own = decodeJpegBytes(
        QByteArray(picture.ownJpeg.data(), static_cast<qsizetype>(picture.ownJpeg.size())), target,
        &error);
    if (!own.isNull()) return own;
  }
  const std::optional<std::string> file = media.findPicture(picture.packPicture);
  return file ? loadPicture(*file, target, &error) : QImage();
}

}  // namespace zorvik
