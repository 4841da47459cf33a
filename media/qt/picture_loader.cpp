/*
 * Decodes a JPEG from disk or from memory and fits it to an exact target size. Both entry points
 * refuse an empty target, pass the wanted size to the decoder and give its result to
 * stretchToTarget, which turns a missing picture into a null image and the decoder's reason.
 */
#include "media/qt/picture_loader.h"

#include <cstdint>
#include <optional>
#include <span>

#include "media/jpeg_decoder.h"

namespace zorvik {
namespace {

QImage fail(std::string reason, std::string* error) {
  // Callers that do not want the reason pass null; the null image alone tells them of the failure.
  if (error != nullptr) *error = std::move(reason);
  return {};
}

QImage stretchToTarget(const std::optional<DecodedImage>& decoded, QSize target,
                       std::string& reason, std::string* error) {
  if (!decoded) return fail(reason, error);
  // A view on the decoded pixels; scaled() and copy() hand back an image that owns its own.
  const QImage view(decoded->pixels.data(), decoded->width, decoded->height,
                    decoded->width * DecodedBytesPerPixel, QImage::Format_RGBX8888);
  if (view.size() == target) return view.copy();
  // The shape gives way to the size: 100 by 50 decoded pixels for a 200 by 200 target are
  // stretched twofold across and fourfold down.
  return view.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

QImage loadPicture(const std::string& path, QSize target, std::string* error) {
  if (target.isEmpty()) return fail("empty target size", error);
  std::string reason;
  const auto decoded = decodeJpegFile(path, target.width(), target.height(), reason);
  return stretchToTarget(decoded, target, reason, error);
}

QImage decodeJpegBytes(const QByteArray& bytes, QSize target, std::string* error) {
  if (target.isEmpty()) return fail("empty target size", error);
  std::string reason;
  const std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size()));
  const auto decoded = decodeJpeg(data, target.width(), target.height(), reason);
  return stretchToTarget(decoded, target, reason, error);
}

}  // namespace zorvik
