#pragma once

// WAV files built byte by byte for the sound tests.

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik::testing {

inline std::string littleEndian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return bytes;
}

inline std::string chunk(std::string_view id, const std::string& body) {
  std::string bytes = std::string(id) + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
  if (body.size() % 2 == 1) bytes.push_back('\0');
  return bytes;
}

inline std::string formatChunk(int tag, int channels, int sampleRate, int bits) {
  const int blockAlign = channels * bits / 8;
  return chunk("fmt ", littleEndian(tag, 2) + littleEndian(channels, 2) +
                           littleEndian(sampleRate, 4) + littleEndian(sampleRate * blockAlign, 4) +
                           littleEndian(blockAlign, 2) + littleEndian(bits, 2));
}

inline std::string riffWave(const std::string& chunks) {
  return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// A tenth of a second of a quiet square wave, 16-bit mono PCM.
inline std::string shortTone() {
  std::string samples;
  for (int i = 0; i < 2205; ++i) samples += littleEndian(i / 25 % 2 == 0 ? 4000 : 0xF060, 2);
  return riffWave(formatChunk(1, 1, 22050, 16) + chunk("data", samples));
}

}  // namespace zorvik::testing
