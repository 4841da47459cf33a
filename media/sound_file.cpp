/*
 * Opens WAV sounds through libsndfile and decodes them to 16-bit samples, a block of floats at a
 * time. Both open overloads wrap their input in a ByteSource and meet in openHandle, which lets
 * libsndfile parse only the chunks that findWaveChunks picked out and then refuses what
 * whyUnplayable objects to. libsndfile reads through the callbacks of virtualIo, whose user data
 * points into the Handle, so the Handle must stay at one address until its file is closed. decode
 * goes on from where libsndfile stands and does not rewind.
 */
#include "media/sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "media/byte_source.h"
#include "media/wave_chunks.h"
#include "text/reader_language.h"

namespace zorvik {

// What libsndfile reads: a source and where in it libsndfile stands. Outside
// the file's own namespace, as SoundFile::Handle holds one.
struct SoundFileVirtualFile {
  ByteSource* source = nullptr;
  sf_count_t position = 0;
};

namespace {

constexpr sf_count_t FramesPerBlock = 4096;

using VirtualFile = SoundFileVirtualFile;

VirtualFile& fileOf(void* userData) { return *static_cast<VirtualFile*>(userData); }

sf_count_t fileLength(void* userData) { return fileOf(userData).source->size(); }

sf_count_t fileSeek(sf_count_t offset, int whence, void* userData) {
  VirtualFile& file = fileOf(userData);
  const sf_count_t from = whence == SEEK_SET   ? 0
                          : whence == SEEK_CUR ? file.position
                                               : file.source->size();
  // Past the end is allowed, as in a file on disk: reads there find nothing.
  if (offset < -from || offset > std::numeric_limits<sf_count_t>::max() - from) return -1;
  // The sum can neither fall below zero nor overflow here: at position 100 an offset of -100 lands
  // on 0, while -101 has been refused.
  file.position = from + offset;
  return file.position;
}

sf_count_t fileRead(void* to, sf_count_t count, void* userData) {
  VirtualFile& file = fileOf(userData);
  if (count <= 0 || file.position >= file.source->size()) return 0;
  const sf_count_t got = file.source->readAt(to, count, file.position);
  file.position += got;
  return got;
}

sf_count_t refuseWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t fileTell(void* userData) { return fileOf(userData).position; }

SF_VIRTUAL_IO virtualIo = {fileLength, fileSeek, fileRead, refuseWrite, fileTell};

// The mask drops the container and byte order bits, so a plain and an extensible header over the
// same samples get the same answer.
bool isPlayableEncoding(int format) {
  switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
    case SF_FORMAT_IMA_ADPCM:
    case SF_FORMAT_MS_ADPCM:
      return true;
    default:
      return false;
  }
}

std::string encodingName(int format) {
  SF_FORMAT_INFO info{};
  info.format = format & SF_FORMAT_SUBMASK;
  if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || info.name == nullptr) {
    return "unknown";
  }
  return info.name;
}

// An empty text means the sound can be played. The rate is checked before the length, so the frame
// limit is worked out from a rate already in range: at 44100 Hz it is 13,230,000 frames, and a
// sound of exactly that many passes.
std::string whyUnplayable(const SF_INFO& info) {
  if (!isPlayableEncoding(info.format)) {
    return readerText(
        inCatalogue("Media", "its sound is stored as %1, which the game does not play"),
        {encodingName(info.format)});
  }
  if (info.channels != 1 && info.channels != 2) {
    return readerText(inCatalogue("Media", "%1 channels; only mono and stereo sounds play"),
                      {std::to_string(info.channels)});
  }
  if (info.samplerate < MinSoundSampleRate || info.samplerate > MaxSoundSampleRate) {
    return readerText(inCatalogue("Media", "a sample rate of %1 Hz; rates from %2 to %3 Hz play"),
                      {std::to_string(info.samplerate), std::to_string(MinSoundSampleRate),
                       std::to_string(MaxSoundSampleRate)});
  }
  if (info.frames > static_cast<sf_count_t>(MaxSoundSeconds) * info.samplerate) {
    return readerText(inCatalogue("Media", "longer than %1 minutes"),
                      {std::to_string(MaxSoundSeconds / 60)});
  }
  return {};
}

std::string tooLarge() {
  return readerText(inCatalogue("Media", "larger than %1 MB"),
                    {std::to_string(MaxSoundFileBytes >> 20)});
}

// Scaling by 32768 gives 16-bit PCM back unchanged, as libsndfile divides by the same number. A
// sample of 1.0 comes to 32768 and is cut to 32767, while -1.0 fits as -32768. NaN has to go
// first, since clamp lets it through and lrint has no defined result for it.
std::int16_t toInt16(float sample) {
  if (std::isnan(sample)) return 0;
  const long scaled = std::lrint(std::clamp(sample, -1.0f, 1.0f) * 32768.0f);
  return static_cast<std::int16_t>(std::clamp(scaled, -32768L, 32767L));
}

}  // namespace

// The destructor body closes the libsndfile handle while the sources still exist. The members then
// go in reverse order, so soundChunks, which reads from source, goes before it; keep source
// declared first.
struct SoundFile::Handle {
  explicit Handle(std::unique_ptr<ByteSource> from) : source(std::move(from)) {}
  ~Handle() {
    if (file != nullptr) sf_close(file);
  }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;

  std::unique_ptr<ByteSource> source;
  // The chunks of the source that libsndfile reads.
  std::unique_ptr<ByteSource> soundChunks;
  SoundFileVirtualFile virtualFile;
  // libsndfile wants the format field zero when it opens a file for reading.
  SF_INFO info{};
  SNDFILE* file = nullptr;
};

SoundFile::SoundFile(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

SoundFile::~SoundFile() = default;

std::unique_ptr<SoundFile> SoundFile::open(std::span<const std::uint8_t> bytes,
                                           std::string& error) {
  return openHandle(std::make_unique<Handle>(std::make_unique<MemorySource>(bytes)), error);
}

std::unique_ptr<SoundFile> SoundFile::open(const std::string& path, std::string& error) {
  std::error_code failed;
  const std::uintmax_t size = std::filesystem::file_size(path, failed);
  if (failed) {
    error = failed.message();
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) {
    error = readerText(inCatalogue("Media", "cannot be read"));
    return nullptr;
  }
  const auto length = static_cast<std::int64_t>(size);
  return openHandle(std::make_unique<Handle>(std::make_unique<FileSource>(std::move(in), length)),
                    error);
}

std::unique_ptr<SoundFile> SoundFile::openHandle(std::unique_ptr<Handle> handle,
                                                 std::string& error) {
  ByteSource& source = *handle->source;
  if (source.size() > MaxSoundFileBytes) {
    error = tooLarge();
    return nullptr;
  }
  const std::optional<WaveChunks> chunks = findWaveChunks(source, error);
  if (!chunks) return nullptr;
  handle->soundChunks = soundChunksOf(source, *chunks);
  // The callbacks already run during sf_open_virtual, so the source has to be in place before that
  // call.
  handle->virtualFile.source = handle->soundChunks.get();
  handle->file = sf_open_virtual(&virtualIo, SFM_READ, &handle->info, &handle->virtualFile);
  if (handle->file == nullptr) {
    error = sf_error_number(sf_error(nullptr));
    return nullptr;
  }
  // On success this also clears whatever the caller's error held. On a refusal, returning destroys
  // handle, which closes the file.
  error = whyUnplayable(handle->info);
  if (!error.empty()) return nullptr;
  return std::unique_ptr<SoundFile>(new SoundFile(std::move(handle)));
}

int SoundFile::sampleRate() const { return handle_->info.samplerate; }

int SoundFile::channels() const { return handle_->info.channels; }

std::int64_t SoundFile::frames() const { return handle_->info.frames; }

std::optional<DecodedSound> SoundFile::decode(std::stop_token stop) {
  DecodedSound sound{sampleRate(), channels(), {}};
  sound.samples.resize(static_cast<std::size_t>(frames() * channels()));
  std::vector<float> block(static_cast<std::size_t>(FramesPerBlock * channels()));
  std::size_t filled = 0;
  while (filled < sound.samples.size()) {
    if (stop.stop_requested()) return std::nullopt;
    const sf_count_t got = sf_readf_float(handle_->file, block.data(), FramesPerBlock);
    if (got <= 0) break;
    // The cap keeps the write inside samples should a block bring more than the header's count.
    // For 10000 frames the reads bring 4096, 4096 and 1808.
    const std::size_t count =
        std::min(static_cast<std::size_t>(got * channels()), sound.samples.size() - filled);
    std::transform(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(count),
                   sound.samples.begin() + static_cast<std::ptrdiff_t>(filled), toInt16);
    filled += count;
  }
  // An ADPCM file may end inside its last block.
  sound.samples.resize(filled);
  return sound;
}

// The default stop token never asks for a stop, so once open succeeds the result holds a sound and
// error is empty.
std::optional<DecodedSound> decodeSoundFile(const std::string& path, std::string& error) {
  const std::unique_ptr<SoundFile> file = SoundFile::open(path, error);
  if (file == nullptr) return std::nullopt;
  return file->decode();
}

}  // namespace zorvik
