/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples as 16-bit integers.
 * Numbers go out byte by byte, lowest first, so the result does not depend on the machine's byte
 * order.
 */
#include "media/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zorvik {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string monoWavFile(const std::vector<float>& samples, int sampleRate) {
  constexpr int BytesPerSample = 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BytesPerSample);

  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // Counts what follows this field, 36 more header bytes and the data: 100 samples give 236.
  putLittleEndian(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  putLittleEndian(out, 16, 4);  // size of the format chunk
  putLittleEndian(out, 1, 2);   // PCM
  putLittleEndian(out, 1, 2);   // mono
  putLittleEndian(out, static_cast<std::uint32_t>(sampleRate), 4);
  putLittleEndian(out, static_cast<std::uint32_t>(sampleRate * BytesPerSample), 4);
  putLittleEndian(out, BytesPerSample, 2);
  putLittleEndian(out, 8 * BytesPerSample, 2);
  out += "data";
  putLittleEndian(out, dataBytes, 4);
  for (float s : samples) {
    // Scaling by 32767 keeps both ends in range: 1.0 becomes 32767 and -1.0 becomes -32767.
    const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    putLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
  }
  return out;
}

}  // namespace zorvik
