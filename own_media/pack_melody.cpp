/*
 * Converts a sound file to the pack's WAV form, holding all its samples in memory. Size, sample
 * rate, channel count and stated length are checked before any frame is decoded; then the samples
 * are mixed, resampled, given their silence and levelled, in that order. A refusal returns nothing
 * and leaves the reason in error.
 */
#include "own_media/pack_melody.h"

#include <sndfile.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>
#include <vector>

#include "media/loudness.h"
#include "media/sound_file.h"
#include "media/wav_writer.h"
#include "media_folder/media_pack_format.h"
#include "text/reader_language.h"

namespace zorvik {
namespace {

constexpr sf_count_t FramesPerBlock = 4096;

// Closes the file on every way out of packMelodyFrom. Pass it by reference: a copy would close the
// same handle twice.
struct SoundHandle {
  ~SoundHandle() {
    if (file != nullptr) sf_close(file);
  }
  SNDFILE* file = nullptr;
  // Zeroed because sf_open, when reading, expects the format field to be 0 on entry.
  SF_INFO info{};
};

// Every frame, its channels averaged.
std::vector<float> monoFrames(SoundHandle& sound) {
  const auto channels = static_cast<std::size_t>(sound.info.channels);
  // A second limit beside the header's frame count, so memory use does not hang on what the file
  // claims. It is tested between blocks, so the result may run over by less than one block.
  const auto mostFrames =
      static_cast<std::size_t>(MaxSoundSeconds) * static_cast<std::size_t>(sound.info.samplerate);
  std::vector<float> block(static_cast<std::size_t>(FramesPerBlock) * channels);
  std::vector<float> mono;
  sf_count_t got = 0;
  while (mono.size() < mostFrames &&
         (got = sf_readf_float(sound.file, block.data(), FramesPerBlock)) > 0) {
    for (std::size_t frame = 0; frame < static_cast<std::size_t>(got); ++frame) {
      float sum = 0.0f;
      for (std::size_t c = 0; c < channels; ++c) sum += block[frame * channels + c];
      mono.push_back(sum / static_cast<float>(channels));
    }
  }
  return mono;
}

// At the new rate by straight-line interpolation between neighbouring samples.
std::vector<float> atRate(const std::vector<float>& samples, int from, int to) {
  if (from == to || samples.empty()) return samples;
  // From 8000 to 16000 Hz, 100 samples become 200 and step is 0.5: out[3] lies at position 1.5,
  // halfway between samples 1 and 2.
  const auto count = static_cast<std::size_t>(static_cast<double>(samples.size()) * to / from);
  std::vector<float> out(count);
  const double step = static_cast<double>(from) / to;
  for (std::size_t i = 0; i < count; ++i) {
    const double position = static_cast<double>(i) * step;
    const auto before = static_cast<std::size_t>(position);
    // The last outputs can fall past the last sample, as position 99.5 does among 100 samples;
    // both neighbours are then that last sample, and its value is held.
    const std::size_t after = std::min(before + 1, samples.size() - 1);
    const auto fraction = static_cast<float>(position - static_cast<double>(before));
    out[i] = samples[before] + (samples[after] - samples[before]) * fraction;
  }
  return out;
}

std::string whyNotReadable(const std::string& path) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) {
    return readerText(inCatalogue("OwnMedia", "%1 cannot be read: %2"), {path, failure.message()});
  }
  if (size > static_cast<std::uintmax_t>(MaxSoundFileBytes)) {
    return readerText(inCatalogue("OwnMedia", "%1 is larger than %2 MB"),
                      {path, std::to_string(MaxSoundFileBytes >> 20)});
  }
  return {};
}

}  // namespace

std::optional<std::string> packMelodyFrom(const std::string& path, std::string& error) {
  error = whyNotReadable(path);
  if (!error.empty()) return std::nullopt;
  SoundHandle sound;
  sound.file = sf_open(path.c_str(), SFM_READ, &sound.info);
  if (sound.file == nullptr) {
    // There is no handle to ask, and sf_strerror(nullptr) gives the reason for the failed open.
    error = readerText(inCatalogue("OwnMedia",
                                   "%1 is not a sound the game can read (WAV, FLAC, "
                                   "Ogg Vorbis and more): %2"),
                       {path, sf_strerror(nullptr)});
    return std::nullopt;
  }
  if (sound.info.samplerate < MinSoundSampleRate || sound.info.samplerate > MaxSoundSampleRate ||
      sound.info.channels < 1) {
    error = readerText(
        inCatalogue("OwnMedia", "%1 has a sample rate of %2 Hz, which the game does not take"),
        {path, std::to_string(sound.info.samplerate)});
    return std::nullopt;
  }
  if (sound.info.frames > static_cast<sf_count_t>(MaxSoundSeconds) * sound.info.samplerate) {
    error = readerText(inCatalogue("OwnMedia", "%1 is longer than %2 minutes"),
                       {path, std::to_string(MaxSoundSeconds / 60)});
    return std::nullopt;
  }
  std::vector<float> samples = atRate(monoFrames(sound), sound.info.samplerate, PackSampleRate);
  // Tested before the silence is added, or a file without frames would become a melody of nothing
  // but silence.
  if (samples.empty()) {
    error = readerText(inCatalogue("OwnMedia", "%1 holds no sound"), {path});
    return std::nullopt;
  }
  samples.resize(samples.size() +
                 static_cast<std::size_t>(PackTrailingSilenceSeconds * PackSampleRate));
  // Levelled with its silence, as the pack's melodies are.
  setLoudness(samples, PackSampleRate, PackMelodyLoudness, PackTruePeakCeiling);
  return monoWavFile(samples, PackSampleRate);
}

std::vector<std::string> readableSoundExtensions() {
  int count = 0;
  // These commands ask about the library rather than an open file, so the handle is null. A kind
  // is requested by its index in info.format, and the call fills in the rest.
  sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
  std::vector<std::string> extensions;
  for (int i = 0; i < count; ++i) {
    SF_FORMAT_INFO info{};
    info.format = i;
    if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info) == 0 &&
        info.extension != nullptr) {
      extensions.emplace_back(info.extension);
    }
  }
  return extensions;
}

}  // namespace zorvik
