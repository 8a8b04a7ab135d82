#include "platform/audio/OggVorbisHeaders.h"

#include <array>
#include <cstring>

namespace quorb::platform {
namespace {

constexpr std::size_t kPageHeaderBytes = 27;
constexpr std::size_t kChecksumAt = 22;
constexpr std::uint8_t kFirstPageFlag = 0x02;
constexpr std::size_t kIdentificationBytes = 30;
constexpr std::uint64_t kUnknownGranule = ~std::uint64_t{0};

bool Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return false;
}

std::uint32_t Little32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint64_t Little64(const unsigned char* p) {
  return static_cast<std::uint64_t>(Little32(p)) | static_cast<std::uint64_t>(Little32(p + 4)) << 32;
}

// Ogg's page checksum: CRC-32 with polynomial 0x04c11db7, not reflected, starting from 0.
const std::array<std::uint32_t, 256>& CrcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  return table;
}

// The page that starts at `at`, if one fits in the buffer: its length in bytes.
struct Page {
  std::size_t length = 0;
  std::size_t dataAt = 0;  // offset of the first data byte
};

bool PageAt(std::string_view bytes, std::size_t at, Page& page) {
  if (bytes.size() - at < kPageHeaderBytes) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  if (std::memcmp(p, "OggS", 4) != 0 || p[4] != 0) return false;
  const std::size_t segments = p[26];
  if (bytes.size() - at < kPageHeaderBytes + segments) return false;
  std::size_t data = 0;
  for (std::size_t i = 0; i < segments; ++i) data += p[kPageHeaderBytes + i];
  const std::size_t length = kPageHeaderBytes + segments + data;
  if (bytes.size() - at < length) return false;
  page.length = length;
  page.dataAt = at + kPageHeaderBytes + segments;
  return true;
}

bool ChecksumHolds(std::string_view bytes, std::size_t at, std::size_t length) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
  const auto& table = CrcTable();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const unsigned char b = i >= kChecksumAt && i < kChecksumAt + 4 ? 0 : p[i];
    crc = (crc << 8) ^ table[((crc >> 24) ^ b) & 0xff];
  }
  return crc == Little32(p + kChecksumAt);
}

}  // namespace

bool OggVorbisHeaders::Read(std::string_view bytes, Facts& out, std::string* error) {
  bool incomplete = false;
  return ReadEnds(bytes, bytes, bytes.size(), out, error, &incomplete);
}

bool OggVorbisHeaders::ReadEnds(std::string_view head, std::string_view tail, std::uint64_t size, Facts& out,
                                std::string* error, bool* incomplete) {
  *incomplete = false;
  Page first;
  if (!PageAt(head, 0, first)) {
    // The first page may run past the bytes at hand; the whole file tells.
    if (head.size() < size) *incomplete = true;
    return Fail(error, "no Ogg page at the start");
  }
  const auto* b = reinterpret_cast<const unsigned char*>(head.data());
  if (!(b[5] & kFirstPageFlag)) return Fail(error, "the first Ogg page does not begin a stream");
  // The identification header is the first packet, alone on the first page.
  std::size_t packet = 0;
  const std::size_t segments = b[26];
  for (std::size_t i = 0; i < segments; ++i) {
    packet += b[kPageHeaderBytes + i];
    if (b[kPageHeaderBytes + i] < 255) break;
  }
  if (packet < kIdentificationBytes) return Fail(error, "no Vorbis identification header");
  const unsigned char* id = b + first.dataAt;
  if (id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0 || Little32(id + 7) != 0 || !(id[29] & 1))
    return Fail(error, "not a Vorbis stream");
  const int channels = id[11];
  const std::uint32_t rate = Little32(id + 12);
  const std::uint32_t serial = Little32(b + 14);

  // The last whole page with a good checksum: the page that starts latest, looked for from the
  // end back to the earliest place a last page can start. Only the page found is checksummed,
  // not every page of the file's tail (which was most of measuring a song). Offsets below are
  // the file's; the tail holds its last bytes.
  const std::uint64_t earliest = size > first.length + kMaxPageBytes ? size - kMaxPageBytes : first.length;
  const std::uint64_t tailAt = size - tail.size();
  const std::size_t from = earliest > tailAt ? static_cast<std::size_t>(earliest - tailAt) : 0;
  const auto* t = reinterpret_cast<const unsigned char*>(tail.data());
  std::uint64_t granule = kUnknownGranule;
  bool found = false;
  for (std::size_t at = tail.size() >= kPageHeaderBytes ? tail.size() - kPageHeaderBytes + 1 : 0; at-- > from;) {
    if (t[at] != 'O') continue;
    Page page;
    if (PageAt(tail, at, page) && Little32(t + at + 14) == serial && ChecksumHolds(tail, at, page.length)) {
      granule = Little64(t + at + 6);
      found = true;
      break;
    }
  }
  if (!found && tailAt > earliest) {
    // The last page may start before the bytes at hand.
    *incomplete = true;
    return Fail(error, "no last Ogg page within the file's end");
  }
  if (!found || granule == kUnknownGranule) return Fail(error, "no last Ogg page with a length");
  if (granule == 0) return Fail(error, "no samples");
  out.channels = channels;
  out.sampleRate = rate > 0x7fffffffu ? -1 : static_cast<int>(rate);
  out.frames = granule;
  return true;
}

}  // namespace quorb::platform
