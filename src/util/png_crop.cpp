/*
 * Stores a picture's crop in a PNG's bytes and finds it again without decoding any pixels. The
 * writer puts the text chunk straight after IHDR, so the reader, stepping from chunk to chunk,
 * meets it before the image data, where it stops looking. Lengths and CRCs are big-endian, as PNG
 * has them.
 */
#include "util/png_crop.h"

#include <array>
#include <cstdint>
#include <sstream>

namespace dome {
namespace {

constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t Crc(std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) c = table[(c ^ b) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// Needs four bytes from `at` on. Without the cast to unsigned char, a signed char of 0x80 or more
// would spread its sign over the higher bits.
std::uint32_t ReadU32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) << 24 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3]));
}

void PutU32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xff));
}

}  // namespace

std::string WithPngCrop(std::string_view png, const PngCrop& crop) {
  // The signature, then IHDR: length, type, 13 bytes, CRC.
  constexpr std::size_t kHeaderEnd = 8 + 4 + 4 + 13 + 4;
  if (png.size() < kHeaderEnd || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR") return {};
  std::ostringstream text;
  text << crop.x << ' ' << crop.y << ' ' << crop.fullW << ' ' << crop.fullH;
  std::string data = "tEXt" + std::string(kPngCropKey) + '\0' + text.str();
  std::string out(png.substr(0, kHeaderEnd));
  // The length leaves out the type, which the CRC covers: "3 4 640 480" gives 9 key bytes, a NUL
  // and 11 of text, so 21 of the 25 in `data`.
  PutU32(out, static_cast<std::uint32_t>(data.size() - 4));
  out += data;
  PutU32(out, Crc(data));
  out += png.substr(kHeaderEnd);
  return out;
}

std::optional<PngCrop> ReadPngCrop(std::string_view png) {
  if (png.size() < 8 || png.substr(0, 8) != kSignature) return std::nullopt;
  for (std::size_t at = 8; at + 12 <= png.size();) {
    std::uint32_t length = ReadU32(png, at);
    std::string_view type = png.substr(at + 4, 4);
    // The loop's condition keeps the subtraction from wrapping below zero; a length past the end
    // stops here, before it is used.
    if (type == "IDAT" || type == "IEND" || length > png.size() - at - 12) return std::nullopt;
    std::string_view data = png.substr(at + 8, length);
    if (type == "tEXt" && data.size() > kPngCropKey.size() && data.substr(0, kPngCropKey.size()) == kPngCropKey &&
        data[kPngCropKey.size()] == '\0') {
      std::istringstream in{std::string(data.substr(kPngCropKey.size() + 1))};
      PngCrop c;
      // The first chunk with the key decides: if its numbers are unreadable or out of range, no
      // later one is tried.
      if (in >> c.x >> c.y >> c.fullW >> c.fullH && c.x >= 0 && c.y >= 0 && c.fullW > 0 && c.fullH > 0) return c;
      return std::nullopt;
    }
    at += 12 + length;
  }
  return std::nullopt;
}

}  // namespace dome
