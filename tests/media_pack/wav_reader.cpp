/*
 * Walks the chunks of a RIFF WAVE file held in a string until it has a format and then 16-bit
 * samples, and derives lengths, trailing silence and a mono mix from them.
 */
#include "wav_reader.h"

#include <algorithm>

namespace zorvik::test {
namespace {

// Goes from the highest byte down: 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

}  // namespace

double PcmSound::seconds() const {
  return static_cast<double>(samples.size()) / channels / sampleRate;
}

double PcmSound::trailingSilenceSeconds() const {
  // Searching backwards makes the distance from rbegin the number of zero samples at the end:
  // 17640 of them in stereo at 44100 Hz are 0.2 s.
  const auto lastSound =
      std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return s != 0; });
  return static_cast<double>(lastSound - samples.rbegin()) / channels / sampleRate;
}

std::vector<float> PcmSound::mono() const {
  std::vector<float> mixed(samples.size() / channels, 0.0f);
  // Stops after the last whole frame, so five stereo samples give two mono ones and the fifth is
  // left out.
  for (std::size_t i = 0; i < mixed.size() * channels; ++i) {
    mixed[i / channels] += samples[i] / 32768.0f / static_cast<float>(channels);
  }
  return mixed;
}

std::optional<PcmSound> readPcm(const std::string& bytes) {
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
    return std::nullopt;
  }
  PcmSound sound;
  bool haveFormat = false;
  std::size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const std::uint32_t size = littleEndian(bytes, at + 4, 4);
    const std::size_t body = at + 8;
    // A chunk that claims more bytes than are left makes the whole file unreadable.
    if (body + size > bytes.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      sound.formatTag = static_cast<int>(littleEndian(bytes, body, 2));
      sound.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
      sound.sampleRate = static_cast<int>(littleEndian(bytes, body + 4, 4));
      sound.bitsPerSample = static_cast<int>(littleEndian(bytes, body + 14, 2));
      haveFormat = true;
    } else if (id == "data" && haveFormat && sound.bitsPerSample == 16) {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        sound.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, body + i, 2)));
      }
      return sound;
    }
    // An odd chunk is followed by a pad byte that its size leaves out: a body of 5 bytes moves on
    // by 6.
    at = body + size + (size % 2);
  }
  return std::nullopt;
}

}  // namespace zorvik::test
