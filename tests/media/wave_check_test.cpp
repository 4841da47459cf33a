/*
 * Checks isPlayableWave against a table of inputs built in memory, whole and damaged, each with
 * the verdict it must get. The bytes are read through a string stream, so no case needs a file on
 * disk.
 */
#include "media/wave_check.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "tests/support/wave_writer.h"

namespace zorvik {
namespace {

using testing::chunk;
using testing::formatChunk;
using testing::littleEndian;
using testing::riffWave;

std::string randomBytes(std::size_t count) {
  // The fixed seed gives the same bytes on every run and platform, so a failure can be repeated.
  // Each draw has 32 bits, of which the cast below keeps the lowest eight.
  std::mt19937 generator(11);
  std::string bytes;
  while (bytes.size() < count) bytes.push_back(static_cast<char>(generator()));
  return bytes;
}

// The 400 bytes of frames make 200 whole frames in 16-bit mono and 100 in stereo; 401 bytes leave
// one over, which is half a frame. As 32-bit float they also make 100 whole frames, so that case
// turns on the format and not on the length.
TEST(WaveCheck, PassesCompletePcmFilesOnly) {
  const std::string mono16 = formatChunk(1, 1, 44100, 16);
  const std::string frames(400, '\x10');
  const std::string tone = testing::shortTone();
  const struct {
    const char* name;
    std::string bytes;
    bool playable;
  } cases[] = {
      {"16-bit mono", tone, true},
      {"16-bit stereo", riffWave(formatChunk(1, 2, 44100, 16) + chunk("data", frames)), true},
      {"8-bit mono", riffWave(formatChunk(1, 1, 22050, 8) + chunk("data", frames)), true},
      {"no samples", riffWave(mono16 + chunk("data", "")), true},
      {"a list chunk on the way",
       riffWave(mono16 + chunk("LIST", "INFOtitle") + chunk("data", frames)), true},
      {"a chunk after the samples", riffWave(mono16 + chunk("data", frames) + chunk("LIST", "x")),
       true},
      {"empty", "", false},
      {"not a wave", "noise", false},
      {"random bytes", randomBytes(4096), false},
      {"random bytes after RIFF", "RIFF" + randomBytes(4096), false},
      {"riff header only", riffWave(""), false},
      {"format but no samples", riffWave(mono16), false},
      {"samples before the format", riffWave(chunk("data", frames) + mono16), false},
      {"header claims two gigabytes",
       riffWave(mono16 + "data" + littleEndian(0x7FFFFFF0, 4) + frames), false},
      {"cut one byte short", tone.substr(0, tone.size() - 1), false},
      {"half a frame", riffWave(mono16 + chunk("data", std::string(401, '\x10'))), false},
      {"float samples", riffWave(formatChunk(3, 1, 44100, 32) + chunk("data", frames)), false},
      {"24-bit samples", riffWave(formatChunk(1, 1, 44100, 24) + chunk("data", frames)), false},
      {"three channels", riffWave(formatChunk(1, 3, 44100, 16) + chunk("data", frames)), false},
      {"short format chunk",
       riffWave(chunk("fmt ", mono16.substr(8, 14)) + chunk("data", frames)), false},
  };
  // A failed row does not stop the rows after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.bytes);
    EXPECT_EQ(isPlayableWave(in), c.playable);
  }
}

}  // namespace
}  // namespace zorvik
