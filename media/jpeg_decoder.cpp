#include "media/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <jpeglib.h>

namespace zorvik {
namespace {

// libjpeg's error manager with a way back: instead of ending the process,
// error_exit jumps to the return point of the libjpeg step that is running.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf returnPoint;
  char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void abortDecoding(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->returnPoint, 1);
}

// Level -1 is a warning about corrupt data: such a picture is refused like a
// broken one, never shown half grey. Trace messages (level 0 and up) are dropped.
void onMessage(j_common_ptr info, int level) {
  if (level < 0) abortDecoding(info);
}

void dropMessage(j_common_ptr) {}

// libjpeg's C state and nothing else; the steps below run on it.
struct Decompressor {
  jpeg_decompress_struct info;
  ErrorManager errors;

  ~Decompressor() { jpeg_destroy_decompress(&info); }
};

// The three libjpeg steps. Each sets its own return point and holds no C++
// object, so a longjmp out of libjpeg never skips a destructor; all C++ objects
// live in decodeJpeg(), between the steps.

bool readHeader(Decompressor* decompressor, const std::uint8_t* data, std::size_t size) {
  decompressor->info.err = jpeg_std_error(&decompressor->errors.base);
  decompressor->errors.base.error_exit = abortDecoding;
  decompressor->errors.base.emit_message = onMessage;
  decompressor->errors.base.output_message = dropMessage;
  if (setjmp(decompressor->errors.returnPoint)) return false;
  jpeg_create_decompress(&decompressor->info);
  jpeg_mem_src(&decompressor->info, data, size);
  jpeg_read_header(&decompressor->info, TRUE);
  return true;
}

bool chooseOutput(Decompressor* decompressor, int scale, J_COLOR_SPACE colorSpace) {
  if (setjmp(decompressor->errors.returnPoint)) return false;
  decompressor->info.scale_num = static_cast<unsigned>(scale);
  decompressor->info.scale_denom = 8;
  decompressor->info.out_color_space = colorSpace;
  jpeg_calc_output_dimensions(&decompressor->info);
  return true;
}

bool readPixels(Decompressor* decompressor, JSAMPARRAY rows) {
  if (setjmp(decompressor->errors.returnPoint)) return false;
  jpeg_decompress_struct* info = &decompressor->info;
  jpeg_start_decompress(info);
  while (info->output_scanline < info->output_height) {
    jpeg_read_scanlines(info, rows + info->output_scanline,
                        info->output_height - info->output_scanline);
  }
  jpeg_finish_decompress(info);
  return true;
}

// Adobe writes CMYK inverted (255 is no ink), so a channel times K is the
// light that is left.
void invertedCmykToRgbx(std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i < pixels.size(); i += DecodedBytesPerPixel) {
    const unsigned black = pixels[i + 3];
    for (std::size_t channel = 0; channel < 3; ++channel) {
      pixels[i + channel] = static_cast<std::uint8_t>((pixels[i + channel] * black + 127) / 255);
    }
    pixels[i + 3] = 255;
  }
}

bool isTooLarge(unsigned width, unsigned height) {
  return width > MaxJpegSide || height > MaxJpegSide ||
         static_cast<std::int64_t>(width) * height > MaxJpegPixels;
}

// A side of the image libjpeg produces at the DCT scale M/8: it rounds up.
int scaledSide(int side, int scale) { return (side * scale + 7) / 8; }

}  // namespace

int dctScaleFor(int width, int height, int targetWidth, int targetHeight) {
  for (int scale = 1; scale < 8; ++scale) {
    if (scaledSide(width, scale) >= targetWidth && scaledSide(height, scale) >= targetHeight) {
      return scale;
    }
  }
  return 8;
}

std::optional<DecodedImage> decodeJpeg(std::span<const std::uint8_t> bytes, int targetWidth,
                                       int targetHeight, std::string& error) {
  Decompressor decompressor{};
  if (!readHeader(&decompressor, bytes.data(), bytes.size())) {
    error = decompressor.errors.message;
    return std::nullopt;
  }
  const unsigned width = decompressor.info.image_width;
  const unsigned height = decompressor.info.image_height;
  if (isTooLarge(width, height)) {
    error = "picture too large: " + std::to_string(width) + "x" + std::to_string(height);
    return std::nullopt;
  }

  const J_COLOR_SPACE stored = decompressor.info.jpeg_color_space;
  const bool cmyk = stored == JCS_CMYK || stored == JCS_YCCK;
  const int scale = dctScaleFor(static_cast<int>(width), static_cast<int>(height), targetWidth,
                                targetHeight);
  if (!chooseOutput(&decompressor, scale, cmyk ? JCS_CMYK : JCS_EXT_RGBX)) {
    error = decompressor.errors.message;
    return std::nullopt;
  }

  DecodedImage image;
  image.width = static_cast<int>(decompressor.info.output_width);
  image.height = static_cast<int>(decompressor.info.output_height);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * DecodedBytesPerPixel;
  image.pixels.resize(rowBytes * static_cast<std::size_t>(image.height));
  std::vector<JSAMPROW> rows(static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = image.pixels.data() + y * rowBytes;

  if (!readPixels(&decompressor, rows.data())) {
    error = decompressor.errors.message;
    return std::nullopt;
  }
  if (cmyk) invertedCmykToRgbx(image.pixels);
  return image;
}

std::optional<DecodedImage> decodeJpegFile(const std::string& path, int targetWidth,
                                           int targetHeight, std::string& error) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) {
    error = "cannot open: " + failure.message();
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    error = "cannot read the file";
    return std::nullopt;
  }
  return decodeJpeg(bytes, targetWidth, targetHeight, error);
}

}  // namespace zorvik
