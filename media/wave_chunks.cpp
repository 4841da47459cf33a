/*
 * Finds the format, frame count and sample chunks of a RIFF WAVE file and builds a new WAV from
 * them. findWaveChunks hops from one chunk header to the next without reading the bodies and stops
 * as soon as it has format and samples. soundChunksOf then writes fresh headers around stretches
 * of the same file, which must outlive the source it returns.
 */
#include "media/wave_chunks.h"

#include <array>
#include <string_view>

#include "text/reader_language.h"

namespace zorvik {
namespace {

constexpr std::int64_t RiffHeaderSize = 12;
constexpr std::int64_t ChunkHeaderSize = 8;
// Real files have a handful; a file of nothing but tiny chunks is not worth the walk.
constexpr int MostChunks = 1000;

std::uint32_t littleEndian(const std::array<char, ChunkHeaderSize>& bytes, int at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

std::string littleEndianBytes(std::int64_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
  return bytes;
}

void appendChunk(SplicedSource& out, std::string_view id, const ChunkStretch& chunk) {
  out.append(std::string(id) + littleEndianBytes(chunk.size));
  out.appendStretch(chunk.at, chunk.size);
  // The pad byte is made here, not read, so an odd last chunk needs none in the file.
  if (chunk.size % 2 == 1) out.append(std::string(1, '\0'));
}

}  // namespace

std::optional<WaveChunks> findWaveChunks(ByteSource& file, std::string& error) {
  std::array<char, RiffHeaderSize> riff{};
  const std::string_view riffId(riff.data(), 4);
  const std::string_view waveId(riff.data() + 8, 4);
  if (file.readAt(riff.data(), RiffHeaderSize, 0) != RiffHeaderSize || riffId != "RIFF" ||
      waveId != "WAVE") {
    error = readerText(inCatalogue("Media", "not a WAV file"));
    return std::nullopt;
  }
  std::optional<ChunkStretch> format;
  std::optional<ChunkStretch> frameCount;
  std::optional<ChunkStretch> samples;
  // Chunks start on even offsets; the RIFF header's own size is not trusted.
  std::int64_t at = RiffHeaderSize;
  for (int chunkCount = 0; chunkCount < MostChunks && at + ChunkHeaderSize <= file.size();
       ++chunkCount) {
    std::array<char, ChunkHeaderSize> header{};
    if (file.readAt(header.data(), ChunkHeaderSize, at) != ChunkHeaderSize) break;
    const std::string_view id(header.data(), 4);
    const ChunkStretch chunk{at + ChunkHeaderSize, littleEndian(header, 4)};
    const bool forSound = id == "data" || id == "fmt " || id == "fact";
    // A chunk of another kind may overrun the end; the walk then just finishes. In a file of 1000
    // bytes with a body at 44, a size of 956 passes and 957 does not.
    if (forSound && chunk.size > file.size() - chunk.at) {
      error = readerText(inCatalogue("Media", "the file ends before its sound does"));
      return std::nullopt;
    }
    if (id == "data" && !samples) {
      samples = chunk;
    } else if (id == "fmt " && !format) {
      format = chunk;
    } else if (id == "fact" && !frameCount) {
      frameCount = chunk;
    }
    if (format && samples) return WaveChunks{*format, frameCount, *samples};
    at = chunk.at + chunk.size + chunk.size % 2;
  }
  error = format ? readerText(inCatalogue("Media", "no sound in the file"))
                 : readerText(inCatalogue("Media", "no sound format in the file"));
  return std::nullopt;
}

std::unique_ptr<ByteSource> soundChunksOf(ByteSource& file, const WaveChunks& chunks) {
  auto out = std::make_unique<SplicedSource>(file);
  const auto padded = [](const ChunkStretch& chunk) {
    return ChunkHeaderSize + chunk.size + chunk.size % 2;
  };
  // The 4 is for "WAVE"; the size leaves out the 8 bytes before it. A format of 16 bytes and 5
  // bytes of samples give 4 + 24 + 14 = 42, in a file of 50.
  std::int64_t riffSize = 4 + padded(chunks.format) + padded(chunks.samples);
  if (chunks.frameCount) riffSize += padded(*chunks.frameCount);
  out->append("RIFF" + littleEndianBytes(riffSize) + "WAVE");
  // The format goes before the samples whatever their order in the file, as a decoder needs it to
  // read them.
  appendChunk(*out, "fmt ", chunks.format);
  if (chunks.frameCount) appendChunk(*out, "fact", *chunks.frameCount);
  appendChunk(*out, "data", chunks.samples);
  return out;
}

}  // namespace zorvik
