// The sounds of the pack: every cue and melody is a 16-bit PCM WAV that the
// game's sound reader reads sample for sample, never clipped, and ending in
// silence that a sound backend may cut without losing a note. How loud each
// one is: sound_levels_test.

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "generated_pack.h"
#include "media/loudness.h"
#include "media/sound_file.h"
#include "tools/sound/levels.h"
#include "wav_reader.h"

namespace zorvik {
namespace {

struct SoundFile {
  std::string name;
  double shortestSeconds;  // of the sounding part
  double longestSeconds;
};

std::vector<SoundFile> allSounds() {
  std::vector<SoundFile> sounds = {
      {"01.wav", 0.2, 3.0}, {"02.wav", 0.2, 3.0}, {"03.wav", 0.2, 3.0}, {"39.wav", 2.0, 10.0}};
  // A pool picture's melody plays while its picture lies open: a few seconds.
  for (int n = 0; n <= 37; ++n) sounds.push_back({std::to_string(n) + ".wav", 4.0, 8.0});
  return sounds;
}

TEST(MediaPackSounds, EverySoundIsCleanPcmEndingInSilence) {
  for (const SoundFile& sound : allSounds()) {
    SCOPED_TRACE(sound.name);
    const QString path = QDir(test::generatedPack().path())
                             .filePath(QString::fromStdString("Bin/Melody/" + sound.name));
    const auto pcm = test::readPcm(test::readBytes(path));
    ASSERT_TRUE(pcm.has_value());
    std::string error;
    const auto decoded = decodeSoundFile(path.toStdString(), error);
    ASSERT_TRUE(decoded.has_value()) << error;
    EXPECT_EQ(decoded->sampleRate, pcm->sampleRate);
    EXPECT_EQ(decoded->channels, pcm->channels);
    EXPECT_TRUE(decoded->samples == pcm->samples) << "the game's reader reads other samples";
    EXPECT_EQ(pcm->formatTag, 1);
    EXPECT_EQ(pcm->bitsPerSample, 16);
    EXPECT_TRUE(pcm->channels == 1 || pcm->channels == 2);
    EXPECT_TRUE(pcm->sampleRate == 44100 || pcm->sampleRate == 22050);
    // A player's resampler must not clip between the samples either.
    EXPECT_LE(decibels(truePeak(pcm->mono())), levels::TruePeakCeiling + 0.01)
        << "too close to clipping";
    EXPECT_GE(pcm->trailingSilenceSeconds(), 0.2);
    EXPECT_GE(pcm->soundingSeconds(), sound.shortestSeconds);
    EXPECT_LE(pcm->soundingSeconds(), sound.longestSeconds);
  }
}

// A sound that starts or stops at full swing clicks; ours fade in from zero
// and fade out to almost nothing before the silence begins.
TEST(MediaPackSounds, EverySoundFadesInAndOut) {
  for (const SoundFile& sound : allSounds()) {
    SCOPED_TRACE(sound.name);
    const auto pcm = test::readPcm(
        test::readBytes(QDir(test::generatedPack().path())
                            .filePath(QString::fromStdString("Bin/Melody/" + sound.name))));
    ASSERT_TRUE(pcm.has_value());
    EXPECT_EQ(pcm->samples.front(), 0);
    const auto soundEnd =
        static_cast<std::size_t>(pcm->soundingSeconds() * pcm->sampleRate * pcm->channels);
    const std::size_t fade = pcm->sampleRate * pcm->channels / 2000;  // the last half millisecond
    int loudestAtTheEnd = 0;
    for (std::size_t i = soundEnd - fade; i < soundEnd; ++i) {
      loudestAtTheEnd = std::max(loudestAtTheEnd, std::abs(static_cast<int>(pcm->samples[i])));
    }
    EXPECT_LT(loudestAtTheEnd, 32768 / 50);
  }
}

}  // namespace
}  // namespace zorvik
