/*
 * Makes JPEG pictures in memory with libjpeg and lets tests alter their bytes afterwards. Each
 * public encoder hands encode() a function that fills one row, and encode() alone runs libjpeg
 * from set-up to clean-up. The other public functions edit or supply bytes without encoding again:
 * exifBlock() gives only the content of a segment, withSegment() wraps content in a marker and a
 * length, and withBytesBefore() and patchFrameSize() search for their marker and throw when it is
 * absent.
 */
#include "tests/support/jpeg_writer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <jpeglib.h>

namespace zorvik::testing {
namespace {

constexpr int FixtureQuality = 95;

struct KindLayout {
  int components;
  J_COLOR_SPACE inputSpace;
};

// Describes the samples the row fillers supply, not those stored: YCCK also takes CMYK rows, which
// libjpeg converts.
KindLayout layoutOf(JpegKind kind) {
  switch (kind) {
    case JpegKind::Grayscale:
      return {1, JCS_GRAYSCALE};
    case JpegKind::Cmyk:
    case JpegKind::Ycck:
      return {4, JCS_CMYK};
    case JpegKind::Baseline:
    case JpegKind::Progressive:
      break;
  }
  return {3, JCS_RGB};
}

using RowFiller = std::function<void(std::vector<JSAMPLE>& row, int y)>;

std::vector<std::uint8_t> encode(int width, int height, JpegKind kind, int quality,
                                 const RowFiller& fillRow) {
  const KindLayout layout = layoutOf(kind);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The standard handler exits the process on a fatal error, so no failure comes back to the
  // caller.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);

  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = layout.components;
  info.in_color_space = layout.inputSpace;
  // The defaults depend on the input colour space set above, and they would overwrite the quality,
  // progression and stored colour space chosen below.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  if (kind == JpegKind::Progressive) jpeg_simple_progression(&info);
  // libjpeg only writes the Adobe marker that says "inverted CMYK" when asked
  // to store CMYK as such; that is how such files come out of image editors.
  if (kind == JpegKind::Cmyk) jpeg_set_colorspace(&info, JCS_CMYK);
  if (kind == JpegKind::Ycck) jpeg_set_colorspace(&info, JCS_YCCK);

  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width * layout.components));
  // jpeg_write_scanlines() advances next_scanline. The row is reused, so a filler must set every
  // sample or the previous row shows through.
  while (info.next_scanline < info.image_height) {
    fillRow(row, static_cast<int>(info.next_scanline));
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  // libjpeg allocated this buffer with malloc, hence free() once the bytes are copied.
  std::free(buffer);
  return bytes;
}

// A grain that is the same on every run, like the noise of a camera's sensor:
// without it a gradient packs so tightly that decoding costs next to nothing.
class Grain {
 public:
  int next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top five bits give 0 to 31, shifted down by 16. The first call leaves 87628868 in the
    // state, whose top bits are 0, so it returns -16.
    return static_cast<int>(state_ >> 27) - 16;  // -16 .. 15
  }

 private:
  unsigned state_ = 12345u;
};

// Without the clamp the cast would wrap: -16 would turn into 240, a bright speck in a dark area.
JSAMPLE clampToSample(int value) {
  return static_cast<JSAMPLE>(value < 0 ? 0 : value > 255 ? 255 : value);
}

void appendNumber(std::vector<std::uint8_t>& out, unsigned value, int bytes, ByteOrder order) {
  for (int i = 0; i < bytes; ++i) {
    // For 0x0112 in two bytes, Intel order shifts by 0 then 8 and gives 12 01; the other order
    // gives 01 12.
    const int shift = order == ByteOrder::Intel ? 8 * i : 8 * (bytes - 1 - i);
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
  }
}

std::size_t firstMarker(const std::vector<std::uint8_t>& jpeg, std::uint8_t marker) {
  for (std::size_t i = 0; i + 1 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == marker) return i;
  }
  throw std::runtime_error("no such marker in the test picture");
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const JpegFixture& fixture) {
  const int components = layoutOf(fixture.kind).components;
  return encode(fixture.width, fixture.height, fixture.kind, FixtureQuality,
                [&](std::vector<JSAMPLE>& row, int y) {
                  // With an odd height the middle row belongs to the bottom: of 5 rows, 0 and 1
                  // are top.
                  const Sample& half = y < fixture.height / 2 ? fixture.top : fixture.bottom;
                  const std::uint8_t parts[] = {half.c0, half.c1, half.c2, half.c3};
                  for (std::size_t i = 0; i < row.size(); ++i) {
                    row[i] = parts[i % static_cast<std::size_t>(components)];
                  }
                });
}

std::vector<std::uint8_t> encodeQuartersJpeg(const QuartersJpeg& picture) {
  const std::size_t components = static_cast<std::size_t>(layoutOf(picture.kind).components);
  return encode(picture.width, picture.height, picture.kind, FixtureQuality,
                [&](std::vector<JSAMPLE>& row, int y) {
                  const int bottom = y < picture.height / 2 ? 0 : 2;
                  for (std::size_t i = 0; i < row.size(); ++i) {
                    const int right = static_cast<int>(i / components) < picture.width / 2 ? 0 : 1;
                    // Quarters run top left, top right, bottom left, bottom right. In an RGB
                    // picture 8 wide, sample 13 is column 4, so a lower row takes quarter 3 and
                    // its c1.
                    const Sample& quarter = picture.quarters[bottom + right];
                    const std::uint8_t parts[] = {quarter.c0, quarter.c1, quarter.c2, quarter.c3};
                    row[i] = parts[i % components];
                  }
                });
}

// Gradients across the picture, brightened on every eighth row and column.
std::vector<std::uint8_t> encodeSampleJpeg(const SampleJpeg& sample) {
  const int components = layoutOf(sample.kind).components;
  // One grain runs on through all rows, one draw per sample, so changing the order of the loops
  // changes the picture.
  Grain grain;
  return encode(sample.width, sample.height, sample.kind, sample.quality,
                [&](std::vector<JSAMPLE>& row, int y) {
                  for (int x = 0; x < sample.width; ++x) {
                    const int grid = (x % 8 == 0 || y % 8 == 0) ? 40 : 0;
                    const int channels[4] = {x * 255 / sample.width, y * 255 / sample.height,
                                             (x + y) * 127 / (sample.width + sample.height) + grid,
                                             255 - grid};
                    for (int c = 0; c < components; ++c) {
                      row[static_cast<std::size_t>(x * components + c)] =
                          clampToSample(channels[c] + grain.next());
                    }
                  }
                });
}

std::vector<std::uint8_t> exifBlock(int orientation, ByteOrder order) {
  // Offsets count from the byte order mark, not from "Exif": mark 2, number 42 2, this offset 4,
  // together 8.
  constexpr unsigned FirstIfdOffset = 8;  // right after the TIFF header
  constexpr unsigned OrientationTag = 0x0112;
  constexpr unsigned ShortType = 3;
  const std::uint8_t mark = order == ByteOrder::Intel ? 'I' : 'M';
  std::vector<std::uint8_t> block = {'E', 'x', 'i', 'f', 0, 0, mark, mark};
  appendNumber(block, 42, 2, order);
  appendNumber(block, FirstIfdOffset, 4, order);
  appendNumber(block, 1, 2, order);  // one entry
  appendNumber(block, OrientationTag, 2, order);
  appendNumber(block, ShortType, 2, order);
  appendNumber(block, 1, 4, order);  // one value, held in the entry itself
  appendNumber(block, static_cast<unsigned>(orientation), 2, order);
  // The value field is four bytes wide and a short fills only the first two, so this pads it.
  appendNumber(block, 0, 2, order);
  appendNumber(block, 0, 4, order);  // no further IFD
  return block;
}

std::vector<std::uint8_t> withSegment(std::vector<std::uint8_t> jpeg, std::uint8_t marker,
                                      const std::vector<std::uint8_t>& content) {
  // The length counts its own two bytes but not the marker: the 32 bytes of exifBlock() give 34,
  // written 00 22. Content above 65533 bytes would not fit the field.
  const std::size_t length = content.size() + 2;
  std::vector<std::uint8_t> segment = {0xFF, marker, static_cast<std::uint8_t>(length >> 8),
                                       static_cast<std::uint8_t>(length & 0xFF)};
  segment.insert(segment.end(), content.begin(), content.end());
  // Goes right after the two-byte start marker, so with repeated calls the segment added last
  // comes first.
  jpeg.insert(jpeg.begin() + 2, segment.begin(), segment.end());
  return jpeg;
}

std::vector<std::uint8_t> withBytesBefore(std::vector<std::uint8_t> jpeg, std::uint8_t marker,
                                          const std::vector<std::uint8_t>& bytes) {
  // Points at the 0xFF of the marker; the bytes go in raw, with no header of their own.
  const auto at = jpeg.begin() + static_cast<std::ptrdiff_t>(firstMarker(jpeg, marker));
  jpeg.insert(at, bytes.begin(), bytes.end());
  return jpeg;
}

// Rewrites only the size the header claims; the compressed data stays as it was. Height comes
// before width, after the marker, length and precision bytes, and 40000 is stored as 9C 40.
void patchFrameSize(std::vector<std::uint8_t>& jpeg, int width, int height) {
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    const bool frameHeader = jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2);
    if (!frameHeader) continue;
    jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
    jpeg[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
    jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
    return;
  }
  throw std::runtime_error("no frame header in the test picture");
}

}  // namespace zorvik::testing
