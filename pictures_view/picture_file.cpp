#include "pictures_view/picture_file.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>

#include "text/reader_language.h"

namespace zorvik {
namespace {

bool startsAsJpeg(const QString& file) {
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = in.read(3);
  return start == QByteArrayLiteral("\xFF\xD8\xFF");
}

DecodedImage decodedFrom(const QImage& picture) {
  const QImage rgbx = picture.convertToFormat(QImage::Format_RGBX8888);
  DecodedImage decoded{rgbx.width(), rgbx.height(), {}, {}};
  const auto rowBytes = static_cast<std::size_t>(rgbx.width()) * DecodedBytesPerPixel;
  decoded.pixels.resize(rowBytes * static_cast<std::size_t>(rgbx.height()));
  for (int y = 0; y < rgbx.height(); ++y) {
    std::memcpy(&decoded.pixels[rowBytes * static_cast<std::size_t>(y)], rgbx.constScanLine(y),
                rowBytes);
  }
  return decoded;
}

}  // namespace

OwnMediaOutcome setPictureFromFile(OwnMedia& media, int pictureNo, const QString& file) {
  if (startsAsJpeg(file)) return media.setPictureFromJpeg(pictureNo, file.toStdString());
  QImageReader reader(file);
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    return {false, readerText(inCatalogue("OwnMedia",
                                          "%1 is not a picture the game can read "
                                          "(JPEG, PNG and more): %2"),
                              {file.toStdString(), reader.errorString().toStdString()})};
  }
  return media.setPicture(pictureNo, decodedFrom(picture));
}

QStringList readablePicturePatterns() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  }
  return patterns;
}

}  // namespace zorvik
