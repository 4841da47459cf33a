/*
 * Turns a path into samples ready for the sink, through steps that each may end the cue early. The
 * file is checked first, then the default output is asked for, and only then is the sound decoded
 * and fitted to that output. An early return leaves the format invalid, which the player takes as
 * nothing to play.
 */
#include "sound_module/cue_preparation.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "media/sound_conversion.h"
#include "media/sound_file.h"
#include "sound_module/default_output.h"

namespace zorvik {
namespace {

// The 16-bit format for a sound of this rate and channel count: its own when
// the device takes it (PulseAudio takes any), or else the device's preferred
// rate and channels.
QAudioFormat outputFormatFor(const QAudioDevice& device, int sampleRate, int channels) {
  QAudioFormat format;
  format.setSampleFormat(QAudioFormat::Int16);
  format.setSampleRate(sampleRate);
  format.setChannelCount(channels);
  // If a device refuses 22050 Hz mono and prefers 48000 Hz stereo, the result is 48000 Hz stereo,
  // still 16-bit whatever sample type it prefers.
  if (device.isFormatSupported(format)) return format;
  const QAudioFormat preferred = device.preferredFormat();
  format.setSampleRate(preferred.sampleRate());
  format.setChannelCount(preferred.channelCount());
  return format;
}

}  // namespace

PreparedCue prepareCue(const std::string& path, std::stop_token stop, bool soundEngineStarted) {
  PreparedCue cue{path, {}, {}, {}, {}};
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(path, ignored)) return cue;
  const std::unique_ptr<SoundFile> file = SoundFile::open(path, cue.error);
  if (file == nullptr || stop.stop_requested()) return cue;
  const std::optional<std::string> output = askDefaultOutputName(stop);
  if (!output) return cue;
  // Must come before outputNamed(), which reads Qt's list of outputs.
  if (!soundEngineStarted) {
    cue.needsSoundEngine = true;
    return cue;
  }
  cue.device = outputNamed(*output);
  if (cue.device.isNull()) return cue;
  std::optional<DecodedSound> sound = file->decode(stop);
  if (!sound) return cue;
  const QAudioFormat format = outputFormatFor(cue.device, sound->sampleRate, sound->channels);
  if (format.channelCount() != sound->channels) *sound = remixed(*sound, format.channelCount());
  // Compares with the sound as remixed, so each conversion runs only when its own value differs.
  if (format.sampleRate() != sound->sampleRate) *sound = resampled(*sound, format.sampleRate());
  cue.format = format;
  cue.samples = std::move(sound->samples);
  return cue;
}

}  // namespace zorvik
