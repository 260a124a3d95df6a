#include "host/command_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dome::host {

namespace {

constexpr std::size_t kBlock = 64 * 1024;
static_assert(static_cast<int>(Command::Kind::Hotspots) < 0x10, "a kind fits in four bits");

// How a number is kept: a whole number, a short decimal (its digits and how
// many are after the point), or its eight bytes.
enum Form : std::uint8_t { kWhole = 0, kDecimal = 1, kRaw = 2 };
constexpr double kPowers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
constexpr double kExact = 9007199254740992.0;  // 2^53

// The decimal digits m and count k with m / 10^k giving exactly `v` back.
bool AsDecimal(double v, std::uint64_t& m, int& k) {
  if (!(v > 0) || v >= kExact / kPowers[8]) return false;
  for (k = 1; k <= 8; ++k) {
    double scaled = std::round(v * kPowers[k]);
    if (scaled / kPowers[k] == v) {
      m = static_cast<std::uint64_t>(scaled);
      return true;
    }
  }
  return false;
}

bool Whole(double v) { return v == std::floor(v) && v >= 0 && v < kExact && !std::signbit(v); }

bool HasWord(Command::Kind k) {
  using K = Command::Kind;
  return k == K::Click || k == K::Ad || k == K::Shot || k == K::Hotspots;
}

}  // namespace

void CommandList::Put(std::uint8_t b) {
  if (blocks_.empty() || blocks_.back().size() == kBlock) {
    blocks_.emplace_back();
    blocks_.back().reserve(kBlock);
  }
  blocks_.back().push_back(b);
}

void CommandList::PutVarint(std::uint64_t v) {
  for (; v >= 0x80; v >>= 7) Put(static_cast<std::uint8_t>(v | 0x80));
  Put(static_cast<std::uint8_t>(v));
}

std::uint8_t CommandList::FormOf(double v, std::uint64_t& digits) {
  int k = 0;
  if (Whole(v)) {
    digits = static_cast<std::uint64_t>(v);
    return kWhole;
  }
  if (AsDecimal(v, digits, k)) {
    digits = digits * 16 + static_cast<std::uint64_t>(k);
    return kDecimal;
  }
  std::memcpy(&digits, &v, sizeof digits);
  return kRaw;
}

void CommandList::PutNumber(std::uint8_t form, std::uint64_t digits) {
  if (form != kRaw) return PutVarint(digits);
  for (int i = 0; i < 8; ++i) Put(static_cast<std::uint8_t>(digits >> (8 * i)));
}

void CommandList::Add(const Command& c) {
  std::uint64_t a = 0, b = 0;
  const std::uint8_t formA = FormOf(c.a, a), formB = FormOf(c.b, b);
  Put(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c.kind) | formA << 4 | formB << 6));
  // Lines only grow: the step from the last one is a byte.
  PutVarint(static_cast<std::uint64_t>(static_cast<std::int64_t>(c.line) - lastLine_));
  lastLine_ = c.line;
  PutNumber(formA, a);
  PutNumber(formB, b);
  if (!HasWord(c.kind)) return void(++count_);
  // A button name comes again and again: the first few words are kept once
  // and named by their number (0 is a word given in full).
  auto it = std::find(words_.begin(), words_.end(), c.word);
  if (it != words_.end()) {
    PutVarint(static_cast<std::uint64_t>(it - words_.begin()) + 1);
  } else {
    if (words_.size() < kMostWords) words_.push_back(c.word);
    PutVarint(0);
    PutVarint(c.word.size());
    for (char ch : c.word) Put(static_cast<std::uint8_t>(ch));
  }
  ++count_;
}

std::uint8_t CommandList::Reader::Byte() {
  const std::vector<std::uint8_t>& b = list_->blocks_[block_];
  std::uint8_t v = b[at_];
  if (++at_ == b.size()) {
    ++block_;
    at_ = 0;
  }
  return v;
}

std::uint64_t CommandList::Reader::Varint() {
  std::uint64_t v = 0;
  for (int shift = 0;; shift += 7) {
    std::uint8_t b = Byte();
    v |= static_cast<std::uint64_t>(b & 0x7f) << shift;
    if (!(b & 0x80)) return v;
  }
}

double CommandList::Reader::Number(std::uint8_t form) {
  if (form == kWhole) return static_cast<double>(Varint());
  if (form == kDecimal) {
    std::uint64_t v = Varint();
    return static_cast<double>(v / 16) / kPowers[v % 16];
  }
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(Byte()) << (8 * i);
  double v = 0;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

bool CommandList::Reader::Next(Command& c) {
  if (read_ == list_->count_) return false;
  const std::uint8_t head = Byte();
  c.kind = static_cast<Command::Kind>(head & 0x0f);
  line_ += static_cast<int>(Varint());
  c.line = line_;
  c.a = Number((head >> 4) & 3);
  c.b = Number((head >> 6) & 3);
  c.word.clear();
  if (HasWord(c.kind)) {
    // Words are kept in the order they first came, so the reader learns them too.
    if (std::uint64_t known = Varint(); known > 0) {
      c.word = list_->words_[known - 1];
    } else {
      std::size_t n = Varint();
      for (std::size_t i = 0; i < n; ++i) c.word.push_back(static_cast<char>(Byte()));
    }
  }
  ++read_;
  return true;
}

}  // namespace dome::host
