/*
 * Decides from the headers alone whether a WAV stream is complete and of a plain enough format.
 * isPlayableWave measures the stream, checks the RIFF header and walks the chunks, keeping the
 * latest format until the first data chunk settles the answer. The format must therefore come
 * before the data. A failed read leads to false, and the stream's position is not restored.
 */
#include "media/wave_check.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvik {
namespace {

constexpr std::streamoff RiffHeaderSize = 12;
constexpr std::streamoff ChunkHeaderSize = 8;
constexpr std::uint32_t PcmFormatTag = 1;
constexpr std::uint32_t PcmFormatSize = 16;

struct WaveFormat {
  std::uint32_t tag = 0;
  std::uint32_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint32_t blockAlign = 0;
  std::uint32_t bitsPerSample = 0;
};

template <std::size_t N>
bool readAt(std::istream& in, std::streamoff at, std::array<unsigned char, N>& bytes) {
  in.seekg(at);
  return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), N));
}

std::uint32_t littleEndian(const unsigned char* bytes, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[i];
  return value;
}

std::string_view idOf(const unsigned char* bytes) {
  return {reinterpret_cast<const char*>(bytes), 4};
}

// A 16-bit stereo frame must take 2 * 16 / 8 = 4 bytes. The limits on channels and bits also mean
// that a format accepted here has a block size of at least 1, which isPlayableWave relies on when
// it divides by it.
bool isPlayable(const WaveFormat& format) {
  return format.tag == PcmFormatTag && (format.channels == 1 || format.channels == 2) &&
         format.sampleRate > 0 && (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
         format.blockAlign == format.channels * format.bitsPerSample / 8;
}

std::optional<WaveFormat> readFormat(std::istream& in, std::streamoff at) {
  std::array<unsigned char, PcmFormatSize> bytes{};
  if (!readAt(in, at, bytes)) return std::nullopt;
  return WaveFormat{littleEndian(&bytes[0], 2), littleEndian(&bytes[2], 2),
                    littleEndian(&bytes[4], 4), littleEndian(&bytes[12], 2),
                    littleEndian(&bytes[14], 2)};
}

}  // namespace

bool isPlayableWave(std::istream& in) {
  in.seekg(0, std::ios::end);
  const std::streamoff fileSize = in.tellg();
  std::array<unsigned char, RiffHeaderSize> riff{};
  if (fileSize < RiffHeaderSize || !readAt(in, 0, riff)) return false;
  if (idOf(&riff[0]) != "RIFF" || idOf(&riff[8]) != "WAVE") return false;

  std::optional<WaveFormat> format;
  for (std::streamoff at = RiffHeaderSize; at + ChunkHeaderSize <= fileSize;) {
    std::array<unsigned char, ChunkHeaderSize> header{};
    if (!readAt(in, at, header)) return false;
    const std::streamoff body = at + ChunkHeaderSize;
    const std::uint32_t size = littleEndian(&header[4], 4);
    // Holds for chunks of every kind: a body at 44 with a size of 100 needs a file of at least 144
    // bytes.
    if (body + size > fileSize) return false;
    if (idOf(&header[0]) == "fmt ") {
      if (size < PcmFormatSize) return false;
      format = readFormat(in, body);
    } else if (idOf(&header[0]) == "data") {
      // The order matters: the remainder is taken only once the format is known and its block size
      // cannot be zero. With 4-byte frames, 10 bytes of data are refused.
      return format && isPlayable(*format) && size % format->blockAlign == 0;
    }
    at = body + size + (size & 1);  // chunks start on even offsets
  }
  return false;
}

}  // namespace zorvik
