// The game's sound player on a real sound server (a PulseAudio of the test's
// own, see with_pulseaudio.sh), heard through the monitor of its null sink:
// what a child would hear, by the sink's own clock.

#include <gtest/gtest.h>

#include <QTest>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>

#include "app/sound_module_player.h"
#include "sound_module/audio_sink_player.h"
#include "tests/sound/sink_recorder.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wave_writer.h"

namespace zorvik::testing {
namespace {

// Our tones play at half of full scale; silence and the crosstalk of another
// tone stay far below this.
constexpr double Heard = 0.1;
constexpr int WaitMs = 10000;
// 20 ms windows.
constexpr int WindowsASecond = 50;

struct Tone {
  double frequency;
  double seconds;
  int sampleRate = 44100;
  int channels = 1;
  SampleEncoding encoding = SampleEncoding::Pcm16;
};

// A steady tone at half of full scale, with no silence after it.
std::string toneWave(const Tone& tone) {
  std::string data;
  const auto frames = static_cast<int>(tone.seconds * tone.sampleRate);
  for (int i = 0; i < frames; ++i) {
    const double value =
        0.5 * std::sin(2 * std::numbers::pi * tone.frequency * i / tone.sampleRate);
    for (int c = 0; c < tone.channels; ++c) data += sampleBytes(value, tone.encoding);
  }
  // Floats come with the extensible header that current sound editors write.
  const std::string format =
      tone.encoding == SampleEncoding::Float
          ? extensibleFormatChunk(FloatTag, tone.channels, tone.sampleRate, 32)
          : formatChunk(PcmTag, tone.channels, tone.sampleRate, bitsPerSample(tone.encoding));
  return riffWave(format + chunk("data", data));
}

class SoundOutput : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(recorder.started()) << "parec did not start"; }

  std::string write(const std::string& name, const Tone& tone) {
    const std::string bytes = toneWave(tone);
    return folder.write(name, {bytes.begin(), bytes.end()}).string();
  }

  // The first window from `from` on in which the tone sounds, or -1 when it
  // has not sounded within the wait.
  int firstHeard(double frequency, int from = 0) {
    int found = -1;
    const bool heard = QTest::qWaitFor(
        [&] {
          for (int w = from; w < recorder.windows(); ++w) {
            if (recorder.toneLevel(frequency, w) > Heard) {
              found = w;
              return true;
            }
          }
          return false;
        },
        WaitMs);
    return heard ? found : -1;
  }

  // Waits until the sink has been quiet for a while after window `from`; the
  // window where the quiet begins, or -1.
  int quietAfter(int from) {
    constexpr int QuietWindows = 15;
    int quietFrom = -1;
    const bool quiet = QTest::qWaitFor(
        [&] {
          int quietRun = 0;
          for (int w = from; w < recorder.windows(); ++w) {
            quietRun = recorder.level(w) < Heard / 10 ? quietRun + 1 : 0;
            if (quietRun == QuietWindows) {
              quietFrom = w - QuietWindows + 1;
              return true;
            }
          }
          return false;
        },
        WaitMs);
    return quiet ? quietFrom : -1;
  }

  int windowsWith(double frequency, int from, int to) const {
    int count = 0;
    for (int w = from; w < to; ++w) count += recorder.toneLevel(frequency, w) > Heard ? 1 : 0;
    return count;
  }

  TempFolder folder;
  SinkRecorder recorder;
  std::ostringstream errors;
  std::unique_ptr<AudioSinkPlayer> player = std::make_unique<AudioSinkPlayer>(errors);
};

// The program plays through the module it loads at the first cue.
TEST_F(SoundOutput, TheProgramsSoundModulePlaysACue) {
  SoundModulePlayer program(QStringLiteral(ZORVIK_SOUND_MODULE), errors);
  program.play(write("01.wav", {600, 0.5}));
  EXPECT_GE(firstHeard(600), 0) << "the cue was not heard; " << errors.str();
  EXPECT_EQ(errors.str(), "");
}

// The sound system holds the end of a sound in its buffers when the player
// has handed over the last frame; stopping the stream then would swallow it.
TEST_F(SoundOutput, ACueIsHeardToItsEndAndThenLetGo) {
  player->play(write("03.wav", {1000, 0.5}));
  const int start = firstHeard(1000);
  ASSERT_GE(start, 0) << "the cue was not heard; " << errors.str();
  const int end = quietAfter(start);
  ASSERT_GE(end, 0) << "the cue did not end";
  EXPECT_GE(windowsWith(1000, start, end), WindowsASecond / 2 - 2) << "the cue lost its end";
  EXPECT_TRUE(QTest::qWaitFor([&] { return !player->sounding(); }, WaitMs))
      << "the cue stays on the device after it has played";
  EXPECT_EQ(errors.str(), "");
}

TEST_F(SoundOutput, ANewCueCutsTheOneBefore) {
  player->play(write("7.wav", {300, 5}));
  const int low = firstHeard(300);
  ASSERT_GE(low, 0) << "the melody was not heard; " << errors.str();
  player->play(write("02.wav", {1500, 0.3}));
  const int high = firstHeard(1500, low);
  ASSERT_GE(high, 0) << "the new cue was not heard";
  const int end = quietAfter(high);
  ASSERT_GE(end, 0) << "the sink never went quiet";
  // The window of the cut may hold both.
  EXPECT_EQ(windowsWith(300, high + 1, recorder.windows()), 0) << "the melody came back";
}

TEST_F(SoundOutput, AMissingOrBrokenFileLeavesTheSoundPlaying) {
  player->play(write("7.wav", {300, 3}));
  const int low = firstHeard(300);
  ASSERT_GE(low, 0) << "the melody was not heard; " << errors.str();
  const std::string broken = folder.write("02.wav", {'R', 'I', 'F', 'F'}).string();
  player->play((folder.path() / "missing.wav").string());
  player->play(broken);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !player->preparing(); }, WaitMs));
  EXPECT_GE(firstHeard(300, recorder.windows() + WindowsASecond / 4), 0) << "the melody stopped";
  EXPECT_EQ(errors.str(), "zorvik: cannot play " + broken + ": not a WAV file\n");
}

// The second cue of a file replaced in between plays the new file.
TEST_F(SoundOutput, EachCueReadsItsFileAnew) {
  const std::string path = write("5.wav", {500, 0.3});
  player->play(path);
  const int first = firstHeard(500);
  ASSERT_GE(first, 0) << "the first sound was not heard; " << errors.str();
  const int quiet = quietAfter(first);
  ASSERT_GE(quiet, 0);
  write("5.wav", {2000, 0.3});
  player->play(path);
  EXPECT_GE(firstHeard(2000, quiet), 0) << "the replaced file was not heard";
  EXPECT_EQ(windowsWith(500, quiet, recorder.windows()), 0) << "the old sound was played again";
}

TEST_F(SoundOutput, FilesFromSoundEditorsAreHeard) {
  const struct {
    const char* name;
    Tone tone;
  } cases[] = {
      {"24-bit stereo at 48 kHz", {700, 0.4, 48000, 2, SampleEncoding::Pcm24}},
      {"32-bit float, extensible header, stereo at 48 kHz",
       {900, 0.4, 48000, 2, SampleEncoding::Float}},
      {"24-bit mono at 96 kHz", {1100, 0.4, 96000, 1, SampleEncoding::Pcm24}},
  };
  int from = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    player->play(write(std::string(c.name) + ".wav", c.tone));
    const int heard = firstHeard(c.tone.frequency, from);
    ASSERT_GE(heard, 0) << "not heard; " << errors.str();
    from = quietAfter(heard);
    ASSERT_GE(from, 0);
  }
  EXPECT_EQ(errors.str(), "");
}

// The window closes while a long melody plays: the sound stops with it.
TEST_F(SoundOutput, ClosingCutsTheSound) {
  player->play(write("39.wav", {400, 30}));
  const int start = firstHeard(400);
  ASSERT_GE(start, 0) << "the melody was not heard; " << errors.str();
  player.reset();
  const int end = quietAfter(start);
  EXPECT_GE(end, 0) << "the melody played on";
}

}  // namespace
}  // namespace zorvik::testing
