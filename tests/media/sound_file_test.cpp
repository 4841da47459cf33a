/*
 * Builds WAV files in memory, and a few on disk, and checks what SoundFile makes of them. Accepted
 * files go through open and then decode, and their format, length and samples are compared with
 * expected values; refused ones must yield no file and a message holding the expected words. The
 * remaining tests cover the size limit, paths that hold no readable sound, and a decode that is
 * asked to stop.
 */
#include "media/sound_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/wave_writer.h"

namespace zorvik {
namespace {

using namespace testing;

// The span only points into the text, so the string has to outlive every use of it; a temporary
// string would leave it dangling once the full expression ends.
std::span<const std::uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Repeating one whole frame gives a constant signal in each channel, which the decoding test
// relies on when it compares neighbouring frames.
std::string repeated(const std::string& frame, int times) {
  std::string bytes;
  for (int i = 0; i < times; ++i) bytes += frame;
  return bytes;
}

// The fixed seed yields the same bytes on every run, so a failure can be reproduced. The cast
// keeps the low eight bits of each generated number.
std::string randomByteString(std::size_t count) {
  std::mt19937 generator(11);
  std::string bytes;
  while (bytes.size() < count) bytes.push_back(static_cast<char>(generator()));
  return bytes;
}

// What a file decodes to: its rate, channels and length, and its first frame
// as 16-bit samples.
struct Decoded {
  int sampleRate;
  int channels;
  std::int64_t frames;
  // One value per channel, in channel order, so its size doubles as the distance between frames in
  // the interleaved samples. It stays empty when there are no frames.
  std::vector<int> first;
};

struct EncodingCase {
  const char* name;
  Decoded expected;
  std::string bytes;
};

// Each case is decoded to 16 bits whatever its encoding, so one comparison serves them all. The
// format is checked twice, on the opened file and on the decoded sound, since both report it.
TEST(SoundFile, DecodesWhatEditorsAndRecordersWrite) {
  const std::string cdStereo = repeated(littleEndian(1000, 2) + littleEndian(-1000, 2), 10);
  const std::string stereo16 = formatChunk(PcmTag, 2, 44100, 16);
  // The expected samples follow from scaling to 16 bits. Unsigned 8-bit 0xC0 is 192, and (192 -
  // 128) * 256 is 16384; 24-bit 0x123456 keeps its upper 16 bits, 0x1234; 32-bit 0xC0000000 is
  // negative and becomes -16384. Float -0.25 times 32768 is -8192, while 1.5 lies beyond full
  // scale and is clipped to 32767 instead of wrapping round.
  const EncodingCase cases[] = {
      {"8-bit unsigned",
       {11025, 1, 3, {16384}},
       riffWave(formatChunk(PcmTag, 1, 11025, 8) + chunk("data", "\xC0\xC0\xC0"))},
      {"16-bit stereo",
       {44100, 2, 10, {1000, -1000}},
       riffWave(stereo16 + chunk("data", cdStereo))},
      {"24-bit",
       {48000, 1, 1, {0x1234}},
       riffWave(formatChunk(PcmTag, 1, 48000, 24) + chunk("data", littleEndian(0x123456, 3)))},
      {"32-bit integer",
       {96000, 1, 1, {-16384}},
       riffWave(formatChunk(PcmTag, 1, 96000, 32) + chunk("data", littleEndian(0xC0000000, 4)))},
      {"32-bit float beyond full scale",
       {48000, 2, 1, {32767, -8192}},
       riffWave(formatChunk(FloatTag, 2, 48000, 32) +
                chunk("data", floatBytes(1.5f) + floatBytes(-0.25f)))},
      {"64-bit float",
       {44100, 1, 1, {16384}},
       riffWave(formatChunk(FloatTag, 1, 44100, 64) + chunk("data", doubleBytes(0.5)))},
      {"extensible 24-bit stereo",
       {48000, 2, 1, {16384, -16384}},
       riffWave(extensibleFormatChunk(PcmTag, 2, 48000, 24) +
                chunk("data", littleEndian(0x400000, 3) + littleEndian(0xC00000, 3)))},
      {"extensible float",
       {48000, 1, 1, {16384}},
       riffWave(extensibleFormatChunk(FloatTag, 1, 48000, 32) + chunk("data", floatBytes(0.5f)))},
      // G.711: 0x80 is mu-law's loudest positive step, 0xD5 A-law's smallest.
      {"mu-law",
       {8000, 1, 1, {32124}},
       riffWave(formatChunk(MulawTag, 1, 8000, 8) + chunk("data", "\x80"))},
      {"A-law",
       {8000, 1, 1, {8}},
       riffWave(formatChunk(AlawTag, 1, 8000, 8) + chunk("data", "\xD5"))},
      {"IMA ADPCM", {8000, 1, 505, {1000}}, imaAdpcmWave(1000)},
      {"Microsoft ADPCM", {8000, 1, 500, {-700}}, msAdpcmWave(-700)},
      {"odd chunks before and after the sound",
       {44100, 2, 10, {1000, -1000}},
       riffWave(stereo16 + chunk("LIST", "INFOINAM" + chunk("", "A")) + chunk("junk", "x") +
                chunk("data", cdStereo) + chunk("id3 ", "tag"))},
      {"the samples before the format",
       {44100, 2, 10, {1000, -1000}},
       riffWave(chunk("data", cdStereo) + stereo16)},
      // libsndfile itself would go round in circles for minutes on this list.
      {"a broken list of names after the sound",
       {44100, 2, 10, {1000, -1000}},
       riffWave(stereo16 + chunk("data", cdStereo) + "LIST" + littleEndian(0xFF000010, 4) +
                std::string(4, '\xFF') + littleEndian(0xFFFFFFF7, 4) + std::string(1, '\0') +
                "INFOINAM" + littleEndian(4, 4) + "tune")},
      {"no sound at all",
       {22050, 1, 0, {}},
       riffWave(formatChunk(PcmTag, 1, 22050, 16) + chunk("data", ""))},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto file = SoundFile::open(bytesOf(c.bytes), error);
    // A fatal check, because the lines below dereference the pointer; it ends the whole test, so
    // later cases do not run.
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(file->sampleRate(), c.expected.sampleRate);
    EXPECT_EQ(file->channels(), c.expected.channels);
    const auto sound = file->decode();
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->sampleRate, c.expected.sampleRate);
    EXPECT_EQ(sound->channels, c.expected.channels);
    EXPECT_EQ(sound->frames(), c.expected.frames);
    const std::vector<int>& first = c.expected.first;
    // The second bound keeps the loop inside the decoded samples when fewer come back than
    // expected; the frame count check above reports that shortfall.
    for (std::size_t i = 0; i < first.size() && i < sound->samples.size(); ++i) {
      EXPECT_EQ(sound->samples[i], first[i]) << "sample " << i;
    }
    // A steady signal stays steady through every frame.
    for (std::size_t i = first.size(); i < sound->samples.size(); ++i) {
      // Comparing with the same channel one frame earlier carries the checked first frame through
      // to the end: in stereo, sample 2 must equal sample 0 and sample 3 sample 1. The check is
      // fatal so that one bad decode does not print a failure for every sample.
      ASSERT_EQ(sound->samples[i], sound->samples[i - first.size()]) << "sample " << i;
    }
  }
}

// A file that open must turn down, with words its message has to contain; matching only a part
// leaves the rest of the wording free.
struct RefusalCase {
  const char* name;
  std::string bytes;
  // Part of the reason given.
  const char* reason;
};

TEST(SoundFile, RefusesWithAReason) {
  const std::string mono16 = formatChunk(PcmTag, 1, 44100, 16);
  const std::string tone = shortTone();
  // Several cases damage a good tone or change one property of a plain format. The two-gigabyte
  // case overwrites the four size bytes at offset 40 and keeps only 100 bytes after them, so the
  // claim far exceeds the data. The six-minute case needs just 360000 bytes, as 1000 one-byte
  // frames make a second.
  const RefusalCase cases[] = {
      {"empty", "", "not a WAV file"},
      {"plain text", "noise", "not a WAV file"},
      {"another kind of sound file", "FORM" + littleEndian(100, 4) + "AIFF" + randomByteString(100),
       "not a WAV file"},
      {"random bytes after the RIFF header",
       "RIFF" + littleEndian(4096, 4) + "WAVE" + randomByteString(4096), ""},
      {"a format but no sound", riffWave(mono16), "no sound in the file"},
      {"sound but no format", riffWave(chunk("data", std::string(60, '\1'))),
       "no sound format in the file"},
      {"a format that runs past the end", riffWave(mono16.substr(0, 20)),
       "ends before its sound does"},
      {"the header claims two gigabytes",
       tone.substr(0, 40) + littleEndian(0x7FFFFFF0, 4) + tone.substr(44, 100),
       "ends before its sound does"},
      {"cut in half", tone.substr(0, tone.size() / 2), "ends before its sound does"},
      {"cut one byte short", tone.substr(0, tone.size() - 1), "ends before its sound does"},
      {"three channels",
       riffWave(formatChunk(PcmTag, 3, 44100, 16) + chunk("data", std::string(60, '\1'))),
       "3 channels"},
      {"500 samples a second",
       riffWave(formatChunk(PcmTag, 1, 500, 16) + chunk("data", std::string(60, '\1'))),
       "sample rate of 500 Hz"},
      {"six minutes long",
       riffWave(formatChunk(PcmTag, 1, 1000, 8) +
                chunk("data", std::string(6 * 60 * 1000, '\x80'))),
       "longer than 5 minutes"},
      {"G.721 ADPCM",
       riffWave(chunk("fmt ",
                      formatFields(0x40, 1, 8000, 4, 1) + littleEndian(2, 2) + littleEndian(0, 2)) +
                chunk("data", std::string(100, '\x11'))),
       "G721 ADPCM, which the game does not play"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    // The refusal must come from open itself, before any decoding is attempted.
    EXPECT_EQ(SoundFile::open(bytesOf(c.bytes), error), nullptr);
    EXPECT_NE(error, "");
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(SoundFile, RefusesAFileOverTheSizeLimitBeforeReadingIt) {
  testing::TempFolder folder;
  const std::filesystem::path huge = folder.write("huge.wav", {});
  // A sparse file: nothing of it is on disk, and nothing of it may be read.
  std::filesystem::resize_file(huge, MaxSoundFileBytes + 1);
  std::string error;
  // One byte over the limit is the smallest size that must be refused, so this also pins down the
  // boundary from above.
  EXPECT_EQ(SoundFile::open(huge.string(), error), nullptr);
  EXPECT_EQ(error, "larger than 32 MB");

  const std::string bytes = shortTone();
  // The same string is written out byte for byte, so this takes a good sound through the
  // path-based route, from file to decoded samples.
  const std::filesystem::path tone = folder.write("tone.wav", {bytes.begin(), bytes.end()});
  const auto sound = decodeSoundFile(tone.string(), error);
  ASSERT_TRUE(sound.has_value()) << error;
  EXPECT_EQ(sound->frames(), 2205);

  // A folder exists but cannot be read as a sound, and the second path does not exist; both must
  // end in an empty result and not in an exception.
  EXPECT_FALSE(decodeSoundFile(folder.path().string(), error).has_value());
  EXPECT_NE(error, "");
  EXPECT_FALSE(decodeSoundFile((folder.path() / "missing.wav").string(), error).has_value());
  EXPECT_NE(error, "");
}

TEST(SoundFile, GivesUpDecodingWhenAsked) {
  const std::string tone = shortTone();
  std::string error;
  // The tone is held in a named string because bytesOf does not copy it. Opening has to succeed
  // first, so that the empty result below can be put down to the stop request and not to a bad
  // file.
  const auto file = SoundFile::open(bytesOf(tone), error);
  ASSERT_NE(file, nullptr) << error;
  std::stop_source stop;
  // Stopping before decode begins makes the outcome independent of timing: the token is already
  // set at the first moment decode can look at it.
  stop.request_stop();
  EXPECT_FALSE(file->decode(stop.get_token()).has_value());
}

}  // namespace
}  // namespace zorvik
