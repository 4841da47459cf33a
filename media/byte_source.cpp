/*
 * Serves reads at any offset from memory, from a file, or from pieces joined end to end. Each read
 * is cut to what lies past its offset, so it may return fewer bytes than asked, or zero at the
 * end. A spliced read walks the pieces in order and passes stretches down to the source below.
 */
#include "media/byte_source.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace zorvik {

std::int64_t MemorySource::size() const { return static_cast<std::int64_t>(bytes_.size()); }

std::int64_t MemorySource::readAt(void* to, std::int64_t count, std::int64_t at) {
  const std::int64_t got = std::clamp<std::int64_t>(size() - at, 0, count);
  if (got > 0) std::memcpy(to, bytes_.data() + at, static_cast<std::size_t>(got));
  return got;
}

std::int64_t FileSource::readAt(void* to, std::int64_t count, std::int64_t at) {
  const std::int64_t wanted = std::clamp<std::int64_t>(size_ - at, 0, count);
  // A read that hit the end leaves error flags set, and with them the next seek and read would
  // fail.
  in_.clear();
  in_.seekg(at);
  in_.read(static_cast<char*>(to), wanted);
  return in_.gcount();
}

void SplicedSource::append(std::string bytes) {
  const auto size = static_cast<std::int64_t>(bytes.size());
  pieces_.push_back({std::move(bytes), 0, size});
  size_ += size;
}

void SplicedSource::appendStretch(std::int64_t at, std::int64_t size) {
  pieces_.push_back({{}, at, size});
  size_ += size;
}

std::int64_t SplicedSource::readAt(void* to, std::int64_t count, std::int64_t at) {
  auto* out = static_cast<char*>(to);
  std::int64_t done = 0;
  std::int64_t pieceStart = 0;
  for (const Piece& piece : pieces_) {
    // With pieces of 44 and 1000 bytes, reading 100 at 40 takes 4 from the first, then 96 from
    // offset 0 of the second.
    const std::int64_t from = at + done - pieceStart;
    if (done < count && from >= 0 && from < piece.size) {
      const std::int64_t wanted = std::min(count - done, piece.size - from);
      std::int64_t got = wanted;
      if (piece.bytes.empty()) {
        got = under_.readAt(out + done, wanted, piece.at + from);
      } else {
        std::memcpy(out + done, piece.bytes.data() + from, static_cast<std::size_t>(wanted));
      }
      done += got;
      if (got < wanted) break;
    }
    pieceStart += piece.size;
  }
  return done;
}

}  // namespace zorvik
