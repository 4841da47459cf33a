#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sound/note_list.h"

namespace zorvik {
namespace {

constexpr int TableSize = 4096;
// Even a percussive attack takes this long, which is what keeps a note from clicking.
constexpr double ShortestRampSeconds = 0.004;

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

void addNote(std::vector<float>& mix, std::size_t start, const Note& note, double noteSeconds,
             const Part& part, const std::vector<double>& table) {
  const Voice& voice = part.voice;
  const double held = std::max(noteSeconds * voice.legato, ShortestRampSeconds);
  const double release = std::max(voice.releaseSeconds, ShortestRampSeconds);
  const auto count = static_cast<std::size_t>((held + release) * SampleRate);
  if (mix.size() < start + count) mix.resize(start + count, 0.0f);
  double phase = 0.0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / SampleRate;
    const double wobble =
        1.0 + voice.vibratoDepth * std::sin(2.0 * std::numbers::pi * voice.vibratoHertz * t);
    phase += note.frequency * wobble / SampleRate;
    phase -= std::floor(phase);
    const double position = phase * TableSize;
    const auto index = static_cast<std::size_t>(position);
    const double fraction = position - static_cast<double>(index);
    const double sample = table[index] + (table[index + 1] - table[index]) * fraction;
    mix[start + i] += static_cast<float>(part.gain * envelopeAt(voice, t, held) * sample);
  }
}

}  // namespace

std::vector<float> renderScore(const Score& score) {
  std::vector<float> mix;
  const double secondsPerBeat = 60.0 / score.beatsPerMinute;
  for (const Part& part : score.parts) {
    const std::vector<double> table = cycleTable(part.voice);
    double beat = 0.0;
    for (const Note& note : parseNotes(part.notes)) {
      if (note.frequency > 0.0) {
        const auto start = static_cast<std::size_t>(beat * secondsPerBeat * SampleRate);
        addNote(mix, start, note, note.beats * secondsPerBeat, part, table);
      }
      beat += note.beats;
    }
  }
  return mix;
}

}  // namespace zorvik
