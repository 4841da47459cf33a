// Any bytes at all may sit in a sound file of the media folder. Opening must
// give a sound or a reason; a sound must decode to what its header announced,
// and survive the changes a sound device may ask for.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "media/sound_conversion.h"
#include "media/sound_file.h"

namespace {

void check(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  const auto file = zorvik::SoundFile::open(std::span(data, size), error);
  if (file == nullptr) {
    check(!error.empty());  // a refusal always says why
    return 0;
  }
  check(file->channels() == 1 || file->channels() == 2);
  check(file->sampleRate() >= zorvik::MinSoundSampleRate &&
        file->sampleRate() <= zorvik::MaxSoundSampleRate);
  const auto sound = file->decode();
  check(sound.has_value());
  check(sound->channels == file->channels() && sound->sampleRate == file->sampleRate());
  check(sound->frames() <= file->frames());
  check(sound->samples.size() % static_cast<std::size_t>(sound->channels) == 0);
  const zorvik::DecodedSound forDevice = zorvik::resampled(zorvik::remixed(*sound, 2), 44100);
  check(forDevice.samples.size() == static_cast<std::size_t>(forDevice.frames()) * 2);
  return 0;
}
