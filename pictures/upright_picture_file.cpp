/*
 * Looks at a file's first bytes, not its name, to pick between the game's JPEG decoder and Qt, and
 * returns the same DecodedImage from either path.
 */
#include "pictures/upright_picture_file.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cstring>

namespace zorvik {
namespace {

bool startsAsJpeg(const QString& file) {
  QFile in(file);
  // A file that cannot be opened goes on to Qt, whose reader then supplies the error text.
  if (!in.open(QIODevice::ReadOnly)) return false;
  const QByteArray start = in.read(3);
  return start == QByteArrayLiteral("\xFF\xD8\xFF");
}

DecodedImage decodedFrom(const QImage& picture) {
  const QImage rgbx = picture.convertToFormat(QImage::Format_RGBX8888);
  DecodedImage decoded{rgbx.width(), rgbx.height(), {}, {}};
  const auto rowBytes = static_cast<std::size_t>(rgbx.width()) * DecodedBytesPerPixel;
  decoded.pixels.resize(rowBytes * static_cast<std::size_t>(rgbx.height()));
  // Copying row by row packs the pixels with no gaps, whatever stride QImage uses: row y starts at
  // rowBytes * y.
  for (int y = 0; y < rgbx.height(); ++y) {
    std::memcpy(&decoded.pixels[rowBytes * static_cast<std::size_t>(y)], rgbx.constScanLine(y),
                rowBytes);
  }
  return decoded;
}

}  // namespace

std::optional<DecodedImage> readUprightPicture(const QString& file, int side, std::string& error) {
  if (startsAsJpeg(file)) return decodeJpegFile(file.toStdString(), side, side, error);
  QImageReader reader(file);
  // Off by default in Qt, so it must be set before read().
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  if (picture.isNull()) {
    error = reader.errorString().toStdString();
    return std::nullopt;
  }
  return decodedFrom(picture);
}

QStringList readablePicturePatterns() {
  QStringList patterns;
  for (const QByteArray& format : QImageReader::supportedImageFormats()) {
    patterns << QStringLiteral("*.") + QString::fromLatin1(format);
  }
  return patterns;
}

}  // namespace zorvik
