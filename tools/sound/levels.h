#pragma once

// How loud each sound of the pack plays, as integrated loudness in LUFS (see
// loudness.h). The melodies share one level, whatever their instrument, so no
// picture's tune is louder than another's. The cues are set against them: the
// right-answer ding as loud as a melody, the new-round jingle a little softer,
// the wrong-answer "oh-oh" clearly softer still, and the fanfare of the won
// final a little louder than any melody.

#include "media_folder/media_pack_format.h"

namespace zorvik::levels {

inline constexpr double Melody = PackMelodyLoudness;
inline constexpr double Fanfare = -15.0;
inline constexpr double RightDing = -16.0;
inline constexpr double NewRoundJingle = -18.5;
inline constexpr double Oops = -21.0;

// No sound swings higher than this, in decibels of full scale, between its
// samples as well as on them.
inline constexpr double TruePeakCeiling = PackTruePeakCeiling;

}  // namespace zorvik::levels
