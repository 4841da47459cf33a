/*
 * Measures the loudness of a sound and scales its samples in place towards a target. The samples
 * are filtered, squared and averaged over overlapping blocks, and the blocks that pass two gates
 * give one figure in LUFS. The peak is estimated between the samples as well as at them, and it
 * limits the gain so that the result stays under a ceiling.
 */
#include "media/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace zorvik {
namespace {

// Keeps the last two inputs and outputs, so each sound needs a fresh instance, fed in order. The
// coefficients are already divided by a0.
struct Biquad {
  double b0, b1, b2, a1, a2;
  double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

// The two stages of the K-weighting: a shelf of about +4 dB above 2 kHz (the
// head) and a high-pass below about 40 Hz. They are made for any sample rate by
// the bilinear transform of their analogue forms, whose corners and slopes are
// the ones that give the published 48 kHz coefficients.
Biquad headShelf(int sampleRate) {
  constexpr double Corner = 1681.974450955533;
  constexpr double GainDb = 3.999843853973347;
  constexpr double Q = 0.7071752369554196;
  const double k = std::tan(std::numbers::pi * Corner / sampleRate);
  const double vh = std::pow(10.0, GainDb / 20.0);
  const double vb = std::pow(vh, 0.4996667741545416);
  const double a0 = 1.0 + k / Q + k * k;
  return {(vh + vb * k / Q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / Q + k * k) / a0,
          2.0 * (k * k - 1.0) / a0, (1.0 - k / Q + k * k) / a0};
}

Biquad lowCut(int sampleRate) {
  constexpr double Corner = 38.13547087602444;
  constexpr double Q = 0.5003270373238773;
  const double k = std::tan(std::numbers::pi * Corner / sampleRate);
  const double a0 = 1.0 + k / Q + k * k;
  // The first three weights add up to zero, so a constant offset dies away.
  return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / Q + k * k) / a0};
}

double lufsOf(double meanSquare) { return -0.691 + 10.0 * std::log10(meanSquare); }

// Mean squares of the K-weighted sound over 400 ms blocks, one every 100 ms.
std::vector<double> blockMeanSquares(const std::vector<float>& samples, int sampleRate) {
  Biquad shelf = headShelf(sampleRate);
  Biquad cut = lowCut(sampleRate);
  std::vector<double> squares(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double y = cut(shelf(samples[i]));
    squares[i] = y * y;
  }
  const auto step = static_cast<std::size_t>(sampleRate / 10);
  // At 48000 Hz the step is 4800 samples and the block 19200, so one second gives 7 blocks. A
  // shorter sound than 400 ms is measured as one block, and an empty one gives none.
  const std::size_t block = std::min(4 * step, samples.size());
  std::vector<double> blocks;
  for (std::size_t start = 0; block > 0 && start + block <= samples.size(); start += step) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + block; ++i) sum += squares[i];
    blocks.push_back(sum / static_cast<double>(block));
  }
  return blocks;
}

// Averages the mean squares themselves, not their decibels; 0 means that no block passed the gate.
double meanAbove(const std::vector<double>& blocks, double gateLufs) {
  double sum = 0.0;
  int count = 0;
  for (double z : blocks) {
    if (z > 0.0 && lufsOf(z) > gateLufs) {
      sum += z;
      ++count;
    }
  }
  return count > 0 ? sum / count : 0.0;
}

// Four-times oversampling by a windowed sinc reaching this many samples to
// either side.
constexpr int InterpolationReach = 16;
constexpr int Oversampling = 4;

// The window reaches zero at distance 17, just past the furthest neighbour used. Distance 0 is
// apart because sin(x) / x would be 0 / 0.
double interpolationWeight(double distance) {
  if (distance == 0.0) return 1.0;
  const double x = std::numbers::pi * distance;
  const double window = 0.5 + 0.5 * std::cos(x / (InterpolationReach + 1));
  return std::sin(x) / x * window;
}

}  // namespace

double integratedLoudness(const std::vector<float>& samples, int sampleRate) {
  constexpr double AbsoluteGate = -70.0;
  constexpr double RelativeGate = -10.0;
  const std::vector<double> blocks = blockMeanSquares(samples, sampleRate);
  const double ungated = meanAbove(blocks, AbsoluteGate);
  if (ungated == 0.0) return -std::numeric_limits<double>::infinity();
  // An ungated -20 LUFS puts the gate at -30; at -65 the absolute -70 holds instead. The loudest
  // block passes either way, so the mean is not zero here.
  const double gated = meanAbove(blocks, std::max(AbsoluteGate, lufsOf(ungated) + RelativeGate));
  return lufsOf(gated);
}

double truePeak(const std::vector<float>& samples) {
  std::vector<std::vector<double>> weights(Oversampling);
  for (int phase = 1; phase < Oversampling; ++phase) {
    const double offset = static_cast<double>(phase) / Oversampling;
    // Sixteen neighbours on either side of a point between samples 0 and 1: k runs from -15 to 16.
    // Phase 0 is the sample itself and needs no weights.
    for (int k = -InterpolationReach + 1; k <= InterpolationReach; ++k) {
      weights[phase].push_back(interpolationWeight(offset - k));
    }
  }
  const auto count = static_cast<std::ptrdiff_t>(samples.size());
  double peak = 0.0;
  for (std::ptrdiff_t n = 0; n < count; ++n) {
    peak = std::max(peak, static_cast<double>(std::abs(samples[n])));
    for (int phase = 1; phase < Oversampling; ++phase) {
      double value = 0.0;
      for (int k = -InterpolationReach + 1; k <= InterpolationReach; ++k) {
        const std::ptrdiff_t at = n + k;
        // Neighbours beyond either end count as silence.
        if (at >= 0 && at < count)
          value += samples[at] * weights[phase][k + InterpolationReach - 1];
      }
      peak = std::max(peak, std::abs(value));
    }
  }
  return peak;
}

double decibels(double linear) { return 20.0 * std::log10(linear); }

void setLoudness(std::vector<float>& samples, int sampleRate, double targetLufs,
                 double ceilingDbtp) {
  const double loudness = integratedLoudness(samples, sampleRate);
  // Silence and an empty sound measure as minus infinity, which would ask for endless gain; they
  // stay as they are.
  if (!std::isfinite(loudness)) return;
  // From -20 LUFS to a target of -16 is 4 dB, but a peak of -3 dB under a ceiling of -1 allows
  // only 2, so the sound ends at -18.
  const double gainDb = std::min(targetLufs - loudness, ceilingDbtp - decibels(truePeak(samples)));
  const auto gain = static_cast<float>(std::pow(10.0, gainDb / 20.0));
  for (float& s : samples) s *= gain;
}

}  // namespace zorvik
