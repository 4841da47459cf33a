#pragma once

// Bytes to read at any offset, of a length fixed when the source is made: a
// file that grows while it is read is read no further than it was long when
// it was opened. The sound reader reads files through these.

#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace zorvik {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::int64_t size() const = 0;
  // Up to count bytes from offset at, which lie inside the source; how many it read.
  virtual std::int64_t readAt(void* to, std::int64_t count, std::int64_t at) = 0;
};

class MemorySource : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::int64_t size() const override;
  std::int64_t readAt(void* to, std::int64_t count, std::int64_t at) override;

 private:
  std::span<const std::uint8_t> bytes_;
};

class FileSource : public ByteSource {
 public:
  FileSource(std::ifstream in, std::int64_t size) : in_(std::move(in)), size_(size) {}

  std::int64_t size() const override { return size_; }
  std::int64_t readAt(void* to, std::int64_t count, std::int64_t at) override;

 private:
  std::ifstream in_;
  std::int64_t size_;
};

// Pieces laid end to end: bytes of its own, and stretches of another source,
// which must outlive it.
class SplicedSource : public ByteSource {
 public:
  explicit SplicedSource(ByteSource& under) : under_(under) {}

  void append(std::string bytes);
  void appendStretch(std::int64_t at, std::int64_t size);

  std::int64_t size() const override { return size_; }
  std::int64_t readAt(void* to, std::int64_t count, std::int64_t at) override;

 private:
  struct Piece {
    std::string bytes;  // when empty, the stretch of the source below
    std::int64_t at = 0;
    std::int64_t size = 0;
  };

  ByteSource& under_;
  std::vector<Piece> pieces_;
  std::int64_t size_ = 0;
};

}  // namespace zorvik
