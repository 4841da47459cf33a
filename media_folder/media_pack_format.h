#pragma once

// The form of the pack's pictures and sounds: what the generator writes and
// what a parent's own files are turned into.

namespace zorvik {

// Every picture is a square of this side, twice the size the game shows it,
// so it stays crisp on a HiDPI screen.
inline constexpr int PackPictureSide = 640;

// The JPEG quality every picture is written with: no blocks to be seen at
// twice the size.
inline constexpr int PackJpegQuality = 90;

// Every sound is 16-bit PCM mono at this rate.
inline constexpr int PackSampleRate = 44100;

// The melodies' integrated loudness in LUFS, and the ceiling no sound's true
// peak rises above, in decibels of full scale (see media/loudness.h).
inline constexpr double PackMelodyLoudness = -16.0;
inline constexpr double PackTruePeakCeiling = -1.0;

// Every sound ends in this much silence, because one sound backend cuts away
// the last moments of a file.
inline constexpr double PackTrailingSilenceSeconds = 0.3;

}  // namespace zorvik
