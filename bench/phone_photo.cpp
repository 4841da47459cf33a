/*
 * Encodes the sample picture first, then adds the EXIF block to the finished JPEG as a segment.
 */
#include "phone_photo.h"

namespace zorvik::bench {
namespace {

constexpr int PhonePhotoQuality = 90;
constexpr std::uint8_t App1Marker = 0xE1;

}  // namespace

std::vector<std::uint8_t> encodePhonePhoto(testing::JpegKind kind) {
  const testing::SampleJpeg sample{PhonePhotoWidth, PhonePhotoHeight, kind, PhonePhotoQuality};
  // The pixels stay 4000 wide and 3000 high; only the EXIF block asks for the turn, so a reader
  // ignoring it shows the picture sideways.
  return testing::withSegment(testing::encodeSampleJpeg(sample), App1Marker,
                              testing::exifBlock(PhonePhotoOrientation));
}

std::string phonePhotoDescription(testing::JpegKind kind) {
  return std::string("phone ") +
         (kind == testing::JpegKind::Progressive ? "progressive" : "baseline") + " " +
         std::to_string(PhonePhotoWidth) + "x" + std::to_string(PhonePhotoHeight) + " (EXIF " +
         std::to_string(PhonePhotoOrientation) + ")";
}

}  // namespace zorvik::bench
