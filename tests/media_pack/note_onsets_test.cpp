// Every written note is heard as a note of its own: where a note starts, the
// sound grows louder than it was just before. A note that repeats the pitch
// before it has nothing else to announce it, so it must rise the most: a tone
// restarted under the still-ringing tail of its own pitch rises only a few dB
// and is swallowed.

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "generated_pack.h"
#include "tools/sound/cues.h"
#include "tools/sound/note_list.h"
#include "tools/sound/tunes.h"
#include "wav_reader.h"

namespace zorvik {
namespace {

constexpr double WindowSeconds = 0.010;
// The quietest window before a note may lie this far ahead of its start...
constexpr double LookBackSeconds = 0.030;
// ...and its loudest window this far after it, where its attack has grown.
constexpr double LookAheadSeconds = 0.060;
// Notes of different parts closer together than this are heard as one.
constexpr double TogetherSeconds = 0.030;
constexpr double RepeatedPitchRiseDb = 6.0;
constexpr double NewPitchRiseDb = 3.0;

struct ScoredSound {
  std::string file;
  Score score;
};

std::vector<ScoredSound> allScoredSounds() {
  std::vector<ScoredSound> sounds = {{"01.wav", newRoundJingle()},
                                     {"02.wav", oopsCue()},
                                     {"03.wav", rightDing()},
                                     {"39.wav", finalFanfare()}};
  const auto& tunes = pictureTunes();
  for (std::size_t n = 0; n < tunes.size(); ++n) {
    sounds.push_back({std::to_string(n) + ".wav", tunes[n].score});
  }
  return sounds;
}

struct WrittenStart {
  double seconds = 0.0;
  bool repeatsPitch = false;  // in every part that starts a note here
};

std::vector<WrittenStart> writtenStarts(const Score& score) {
  std::vector<WrittenStart> starts;
  const double secondsPerBeat = 60.0 / score.beatsPerMinute;
  for (const Part& part : score.parts) {
    double beat = 0.0;
    double previousFrequency = 0.0;
    for (const Note& note : parseNotes(part.notes)) {
      if (note.frequency > 0.0) {
        starts.push_back({beat * secondsPerBeat, note.frequency == previousFrequency});
      }
      previousFrequency = note.frequency;
      beat += note.beats;
    }
  }
  std::sort(starts.begin(), starts.end(),
            [](const WrittenStart& a, const WrittenStart& b) { return a.seconds < b.seconds; });
  std::vector<WrittenStart> heard;
  for (const WrittenStart& start : starts) {
    if (!heard.empty() && start.seconds - heard.back().seconds < TogetherSeconds) {
      heard.back().repeatsPitch = heard.back().repeatsPitch && start.repeatsPitch;
    } else {
      heard.push_back(start);
    }
  }
  return heard;
}

// Mean square over a window, silence outside the sound.
double energy(const std::vector<float>& samples, long from, long count) {
  double sum = 0.0;
  for (long i = std::max(from, 0L); i < std::min(from + count, static_cast<long>(samples.size()));
       ++i) {
    sum += static_cast<double>(samples[i]) * samples[i];
  }
  return sum / static_cast<double>(count);
}

// How much louder, in decibels, the loudest window in the first moments of a
// note is than the quietest window that ends before it starts.
double riseAt(const std::vector<float>& samples, int sampleRate, double startSeconds) {
  const auto start = std::lround(startSeconds * sampleRate);
  const auto window = std::lround(WindowSeconds * sampleRate);
  const auto step = sampleRate / 1000;
  double before = 1e30;
  for (long from = start - std::lround(LookBackSeconds * sampleRate); from + window <= start;
       from += step) {
    before = std::min(before, energy(samples, from, window));
  }
  double after = 0.0;
  for (long from = start; from <= start + std::lround(LookAheadSeconds * sampleRate);
       from += step) {
    after = std::max(after, energy(samples, from, window));
  }
  return 10.0 * std::log10((after + 1e-12) / (before + 1e-12));
}

TEST(MediaPackNotes, EveryWrittenNoteStartsWithAClearRise) {
  for (const ScoredSound& sound : allScoredSounds()) {
    SCOPED_TRACE(sound.file);
    const auto pcm = test::readPcm(
        test::readBytes(QDir(test::generatedPack().path())
                            .filePath(QString::fromStdString("Bin/Melody/" + sound.file))));
    ASSERT_TRUE(pcm.has_value());
    const std::vector<float> samples = pcm->mono();
    std::ostringstream unheard;
    for (const WrittenStart& start : writtenStarts(sound.score)) {
      const double rise = riseAt(samples, pcm->sampleRate, start.seconds);
      if (rise < (start.repeatsPitch ? RepeatedPitchRiseDb : NewPitchRiseDb)) {
        unheard << " " << start.seconds << " s (+" << rise << " dB"
                << (start.repeatsPitch ? ", repeated pitch)" : ")");
      }
    }
    EXPECT_TRUE(unheard.str().empty()) << "notes that barely rise:" << unheard.str();
  }
}

}  // namespace
}  // namespace zorvik
