/*
 * Judges from the first 100 bytes of a file whether all its pages have arrived, by comparing its
 * size on disk with page size times page count. The checks run from the weakest evidence to the
 * strongest, and each one that cannot tell answers false.
 */
#include "class_record/cut_short_file.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace zorvik {
namespace {

// SQLite's file header: its first 100 bytes.
constexpr std::size_t HeaderSize = 100;
// The length is given because the closing zero byte belongs to the mark; a view made from the
// literal alone would end before it.
constexpr std::string_view Magic{"SQLite format 3\0", 16};
constexpr std::size_t PageSizeAt = 16;
constexpr std::size_t ChangeCounterAt = 24;
constexpr std::size_t PageCountAt = 28;
constexpr std::size_t ValidForAt = 92;

using Header = std::array<unsigned char, HeaderSize>;

// The bytes 0x10 0x00 give 4096. At most 4 bytes fit the result.
std::uint32_t bigEndian(const Header& header, std::size_t at, std::size_t bytes) {
  std::uint32_t number = 0;
  for (std::size_t i = 0; i < bytes; ++i) number = number << 8 | header[at + i];
  return number;
}

}  // namespace

bool isCutShort(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  Header header{};
  in.read(reinterpret_cast<char*>(header.data()), HeaderSize);
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got < Magic.size() ||
      std::string_view(reinterpret_cast<const char*>(header.data()), Magic.size()) != Magic) {
    return false;
  }
  if (got < HeaderSize) return true;
  // The count of pages is written by every SQLite since 2010; an older writer
  // leaves the change counter and this mark apart.
  if (bigEndian(header, ChangeCounterAt, 4) != bigEndian(header, ValidForAt, 4)) return false;
  const std::uint32_t pageSizeField = bigEndian(header, PageSizeAt, 2);
  // The two-byte field cannot hold 65536, so SQLite stores 1 for it. The wide type keeps the
  // product below from overflowing 32 bits.
  const std::uintmax_t pageSize = pageSizeField == 1 ? 65536 : pageSizeField;
  std::error_code gone;
  const std::uintmax_t size = std::filesystem::file_size(file, gone);
  return !gone && size < pageSize * bigEndian(header, PageCountAt, 4);
}

}  // namespace zorvik
