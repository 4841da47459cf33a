/*
 * Compresses a picture with libjpeg into memory, row by row from the top, and returns the finished
 * file as a string.
 */
#include "own_media/baseline_jpeg.h"

#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include "media_folder/media_pack_format.h"

namespace zorvik {

std::string baselineJpeg(const DecodedImage& picture) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // Set before jpeg_create_compress, which may already report errors through it.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the buffer and may move it as it grows, so buffer and size are good only
  // after jpeg_finish_compress; freeing it is left to this function.
  jpeg_mem_dest(&info, &buffer, &size);

  info.image_width = static_cast<JDIMENSION>(picture.width);
  info.image_height = static_cast<JDIMENSION>(picture.height);
  info.input_components = DecodedBytesPerPixel;
  info.in_color_space = JCS_EXT_RGBX;
  // The defaults depend on the input colour space, so that comes first; the quality comes after,
  // or the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, PackJpegQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const auto rowBytes = static_cast<std::size_t>(picture.width) * DecodedBytesPerPixel;
  while (info.next_scanline < info.image_height) {
    // libjpeg takes rows as writable pointers but only reads them.
    JSAMPROW row = const_cast<JSAMPLE*>(&picture.pixels[info.next_scanline * rowBytes]);
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);

  std::string bytes(reinterpret_cast<const char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace zorvik
