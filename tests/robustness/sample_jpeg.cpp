#include "sample_jpeg.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace zorvik::samples {
namespace {

struct KindLayout {
  int components;
  J_COLOR_SPACE colorSpace;
};

KindLayout layoutOf(JpegKind kind) {
  switch (kind) {
    case JpegKind::Grayscale:
      return {1, JCS_GRAYSCALE};
    case JpegKind::Cmyk:
      return {4, JCS_CMYK};
    case JpegKind::Baseline:
    case JpegKind::Progressive:
      break;
  }
  return {3, JCS_RGB};
}

// A grain that is the same on every run, like the noise of a camera's sensor:
// without it a gradient packs so tightly that decoding costs next to nothing.
class Grain {
 public:
  int next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>(state_ >> 27) - 16;  // -16 .. 15
  }

 private:
  unsigned state_ = 12345u;
};

int clampToSample(int value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

// Gradients across the picture, brightened on every eighth row and column.
void fillRow(std::vector<JSAMPLE>& row, int y, const SampleJpeg& sample, int components, Grain& grain) {
  for (int x = 0; x < sample.width; ++x) {
    const int grid = (x % 8 == 0 || y % 8 == 0) ? 40 : 0;
    const int channels[4] = {x * 255 / sample.width, y * 255 / sample.height,
                             (x + y) * 127 / (sample.width + sample.height) + grid, 255 - grid};
    for (int c = 0; c < components; ++c) {
      row[static_cast<std::size_t>(x * components + c)] =
          static_cast<JSAMPLE>(clampToSample(channels[c] + grain.next()));
    }
  }
}

}  // namespace

std::vector<std::uint8_t> encodeSampleJpeg(const SampleJpeg& sample) {
  const KindLayout layout = layoutOf(sample.kind);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(sample.width);
  info.image_height = static_cast<JDIMENSION>(sample.height);
  info.input_components = layout.components;
  info.in_color_space = layout.colorSpace;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, sample.quality, TRUE);
  if (sample.kind == JpegKind::Progressive) jpeg_simple_progression(&info);
  // libjpeg only writes the Adobe marker that says "inverted CMYK" when asked
  // to store CMYK as such; that is how such files come out of image editors.
  if (sample.kind == JpegKind::Cmyk) jpeg_set_colorspace(&info, JCS_CMYK);

  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(sample.width * layout.components));
  Grain grain;
  while (info.next_scanline < info.image_height) {
    fillRow(row, static_cast<int>(info.next_scanline), sample, layout.components, grain);
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  std::vector<std::uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  return bytes;
}

}  // namespace zorvik::samples
