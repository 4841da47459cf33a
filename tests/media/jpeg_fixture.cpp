/*
 * Compresses a two-sample picture to JPEG bytes in memory with libjpeg, and can then overwrite the
 * dimensions those bytes declare. The kind of picture decides both the bytes per pixel and the
 * colour space announced to libjpeg; the two must agree, because the rows are packed by the one
 * and read by the other.
 */
#include "jpeg_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace zorvik::test {
namespace {

int componentsOf(JpegKind kind) {
  switch (kind) {
    case JpegKind::Grayscale:
      return 1;
    case JpegKind::Cmyk:
    case JpegKind::Ycck:
      return 4;
    default:
      return 3;
  }
}

J_COLOR_SPACE inputSpaceOf(JpegKind kind) {
  switch (kind) {
    case JpegKind::Grayscale:
      return JCS_GRAYSCALE;
    case JpegKind::Cmyk:
    case JpegKind::Ycck:
      return JCS_CMYK;
    default:
      return JCS_RGB;
  }
}

// Packs the pixels without padding; components may be at most 4, the length of parts.
std::vector<std::uint8_t> rowOf(const Sample& sample, int width, int components) {
  const std::uint8_t parts[] = {sample.c0, sample.c1, sample.c2, sample.c3};
  std::vector<std::uint8_t> row;
  for (int x = 0; x < width; ++x) row.insert(row.end(), parts, parts + components);
  return row;
}

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const JpegFixture& fixture) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);

  const int components = componentsOf(fixture.kind);
  info.image_width = static_cast<JDIMENSION>(fixture.width);
  info.image_height = static_cast<JDIMENSION>(fixture.height);
  info.input_components = components;
  info.in_color_space = inputSpaceOf(fixture.kind);
  // The defaults are derived from in_color_space, so that must be set first; quality, progression
  // and stored colour space come after, or the defaults would overwrite them.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 95, TRUE);
  if (fixture.kind == JpegKind::Progressive) jpeg_simple_progression(&info);
  // The input stays CMYK; libjpeg converts it to YCCK while compressing.
  if (fixture.kind == JpegKind::Ycck) jpeg_set_colorspace(&info, JCS_YCCK);

  std::vector<std::uint8_t> top = rowOf(fixture.top, fixture.width, components);
  std::vector<std::uint8_t> bottom = rowOf(fixture.bottom, fixture.width, components);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // With an odd height the middle row goes to the bottom: height 5 gives rows 0 and 1 to top, 2
    // to 4 to bottom.
    JSAMPROW row = info.next_scanline < info.image_height / 2 ? top.data() : bottom.data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  // The memory destination allocated this buffer with malloc and destroying the compressor does
  // not release it, so it is copied and then freed here.
  std::vector<std::uint8_t> jpeg(buffer, buffer + size);
  std::free(buffer);
  return jpeg;
}

void patchFrameSize(std::vector<std::uint8_t>& jpeg, int width, int height) {
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    const bool frameHeader = jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2);
    if (!frameHeader) continue;
    // Marker, segment length and precision take the first five bytes; height precedes width, high
    // byte first, so 300 becomes 0x01 0x2C.
    jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
    jpeg[i + 6] = static_cast<std::uint8_t>(height & 0xFF);
    jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
    jpeg[i + 8] = static_cast<std::uint8_t>(width & 0xFF);
    return;
  }
  throw std::runtime_error("no frame header in the test picture");
}

}  // namespace zorvik::test
