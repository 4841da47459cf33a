#pragma once

// WAV files built byte by byte for the sound tests.

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

namespace zorvik::testing {

inline std::string littleEndian(std::uint64_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return bytes;
}

inline std::string floatBytes(float value) {
  return littleEndian(std::bit_cast<std::uint32_t>(value), 4);
}

inline std::string doubleBytes(double value) {
  return littleEndian(std::bit_cast<std::uint64_t>(value), 8);
}

// How the samples of a WAV file are stored.
enum class SampleEncoding { Pcm16, Pcm24, Float };

inline int bitsPerSample(SampleEncoding encoding) {
  return encoding == SampleEncoding::Pcm16 ? 16 : encoding == SampleEncoding::Pcm24 ? 24 : 32;
}

// One sample, from -1 to 1, as the encoding stores it.
inline std::string sampleBytes(double value, SampleEncoding encoding) {
  switch (encoding) {
    case SampleEncoding::Pcm16:
      return littleEndian(static_cast<std::uint64_t>(std::lround(value * 32767)), 2);
    case SampleEncoding::Pcm24:
      return littleEndian(static_cast<std::uint64_t>(std::lround(value * 8388607)), 3);
    case SampleEncoding::Float:
      return floatBytes(static_cast<float>(value));
  }
  return {};
}

inline std::string chunk(std::string_view id, const std::string& body) {
  std::string bytes = std::string(id) + littleEndian(body.size(), 4) + body;
  if (body.size() % 2 == 1) bytes.push_back('\0');
  return bytes;
}

// The format tags of the WAV header.
inline constexpr int PcmTag = 1;
inline constexpr int MsAdpcmTag = 2;
inline constexpr int FloatTag = 3;
inline constexpr int AlawTag = 6;
inline constexpr int MulawTag = 7;
inline constexpr int ImaAdpcmTag = 0x11;
inline constexpr int ExtensibleTag = 0xFFFE;

inline std::string formatFields(int tag, int channels, int sampleRate, int bits, int blockAlign) {
  return littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(sampleRate, 4) +
         littleEndian(sampleRate * blockAlign, 4) + littleEndian(blockAlign, 2) +
         littleEndian(bits, 2);
}

inline std::string formatChunk(int tag, int channels, int sampleRate, int bits) {
  return chunk("fmt ", formatFields(tag, channels, sampleRate, bits, channels * bits / 8));
}

// The header current sound editors write: the format tag moves into a GUID.
inline std::string extensibleFormatChunk(int tag, int channels, int sampleRate, int bits) {
  const int speakers = channels == 1 ? 0x4 : 0x3;  // front centre; front left and right
  return chunk("fmt ",
               formatFields(ExtensibleTag, channels, sampleRate, bits, channels * bits / 8) +
                   littleEndian(22, 2) + littleEndian(bits, 2) + littleEndian(speakers, 4) +
                   littleEndian(tag, 2) +
                   std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14));
}

inline std::string riffWave(const std::string& chunks) {
  return "RIFF" + littleEndian(4 + chunks.size(), 4) + "WAVE" + chunks;
}

// One 256-byte IMA ADPCM block, mono: a start value, then nibbles of zero,
// which keep the value where it is. 505 frames.
inline std::string imaAdpcmWave(int startValue) {
  const std::string format =
      formatFields(ImaAdpcmTag, 1, 8000, 4, 256) + littleEndian(2, 2) + littleEndian(505, 2);
  const std::string block = littleEndian(startValue, 2) + std::string(254, '\0');
  return riffWave(chunk("fmt ", format) + chunk("data", block));
}

// One 256-byte Microsoft ADPCM block, mono, with the standard seven
// predictors: the first one repeats the last sample, so zero nibbles hold it.
// 500 frames.
inline std::string msAdpcmWave(int startValue) {
  std::string format = formatFields(MsAdpcmTag, 1, 8000, 4, 256) + littleEndian(32, 2) +
                       littleEndian(500, 2) + littleEndian(7, 2);
  const int predictors[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                {240, 0}, {460, -208}, {392, -232}};
  for (const auto& predictor : predictors) {
    format += littleEndian(predictor[0], 2) + littleEndian(predictor[1], 2);
  }
  const std::string block = std::string(1, '\0') + littleEndian(16, 2) +
                            littleEndian(startValue, 2) + littleEndian(startValue, 2) +
                            std::string(249, '\0');
  return riffWave(chunk("fmt ", format) + chunk("data", block));
}

// A tenth of a second of a quiet square wave, 16-bit mono PCM.
inline std::string shortTone() {
  std::string samples;
  for (int i = 0; i < 2205; ++i) samples += littleEndian(i / 25 % 2 == 0 ? 4000 : 0xF060, 2);
  return riffWave(formatChunk(PcmTag, 1, 22050, 16) + chunk("data", samples));
}

}  // namespace zorvik::testing
