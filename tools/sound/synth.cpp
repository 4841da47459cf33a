#include "tools/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/sound/note_list.h"

namespace zorvik {
namespace {

constexpr int TableSize = 4096;
// Even a percussive attack takes this long, which is what keeps a note from clicking.
constexpr double ShortestRampSeconds = 0.004;
// A note that the next one ends is damped over this long, so the next starts
// from quiet instead of over the tail of the one before, which would blur it
// and, at the same pitch, even partly cancel it.
constexpr double DampSeconds = 0.012;

// One note of a part as it sounds: from `start` until its release has faded at
// `stop`, or until it is damped at `stop` because a later note ends it.
struct Stroke {
  std::size_t start = 0;
  std::size_t stop = 0;
  double frequency = 0.0;
  double heldSeconds = 0.0;
  bool damped = false;
};

std::vector<double> cycleTable(const Voice& voice) {
  std::vector<double> table(TableSize + 1, 0.0);
  for (int i = 0; i <= TableSize; ++i) {
    const double phase = 2.0 * std::numbers::pi * i / TableSize;
    for (std::size_t h = 0; h < voice.harmonics.size(); ++h) {
      table[i] += voice.harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
    }
  }
  return table;
}

double envelopeAt(const Voice& voice, double t, double heldSeconds) {
  const double attack = std::max(voice.attackSeconds, ShortestRampSeconds);
  const double release = std::max(voice.releaseSeconds, ShortestRampSeconds);
  double level = t < attack ? t / attack : std::exp(-voice.decayPerSecond * (t - attack));
  if (t > heldSeconds) level *= std::max(0.0, 1.0 - (t - heldSeconds) / release);
  return level;
}

std::vector<Stroke> strokesOf(const Part& part, double secondsPerBeat) {
  const double release = std::max(part.voice.releaseSeconds, ShortestRampSeconds);
  std::vector<Stroke> strokes;
  double beat = 0.0;
  for (const Note& note : parseNotes(part.notes)) {
    if (note.frequency > 0.0) {
      const double held =
          std::max(note.beats * secondsPerBeat * part.voice.legato, ShortestRampSeconds);
      const auto start = static_cast<std::size_t>(beat * secondsPerBeat * SampleRate);
      const auto length = static_cast<std::size_t>((held + release) * SampleRate);
      strokes.push_back({start, start + length, note.frequency, held});
    }
    beat += note.beats;
  }
  for (std::size_t i = 0; i < strokes.size(); ++i) {
    for (std::size_t j = i + 1; j < strokes.size() && strokes[j].start < strokes[i].stop; ++j) {
      if (!part.voice.letsRing || strokes[j].frequency == strokes[i].frequency) {
        strokes[i].stop = strokes[j].start;
        strokes[i].damped = true;
        break;
      }
    }
  }
  return strokes;
}

void addStroke(std::vector<float>& mix, const Stroke& stroke, const Part& part,
               const std::vector<double>& table) {
  const Voice& voice = part.voice;
  const std::size_t count = stroke.stop - stroke.start;
  const double stopSeconds = static_cast<double>(count) / SampleRate;
  if (mix.size() < stroke.stop) mix.resize(stroke.stop, 0.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double wobble =
        1.0 + voice.vibratoDepth * std::sin(2.0 * std::numbers::pi * voice.vibratoHertz * t);
    phase += stroke.frequency * wobble / SampleRate;
    phase -= std::floor(phase);
    const double position = phase * TableSize;
    const auto index = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(index);
    const double sample = table[index] + (table[index + 1] - table[index]) * fraction;
    double level = envelopeAt(voice, t, stroke.heldSeconds);
    if (stroke.damped) level *= std::min(1.0, (stopSeconds - t) / DampSeconds);
    mix[stroke.start + i] += static_cast<float>(part.gain * level * sample);
  }
}

}  // namespace

std::vector<float> renderScore(const Score& score) {
  std::vector<float> mix;
  const double secondsPerBeat = 60.0 / score.beatsPerMinute;
  for (const Part& part : score.parts) {
    const std::vector<double> table = cycleTable(part.voice);
    for (const Stroke& stroke : strokesOf(part, secondsPerBeat)) {
      addStroke(mix, stroke, part, table);
    }
  }
  return mix;
}

}  // namespace zorvik
