#pragma once

// The chunks of a RIFF WAVE file that hold its sound: the format, the frame
// count of compressed sound ('fact') and the samples. Everything else in the
// file (lists of names and dates, cue points, a broadcaster's notes, pads) is
// left out of what the decoder gets to see: libsndfile can spend minutes on a
// malformed list of names, and none of it is needed to play a sound. This
// only finds where chunks lie; libsndfile judges what is in them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "media/byte_source.h"

namespace zorvik {

struct ChunkStretch {
  std::int64_t at = 0;  // of the chunk's body
  std::int64_t size = 0;
};

struct WaveChunks {
  ChunkStretch format;
  std::optional<ChunkStretch> frameCount;
  ChunkStretch samples;
};

// The chunks, or nothing and the reason in error: not a RIFF WAVE file, no
// format or no samples before the end, or samples said to go on past it.
std::optional<WaveChunks> findWaveChunks(ByteSource& file, std::string& error);

// A WAV file made of those chunks alone, read from file as it is needed.
std::unique_ptr<ByteSource> soundChunksOf(ByteSource& file, const WaveChunks& chunks);

}  // namespace zorvik
