#include "pictures/picture_loader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "media/jpeg_decoder.h"

namespace zorvik {
namespace {

QImage fail(const std::string& reason, std::string* error) {
  if (error != nullptr) *error = reason;
  return {};
}

// Hands the decoded pixels over to QImage as they are: a fresh copy of a
// whole picture costs more than its decode on a machine slow to fault in
// new pages, and that is the common case when the picture already has the
// target size.
QImage adopt(DecodedImage& decoded) {
  auto* pixels = new std::vector<std::uint8_t>(std::move(decoded.pixels));
  return QImage(
      pixels->data(), decoded.width, decoded.height, decoded.width * DecodedBytesPerPixel,
      QImage::Format_RGBX8888,
      [](void* owned) { delete static_cast<std::vector<std::uint8_t>*>(owned); }, pixels);
}

QImage stretchToTarget(std::optional<DecodedImage>& decoded, QSize target,
                       const std::string& reason, std::string* error, std::string* warning) {
  if (!decoded) return fail(reason, error);
  if (warning != nullptr) *warning = decoded->warning;
  QImage picture = adopt(*decoded);
  if (picture.size() == target) return picture;
  return picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage loadPicture(const std::string& path, QSize target, std::string* error, std::string* warning,
                   std::stop_token stop) {
  if (target.isEmpty()) return fail("empty target size", error);
  std::string reason;
  auto decoded = decodeJpegFile(path, target.width(), target.height(), reason, std::move(stop));
  return stretchToTarget(decoded, target, reason, error, warning);
}

QImage decodeJpegBytes(const QByteArray& bytes, QSize target, std::string* error,
                       std::string* warning, std::stop_token stop) {
  if (target.isEmpty()) return fail("empty target size", error);
  std::string reason;
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size()));
  auto decoded = decodeJpeg(data, target.width(), target.height(), reason, std::move(stop));
  return stretchToTarget(decoded, target, reason, error, warning);
}

}  // namespace zorvik
