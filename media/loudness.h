#pragma once

// How loud a sound is to the ear, measured the way broadcast loudness meters do
// (ITU-R BS.1770, as used by EBU R128), and how high its waveform swings between
// the samples once a player has turned it back into sound.

#include <vector>

namespace zorvik {

// Integrated loudness of a mono sound in LUFS: the K-weighted mean square over
// 400 ms blocks that overlap by three quarters, leaving out silent blocks and
// blocks 10 LU below the rest. A sound shorter than one block is measured as
// one block; silence measures -infinity.
double integratedLoudness(const std::vector<float>& samples, int sampleRate);

// The largest magnitude of the waveform between and on the samples, found by
// four-times oversampling, as a share of full scale.
double truePeak(const std::vector<float>& samples);

double decibels(double linear);

// Scales the sound to `targetLufs`, or less where its true peak would
// otherwise rise above `ceilingDbtp` (decibels of full scale).
void setLoudness(std::vector<float>& samples, int sampleRate, double targetLufs,
                 double ceilingDbtp);

}  // namespace zorvik
