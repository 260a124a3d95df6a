#include "backends/sdl/png_read.h"

#include <libdeflate.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>

namespace dome::sdl {

namespace {

std::uint32_t Be32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | std::uint32_t{p[3]};
}

// What the decoder needs to know of a row, as it arrives. The checks that
// have failed are not made again: most pictures show at once that they are
// not one colour, and opaque ones need no place of their visible part.
void Gather(const std::uint32_t* row, int y, int w, bool alpha, PngPixels& out) {
  const std::uint32_t first = out.pixels[0];
  if (out.solid)
    for (int x = 0; x < w && out.solid; ++x) out.solid = row[x] == first;
  if (!alpha) {
    if (y == 0) out.x0 = out.y0 = 0, out.x1 = w - 1;
    out.y1 = y;
    return;
  }
  if (out.opaque)
    for (int x = 0; x < w && out.opaque; ++x) out.opaque = (row[x] >> 24) == 0xff;
  int x0 = 0;
  while (x0 < w && !(row[x0] >> 24)) ++x0;
  if (x0 == w) return;
  int x1 = w - 1;
  while (!(row[x1] >> 24)) --x1;
  if (out.x1 < 0) {
    out.x0 = x0;
    out.x1 = x1;
    out.y0 = y;
  }
  out.x0 = x0 < out.x0 ? x0 : out.x0;
  out.x1 = x1 > out.x1 ? x1 : out.x1;
  out.y1 = y;
}

// Paeth over a row, `Bpp` bytes a pixel: the channels of a pixel run side by
// side (each waits for the same channel of the pixel before it).
template <std::size_t Bpp>
void PaethRow(unsigned char* row, const unsigned char* prior, std::size_t n) {
  auto Paeth = [](int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    // Without branches: the choice is a coin toss for the processor's predictor.
    const int bc = pb <= pc ? b : c;
    return pa <= pb && pa <= pc ? a : bc;
  };
  for (std::size_t i = 0; i < Bpp; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i]);
  for (std::size_t i = Bpp; i < n; i += Bpp)
    for (std::size_t c = 0; c < Bpp; ++c)
      row[i + c] = static_cast<unsigned char>(row[i + c] + Paeth(row[i + c - Bpp], prior[i + c], prior[i + c - Bpp]));
}

// Undoes a row's filter in place: `row` holds n bytes, `prior` the row
// above as it was read (zeros above the first), `bpp` bytes a pixel.
bool Unfilter(int filter, unsigned char* row, const unsigned char* prior, std::size_t n, std::size_t bpp) {
  switch (filter) {
    case 0: return true;
    case 1:
      for (std::size_t i = bpp; i < n; ++i) row[i] = static_cast<unsigned char>(row[i] + row[i - bpp]);
      return true;
    case 2:
      for (std::size_t i = 0; i < n; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i]);
      return true;
    case 3:
      for (std::size_t i = 0; i < bpp; ++i) row[i] = static_cast<unsigned char>(row[i] + prior[i] / 2);
      for (std::size_t i = bpp; i < n; ++i) row[i] = static_cast<unsigned char>(row[i] + (row[i - bpp] + prior[i]) / 2);
      return true;
    case 4:
      if (bpp == 4)
        PaethRow<4>(row, prior, n);
      else
        PaethRow<3>(row, prior, n);
      return true;
    default: return false;
  }
}

struct Inflater {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

struct Closer {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

PngRead Damaged(std::string& why, const char* reason) {
  why = reason;
  return PngRead::Damaged;
}

// The size and bytes a pixel that the header gives.
struct Header {
  int w = 0, h = 0, bpp = 0;
};

// The file's chunks after the signature, read into `out.data` (the image
// data) and `head` (what comes before it): Read, OtherKind or Damaged.
PngRead ReadChunks(std::FILE* file, long fileSize, PngPixels& out, std::string& head, Header& hdr, std::string& why) {
  auto damaged = [&why](const char* reason) { return Damaged(why, reason); };
  auto read = [file](void* to, std::size_t n) { return n == 0 || std::fread(to, 1, n, file) == n; };
  // The chunks, each checked as libpng checks it (its CRC, critical ones
  // for certain), and the file whole to its end chunk: SDL_image, given a
  // file cut short, reads on past its end for ever. The image data comes
  // straight from the file into one buffer from its run of IDAT chunks;
  // what comes before it is kept in `head`. Another kind of PNG (a
  // palette's, a colour key, interlacing) is left to SDL_image once its
  // chunks are all there.
  bool header = false, other = false, inData = false, dataDone = false, end = false;
  out.data.clear();
  std::string chunk;
  for (unsigned char frame[8]; !end && read(frame, 8);) {
    const std::uint32_t length = Be32(frame);
    // A length past the file's end is never believed (nor allocated).
    if (length > 0x7fffffffu || length > static_cast<unsigned long>(fileSize)) return damaged("is cut short");
    const unsigned char* type = frame + 4;
    const bool critical = !(type[0] & 0x20), isData = std::memcmp(type, "IDAT", 4) == 0;
    if (other) {
      // Only its chunks' lengths are looked at; SDL_image reads the rest.
      if (std::fseek(file, static_cast<long>(length) + 4, SEEK_CUR) != 0 || std::ftell(file) > fileSize)
        return damaged("is cut short");
      end = std::memcmp(type, "IEND", 4) == 0;
      continue;
    }
    const unsigned char* data = nullptr;
    if (isData) {
      if (dataDone) return damaged("has its image data in pieces apart");
      const std::size_t was = out.data.size();
      out.data.resize(was + length);
      if (!read(out.data.data() + was, length)) return damaged("is cut short");
      data = out.data.data() + was;
    } else {
      chunk.resize(length);
      if (!read(chunk.data(), length)) return damaged("is cut short");
      data = reinterpret_cast<const unsigned char*>(chunk.data());
    }
    unsigned char crc[4];
    if (!read(crc, 4)) return damaged("is cut short");
    if ((critical || isData) && libdeflate_crc32(libdeflate_crc32(0, type, 4), data, length) != Be32(crc))
      return damaged("a chunk fails its check");
    if (!inData && !isData) {
      head.append(reinterpret_cast<const char*>(frame), 8);
      head.append(chunk);
      head.append(reinterpret_cast<const char*>(crc), 4);
    }
    if (!header) {
      if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return damaged("does not start with its header");
      hdr.w = static_cast<int>(Be32(data));
      hdr.h = static_cast<int>(Be32(data + 4));
      const int depth = data[8], colour = data[9];
      other =
          hdr.w <= 0 || hdr.h <= 0 || depth != 8 || (colour != 2 && colour != 6) || data[10] || data[11] || data[12];
      hdr.bpp = colour == 6 ? 4 : 3;
      header = true;
    } else if (isData) {
      inData = true;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      end = true;
    } else if (inData) {
      if (critical) return damaged("has a chunk after its image data that no reader knows");
      dataDone = true;
    } else if (std::memcmp(type, "tRNS", 4) == 0 || (critical && std::memcmp(type, "PLTE", 4) != 0)) {
      other = true;
    }
  }
  if (!end) return damaged("is cut short");
  if (other) return PngRead::OtherKind;
  if (!inData) return damaged("has no image data");
  return PngRead::Read;
}

// The image data inflated and unfiltered into `out.pixels`, as ARGB8888.
PngRead MakePixels(const Header& hdr, PngPixels& out, std::string& why) {
  auto damaged = [&why](const char* reason) { return Damaged(why, reason); };
  const int w = hdr.w, h = hdr.h, bpp = hdr.bpp;
  // The image data is inflated straight into the pixels' buffer and made
  // into pixels there, row after row, each written no further on than what
  // is still to be read: no second picture-sized buffer. A row with three
  // bytes a pixel grows to four, so those rows are placed at the buffer's
  // end; rows of four bytes a pixel carry one filter byte each, which the
  // buffer has room for.
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(bpp), stride = n + 1;
  const std::size_t filtered = stride * static_cast<std::size_t>(h);
  const std::size_t pixelBytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  out.pixels.resize(std::max(pixelBytes, filtered) / 4 + 3);
  auto* bytes = reinterpret_cast<unsigned char*>(out.pixels.data());
  unsigned char* rows = bytes + (filtered < pixelBytes ? pixelBytes - filtered : 0);
  std::unique_ptr<libdeflate_decompressor, Inflater> inflater(libdeflate_alloc_decompressor());
  std::size_t made = 0;
  if (!inflater ||
      libdeflate_zlib_decompress(inflater.get(), out.data.data(), out.data.size(), rows, filtered, &made) !=
          LIBDEFLATE_SUCCESS ||
      made != filtered)
    return damaged("has image data that does not inflate to its size");
  out.w = w;
  out.h = h;
  // The row above as it was read (zeros above the first), for the filters.
  out.image.assign(n, 0);
  const std::size_t step = static_cast<std::size_t>(bpp);
  for (int y = 0; y < h; ++y) {
    unsigned char* line = rows + stride * static_cast<std::size_t>(y);
    if (!Unfilter(line[0], line + 1, out.image.data(), n, step)) return damaged("has a row of an unknown filter");
    std::memcpy(out.image.data(), line + 1, n);
    // As ARGB8888: B, G, R, A in memory on a little-endian processor; each
    // pixel read before it is written.
    std::uint32_t* row = out.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    const unsigned char* s = line + 1;
    if (bpp == 4)
      for (int x = 0; x < w; ++x, s += 4) {
        const std::uint32_t p = std::uint32_t{s[3]} << 24 | std::uint32_t{s[0]} << 16 | std::uint32_t{s[1]} << 8 | s[2];
        row[x] = p;
      }
    else
      for (int x = 0; x < w; ++x, s += 3) {
        const std::uint32_t p = 0xff000000u | std::uint32_t{s[0]} << 16 | std::uint32_t{s[1]} << 8 | s[2];
        row[x] = p;
      }
    Gather(row, y, w, bpp == 4, out);
  }
  out.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) + 2);
  out.pixels[out.pixels.size() - 2] = out.pixels.back() = 0;
  return PngRead::Read;
}

}  // namespace

PngRead ReadPng(const std::string& file, PngPixels& out, std::string& head, std::string& why) {
  out = PngPixels{0, 0, std::move(out.pixels), std::move(out.data), std::move(out.image)};
  head.clear();
  std::unique_ptr<std::FILE, Closer> f(std::fopen(file.c_str(), "rb"));
  if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return Damaged(why, "cannot be read");
  const long fileSize = std::ftell(f.get());
  std::rewind(f.get());
  if (fileSize < 0) return Damaged(why, "cannot be read");
  static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char signature[8];
  if (std::fread(signature, 1, 8, f.get()) != 8 || std::memcmp(signature, kSignature, 8) != 0)
    return Damaged(why, "is not a PNG file");
  head.assign(reinterpret_cast<const char*>(signature), 8);
  Header hdr;
  const PngRead chunks = ReadChunks(f.get(), fileSize, out, head, hdr, why);
  if (chunks != PngRead::Read) return chunks;
  return MakePixels(hdr, out, why);
}

}  // namespace dome::sdl
