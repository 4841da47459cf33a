#pragma once

// WAV sounds read through libsndfile, as sound editors, phones and recorders
// write them: integer PCM of 8, 16, 24 or 32 bits, 32- and 64-bit float,
// A-law and mu-law, IMA and Microsoft ADPCM, with a plain or an extensible
// (WAVE_FORMAT_EXTENSIBLE) header, at any usual sample rate, mono or stereo.
// Opening a file reads and checks its header only, one file at a time in the
// whole program (libsndfile keeps the reason of a failed open in a global of
// its own); the frames are decoded afterwards, on whatever thread the caller
// likes, and can be given up on the way. Every refusal comes with a reason
// that a parent can act on.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

namespace zorvik {

// Larger files are refused before a byte of them is read, longer sounds
// before any frame is decoded: together they bound what one sound costs.
inline constexpr std::int64_t MaxSoundFileBytes = 32 * 1024 * 1024;
inline constexpr int MaxSoundSeconds = 300;
inline constexpr int MinSoundSampleRate = 1000;
inline constexpr int MaxSoundSampleRate = 384000;

// A whole sound as 16-bit frames at the file's own rate; a stereo frame is
// the left sample, then the right one.
struct DecodedSound {
  int sampleRate = 0;
  int channels = 0;
  std::vector<std::int16_t> samples;

  std::int64_t frames() const {
    return channels == 0 ? 0 : static_cast<std::int64_t>(samples.size()) / channels;
  }
};

class SoundFile {
 public:
  // A file that passed every check, or nullptr and the reason in error.
  static std::unique_ptr<SoundFile> open(const std::string& path, std::string& error);
  // The same for a file held in memory; the bytes must outlive the SoundFile.
  static std::unique_ptr<SoundFile> open(std::span<const std::uint8_t> bytes, std::string& error);

  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  int sampleRate() const;
  int channels() const;
  std::int64_t frames() const;

  // Every frame, or nothing once stop is requested; once a file. Float
  // samples beyond full scale are clipped.
  std::optional<DecodedSound> decode(std::stop_token stop = {});

 private:
  struct Handle;

  explicit SoundFile(std::unique_ptr<Handle> handle);
  static std::unique_ptr<SoundFile> openHandle(std::unique_ptr<Handle> handle, std::string& error);

  std::unique_ptr<Handle> handle_;
};

// Decodes a whole file at once: the sound, or nothing and the reason in error.
std::optional<DecodedSound> decodeSoundFile(const std::string& path, std::string& error);

}  // namespace zorvik
