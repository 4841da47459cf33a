#include "media/exif_orientation.h"

#include <libexif/exif-data.h>
#include <libexif/exif-utils.h>

#include <limits>
#include <memory>

namespace zorvik {
namespace {

struct ExifDataRelease {
  void operator()(ExifData* data) const { exif_data_unref(data); }
};

constexpr int Upright = 1;

}  // namespace

int exifOrientation(std::span<const std::uint8_t> app1) {
  if (app1.size() > std::numeric_limits<unsigned>::max()) return Upright;
  const std::unique_ptr<ExifData, ExifDataRelease> exif(exif_data_new());
  if (!exif) return Upright;
  // Left to its defaults, libexif adds the tags the standard asks for to a
  // block that lacks them, with made-up values; we want what the camera wrote.
  exif_data_unset_option(exif.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
  exif_data_load_data(exif.get(), app1.data(), static_cast<unsigned>(app1.size()));

  // The orientation belongs to the picture itself, the first IFD; the second
  // describes the thumbnail.
  const ExifEntry* entry = exif_content_get_entry(exif->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
  if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components != 1 ||
      entry->data == nullptr || entry->size < 2) {
    return Upright;
  }
  const int orientation = exif_get_short(entry->data, exif_data_get_byte_order(exif.get()));
  return orientation >= 1 && orientation <= 8 ? orientation : Upright;
}

}  // namespace zorvik
