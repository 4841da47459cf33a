// The game's sound player on a real sound server (a PulseAudio of the test's
// own, see with_pulseaudio.sh), heard through the monitor of its null sink:
// what a child would hear, by the sink's own clock.

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QList>
#include <QMediaDevices>
#include <QProcess>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "sound_module/audio_sink_player.h"
#include "sound_module/default_output.h"
#include "sound_player/sound_module_player.h"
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

// The two outputs of the test's sound server: the speakers, its default, and
// a second one such as headphones plugged in mid-game.
const QString Speakers = QStringLiteral("zorvik_test");
const QString Headphones = QStringLiteral("zorvik_test_other");

QString monitorOf(const QString& sink) { return sink + QStringLiteral(".monitor"); }

// The desktop's sound settings, as pactl changes them. What pactl says on
// stdout, or nothing when it failed.
std::optional<QString> pactl(const QStringList& arguments) {
  QProcess pactl;
  pactl.start(QStringLiteral("pactl"), arguments);
  if (!pactl.waitForFinished() || pactl.exitStatus() != QProcess::NormalExit ||
      pactl.exitCode() != 0) {
    return std::nullopt;
  }
  return QString::fromUtf8(pactl.readAllStandardOutput()).trimmed();
}

bool serverAnswers() { return pactl({QStringLiteral("info")}).has_value(); }

// The sound server moves every recording on the monitor of the old default
// output to the new one's, unless the default recording source is one that
// was chosen: so it is chosen, and each recording stays on its output.
bool keepRecordingsWhereTheyAre() {
  return pactl({QStringLiteral("set-default-source"), monitorOf(Speakers)}).has_value();
}

// Whether Qt has heard from the sound server that an output is there.
bool qtKnowsOutput(const QString& sink) {
  const QList<QAudioDevice> outputs = QMediaDevices::audioOutputs();
  return std::any_of(outputs.begin(), outputs.end(),
                     [&](const QAudioDevice& output) { return output.id() == sink.toUtf8(); });
}

// Freezes the test's sound server, as a debugger or the system stops one: it
// keeps its socket and its streams, and answers nothing. It goes on when this
// goes, or once a test has waited LetGoAfter for it: then thawedEarly() says so,
// and a hang on the frozen server shows as a failure, not as a test that never ends.
class FrozenSoundServer {
 public:
  static constexpr std::chrono::seconds LetGoAfter{5};

  FrozenSoundServer() : pid_(qEnvironmentVariableIntValue("ZORVIK_PULSEAUDIO_PID")) {
    ::kill(pid_, SIGSTOP);
    thaw_ = std::jthread([this](std::stop_token stop) {
      std::mutex mutex;
      std::condition_variable_any ended;
      std::unique_lock lock(mutex);
      if (!ended.wait_for(lock, stop, LetGoAfter, [&] { return stop.stop_requested(); })) {
        thawedEarly_ = true;
        ::kill(pid_, SIGCONT);
      }
    });
  }
  ~FrozenSoundServer() {
    thaw_.request_stop();
    thaw_.join();
    ::kill(pid_, SIGCONT);
  }
  FrozenSoundServer(const FrozenSoundServer&) = delete;
  FrozenSoundServer& operator=(const FrozenSoundServer&) = delete;

  // Whether the kernel holds the server stopped.
  bool stopped() const {
    std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
    const std::string fields(std::istreambuf_iterator<char>(stat), {});
    const std::size_t afterName = fields.rfind(')');
    return afterName != std::string::npos && fields.compare(afterName, 3, ") T") == 0;
  }
  bool thawedEarly() const { return thawedEarly_; }

 private:
  const pid_t pid_;
  std::atomic<bool> thawedEarly_ = false;
  std::jthread thaw_;
};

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

  // The first window from `from` on in which the tone sounds on a sink (the
  // default one unless told), or -1 when it has not sounded within the wait.
  int firstHeard(double frequency, int from = 0) { return firstHeard(recorder, frequency, from); }
  static int firstHeard(const SinkRecorder& on, double frequency, int from) {
    int found = -1;
    const bool heard = QTest::qWaitFor(
        [&] {
          for (int w = from; w < on.windows(); ++w) {
            if (on.toneLevel(frequency, w) > Heard) {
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
    return windowsWith(recorder, frequency, from, to);
  }
  static int windowsWith(const SinkRecorder& on, double frequency, int from, int to) {
    int count = 0;
    for (int w = from; w < to; ++w) count += on.toneLevel(frequency, w) > Heard ? 1 : 0;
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

// Headphones plugged in mid-game become the default output: from the next cue
// on the game is heard there, and back on the speakers once they are the
// default again.
TEST_F(SoundOutput, EachCuePlaysOnTheOutputThatIsTheDefaultWhenItStarts) {
  ASSERT_TRUE(keepRecordingsWhereTheyAre());
  SinkRecorder speakers(monitorOf(Speakers));
  SinkRecorder headphones(monitorOf(Headphones));
  ASSERT_TRUE(speakers.started() && headphones.started()) << "parec did not start";
  const struct {
    const QString& defaultOutput;
    double frequency;
  } cues[] = {{Speakers, 600}, {Headphones, 1200}, {Speakers, 800}, {Headphones, 1000}};
  int cueNumber = 0;
  for (const auto& cue : cues) {
    SCOPED_TRACE(cue.defaultOutput.toStdString() + " the default");
    ASSERT_TRUE(pactl({QStringLiteral("set-default-sink"), cue.defaultOutput}));
    player->play(write(std::to_string(++cueNumber) + ".wav", {cue.frequency, 0.3}));
    const SinkRecorder& expected = cue.defaultOutput == Speakers ? speakers : headphones;
    const int heard = firstHeard(expected, cue.frequency, 0);
    ASSERT_GE(heard, 0) << "not heard on the default output; " << errors.str();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player->sounding(); }, WaitMs));
  }
  for (const auto& cue : cues) {
    const SinkRecorder& other = cue.defaultOutput == Speakers ? headphones : speakers;
    EXPECT_EQ(windowsWith(other, cue.frequency, 0, other.windows()), 0)
        << "the cue of " << cue.frequency << " Hz was heard on the output that was not the default";
  }
  EXPECT_EQ(errors.str(), "");
}

// Headphones unplugged while a melody plays on them: the melody ends without a
// word, and the next cue is heard on what the desktop then has as its default.
TEST_F(SoundOutput, AnOutputThatGoesEndsItsCueQuietly) {
  const std::optional<QString> module =
      pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
             QStringLiteral("sink_name=zorvik_test_usb")});
  ASSERT_TRUE(module);
  ASSERT_TRUE(keepRecordingsWhereTheyAre());
  // Qt hears of a new output a moment after the server has it; a cue given
  // within that moment still plays on the output before.
  ASSERT_TRUE(
      QTest::qWaitFor([] { return qtKnowsOutput(QStringLiteral("zorvik_test_usb")); }, WaitMs));
  SinkRecorder usb(monitorOf(QStringLiteral("zorvik_test_usb")));
  ASSERT_TRUE(usb.started()) << "parec did not start";
  ASSERT_TRUE(pactl({QStringLiteral("set-default-sink"), QStringLiteral("zorvik_test_usb")}));
  player->play(write("39.wav", {400, 30}));
  ASSERT_GE(firstHeard(usb, 400, 0), 0) << "the melody was not heard; " << errors.str();

  ASSERT_TRUE(pactl({QStringLiteral("unload-module"), *module}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !player->sounding(); }, WaitMs))
      << "the melody stays on an output that has gone";
  ASSERT_TRUE(pactl({QStringLiteral("set-default-sink"), Speakers}));
  player->play(write("01.wav", {600, 0.3}));
  EXPECT_GE(firstHeard(600), 0) << "the next cue was not heard; " << errors.str();
  EXPECT_EQ(errors.str(), "");
}

// The sound server goes away and comes back while the game runs: the game
// plays on, and its cues are heard again within a few answers.
TEST_F(SoundOutput, CuesAreHeardAgainOnceTheSoundServerComesBack) {
  const std::string cue = write("01.wav", {600, 0.3});
  player->play(cue);
  ASSERT_GE(firstHeard(600), 0) << "the cue was not heard; " << errors.str();

  ASSERT_TRUE(pactl({QStringLiteral("exit")}));
  ASSERT_TRUE(QTest::qWaitFor([] { return !serverAnswers(); }, WaitMs));
  player->play(cue);
  QProcess server;
  server.start(qEnvironmentVariable("ZORVIK_WITH_PULSEAUDIO"), {QStringLiteral("--serve")});
  ASSERT_TRUE(QTest::qWaitFor(serverAnswers, WaitMs)) << "the server did not come back";

  SinkRecorder again;
  ASSERT_TRUE(again.started()) << "parec did not start";
  constexpr int Answers = 5;
  constexpr int SecondsBetweenAnswers = 2;
  bool heard = false;
  for (int answer = 0; answer < Answers && !heard; ++answer) {
    player->play(cue);
    heard = QTest::qWaitFor([&] { return windowsWith(again, 600, 0, again.windows()) > 0; },
                            SecondsBetweenAnswers * 1000);
  }
  EXPECT_TRUE(heard) << "no cue was heard after the server came back; " << errors.str();
}

// The sound server freezes while a melody plays: the game's thread never waits
// for it, each cue given meanwhile is prepared and let go within the server's
// deadline, and the close waits for none of it.
TEST_F(SoundOutput, AFrozenSoundServerHoldsUpNeitherPlayNorTheClose) {
  ASSERT_GT(qEnvironmentVariableIntValue("ZORVIK_PULSEAUDIO_PID"), 0);
  player->play(write("39.wav", {400, 30}));
  ASSERT_GE(firstHeard(400), 0) << "the melody was not heard; " << errors.str();

  FrozenSoundServer frozen;
  ASSERT_TRUE(QTest::qWaitFor([&] { return frozen.stopped(); }, WaitMs));
  const std::string cue = write("01.wav", {600, 0.3});
  // More cues than the frozen server keeps connections it has not taken: past
  // those, a new connection is refused at once, as with no server at all.
  constexpr int Answers = 10;
  for (int answer = 0; answer < Answers; ++answer) {
    player->play(cue);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !player->preparing(); }, WaitMs));
  }
  player->play(cue);
  QElapsedTimer closing;
  closing.start();
  player.reset();
  std::cout << "The player closed " << closing.elapsed()
            << " ms after a cue given to the frozen sound server (deadline "
            << SoundServerDeadline.count() << " ms)" << std::endl;
  EXPECT_FALSE(frozen.thawedEarly()) << "the game waited for the frozen sound server";
  EXPECT_EQ(errors.str(), "");
}

// Frozen before the game's first cue, which loads the sound module and makes
// its player as the program does: Qt's sound engine, which waits for the
// server as it starts, is started only once the server has answered a cue.
TEST(SoundServerFrozenFromTheStart, HoldsUpNeitherTheFirstCueNorTheClose) {
  const TempFolder folder;
  const std::string tone = toneWave({600, 0.3});
  const std::string cue = folder.write("01.wav", {tone.begin(), tone.end()}).string();
  std::ostringstream errors;
  FrozenSoundServer frozen;
  ASSERT_TRUE(QTest::qWaitFor([&] { return frozen.stopped(); }, WaitMs));
  {
    SoundModulePlayer program(QStringLiteral(ZORVIK_SOUND_MODULE), errors);
    program.play(cue);
    program.finishLoading();
    program.play(cue);
  }
  EXPECT_FALSE(frozen.thawedEarly()) << "the game waited for the frozen sound server";
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
}  // namespace zorvik::testing
