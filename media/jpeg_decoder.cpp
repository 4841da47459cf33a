#include "media/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <jpeglib.h>
// After jpeglib.h, which it needs: the names of libjpeg's messages.
#include <jerror.h>

#include "media/exif_orientation.h"
#include "media/orientation.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

// libjpeg's error manager with a way back: instead of ending the process,
// error_exit jumps to the return point of the libjpeg step that is running.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf returnPoint;
  char message[JMSG_LENGTH_MAX];
  char warning[JMSG_LENGTH_MAX];  // the first warning that let decoding go on
};

[[noreturn]] void abortDecoding(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  info->err->format_message(info, errors->message);
  std::longjmp(errors->returnPoint, 1);
}

// Warnings about data that is merely extra or odd: bytes before a marker
// that belong to nothing, a JFIF or Adobe header of a kind libjpeg does not
// know. The picture data itself is whole.
bool isHarmless(int messageCode) {
  return messageCode == JWRN_EXTRANEOUS_DATA || messageCode == JWRN_JFIF_MAJOR ||
         messageCode == JWRN_ADOBE_XFORM;
}

// Level -1 is a warning. Any other warning is about damaged or missing
// picture data (a file that ends early among them): such a picture is
// refused like a broken one, never shown half grey. Trace messages (level 0
// and up) are dropped.
void onMessage(j_common_ptr info, int level) {
  if (level >= 0) return;
  if (!isHarmless(info->err->msg_code)) abortDecoding(info);
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  if (errors->warning[0] == '\0') info->err->format_message(info, errors->warning);
}

void dropMessage(j_common_ptr) {}

// libjpeg reports its progress after every row of blocks of every pass, the
// passes over the whole picture that a progressive one needs first among
// them: there a decode that is no longer wanted ends as a failed one.
struct StopCheck {
  jpeg_progress_mgr base;
  const std::stop_token* stop;
};

void endIfStopped(j_common_ptr info) {
  if (!reinterpret_cast<StopCheck*>(info->progress)->stop->stop_requested()) return;
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::snprintf(errors->message, sizeof errors->message, "decoding stopped");
  std::longjmp(errors->returnPoint, 1);
}

// libjpeg's C state and what the steps learn from it; nothing else.
struct Decompressor {
  jpeg_decompress_struct info;
  ErrorManager errors;
  StopCheck stopCheck;
  bool multipleScans;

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
  // libjpeg checks only its buffers of whole pictures against this bound, and
  // having no backing store to spill them to, it refuses a picture whose
  // buffers would pass it. bytesToDecode() counts the same and more, and says why.
  decompressor->info.mem->max_memory_to_use = MaxDecodingBytes;
  jpeg_save_markers(&decompressor->info, JPEG_APP0 + 1, 0xFFFF);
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
  decompressor->multipleScans = jpeg_has_multiple_scans(&decompressor->info);
  return true;
}

bool readPixels(Decompressor* decompressor, JSAMPARRAY rows, const std::stop_token* stop) {
  if (setjmp(decompressor->errors.returnPoint)) return false;
  jpeg_decompress_struct* info = &decompressor->info;
  decompressor->stopCheck.base.progress_monitor = endIfStopped;
  decompressor->stopCheck.stop = stop;
  info->progress = &decompressor->stopCheck.base;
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

std::int64_t roundedUp(std::int64_t value, std::int64_t multiple) {
  return (value + multiple - 1) / multiple * multiple;
}

// What the decode will take: our decoded pixels, and for a picture in
// several scans libjpeg's buffer of every 8x8 block of coefficients of every
// component, each component in whole MCUs. Whatever the DCT scale, that
// buffer holds the picture at full size: scaling happens as the blocks leave it.
std::int64_t bytesToDecode(const Decompressor& decompressor) {
  const jpeg_decompress_struct& info = decompressor.info;
  std::int64_t bytes =
      static_cast<std::int64_t>(info.output_width) * info.output_height * DecodedBytesPerPixel;
  if (!decompressor.multipleScans) return bytes;
  for (int i = 0; i < info.num_components; ++i) {
    const jpeg_component_info& component = info.comp_info[i];
    bytes += roundedUp(component.width_in_blocks, component.h_samp_factor) *
             roundedUp(component.height_in_blocks, component.v_samp_factor) *
             static_cast<std::int64_t>(sizeof(JBLOCK));
  }
  return bytes;
}

std::string megabytes(std::int64_t bytes) {
  return readerText(inCatalogue("Media", "%1 MB"),
                    {std::to_string((bytes + Megabyte - 1) / Megabyte)});
}

// The EXIF block among the APP1 segments (XMP comes in APP1 too); empty when
// there is none.
std::span<const std::uint8_t> exifBlock(const jpeg_decompress_struct& info) {
  constexpr std::uint8_t exifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
  for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next) {
    if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= sizeof exifHeader &&
        std::memcmp(marker->data, exifHeader, sizeof exifHeader) == 0) {
      return {marker->data, marker->data_length};
    }
  }
  return {};
}

std::string warningOf(const Decompressor& decompressor) {
  if (decompressor.errors.warning[0] != '\0') return decompressor.errors.warning;
  const std::size_t after = decompressor.info.src->bytes_in_buffer;
  if (after > 0) {
    return readerText(inCatalogue("Media", "%1 bytes of extra data after the end of the picture"),
                      {std::to_string(after)});
  }
  return {};
}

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
                                       int targetHeight, std::string& error, std::stop_token stop) {
  Decompressor decompressor{};
  if (!readHeader(&decompressor, bytes.data(), bytes.size())) {
    error = decompressor.errors.message;
    return std::nullopt;
  }
  const unsigned width = decompressor.info.image_width;
  const unsigned height = decompressor.info.image_height;
  if (isTooLarge(width, height)) {
    error = readerText(inCatalogue("Media", "picture too large: %1x%2"),
                       {std::to_string(width), std::to_string(height)});
    return std::nullopt;
  }

  // A picture stored on its side covers the target when its stored shape
  // covers the target turned the same way.
  const int orientation = exifOrientation(exifBlock(decompressor.info));
  const bool onItsSide = turnsOnItsSide(orientation);
  const int scale =
      dctScaleFor(static_cast<int>(width), static_cast<int>(height),
                  onItsSide ? targetHeight : targetWidth, onItsSide ? targetWidth : targetHeight);
  const J_COLOR_SPACE stored = decompressor.info.jpeg_color_space;
  const bool cmyk = stored == JCS_CMYK || stored == JCS_YCCK;
  if (!chooseOutput(&decompressor, scale, cmyk ? JCS_CMYK : JCS_EXT_RGBX)) {
    error = decompressor.errors.message;
    return std::nullopt;
  }
  const std::int64_t needed = bytesToDecode(decompressor);
  if (needed > MaxDecodingBytes) {
    error = readerText(
        inCatalogue("Media", "decoding the picture would take %1, more than the %2 allowed"),
        {megabytes(needed), megabytes(MaxDecodingBytes)});
    return std::nullopt;
  }

  DecodedImage image;
  image.width = static_cast<int>(decompressor.info.output_width);
  image.height = static_cast<int>(decompressor.info.output_height);
  const std::size_t rowBytes = static_cast<std::size_t>(image.width) * DecodedBytesPerPixel;
  image.pixels.resize(rowBytes * static_cast<std::size_t>(image.height));
  std::vector<JSAMPROW> rows(static_cast<std::size_t>(image.height));
  for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = image.pixels.data() + y * rowBytes;

  if (!readPixels(&decompressor, rows.data(), &stop)) {
    error = decompressor.errors.message;
    return std::nullopt;
  }
  image.warning = warningOf(decompressor);
  if (cmyk) invertedCmykToRgbx(image.pixels);
  return turnUpright(std::move(image), orientation);
}

std::optional<DecodedImage> decodeJpegFile(const std::string& path, int targetWidth,
                                           int targetHeight, std::string& error,
                                           std::stop_token stop) {
  // The size comes from the directory entry: a file too large to be a
  // picture is refused before a byte of it is read.
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) {
    error = readerText(inCatalogue("Media", "cannot open: %1"), {failure.message()});
    return std::nullopt;
  }
  if (size > static_cast<std::uintmax_t>(MaxJpegFileBytes)) {
    error =
        readerText(inCatalogue("Media", "the file is %1, larger than the %2 a picture may have"),
                   {megabytes(static_cast<std::int64_t>(size)), megabytes(MaxJpegFileBytes)});
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(size);
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
    error = readerText(inCatalogue("Media", "cannot read the file"));
    return std::nullopt;
  }
  return decodeJpeg(bytes, targetWidth, targetHeight, error, stop);
}

}  // namespace zorvik
