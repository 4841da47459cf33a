/*
 * Reads the chosen file and hands its pixels to OwnMedia, so a file that fails to decode ends in a
 * message and never reaches media.
 */
#include "pictures_view/picture_file.h"

#include "media_folder/media_pack_format.h"
#include "pictures/upright_picture_file.h"
#include "text/reader_language.h"

namespace zorvik {

OwnMediaOutcome setPictureFromFile(OwnMedia& media, int pictureNo, const QString& file) {
  std::string error;
  const std::optional<DecodedImage> picture = readUprightPicture(file, PackPictureSide, error);
  if (!picture) {
    // %1 becomes the file's path, %2 the reader's reason.
    return {false, readerText(inCatalogue("OwnMedia",
                                          "%1 is not a picture the game can read "
                                          "(JPEG, PNG and more): %2"),
                              {file.toStdString(), error})};
  }
  return media.setPicture(pictureNo, *picture);
}

}  // namespace zorvik
