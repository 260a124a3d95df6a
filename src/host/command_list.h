// A parsed script held compactly, for a run of up to a million commands: a
// tap takes a few bytes instead of the size of a Command.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/script.h"

namespace dome::host {

class CommandList {
 public:
  void Add(const Command& c);
  std::size_t Size() const { return count_; }

  // The commands in the order they were added, exactly as given (a word only
  // with the kinds that take one).
  class Reader {
   public:
    explicit Reader(const CommandList& list) : list_(&list) {}
    bool Next(Command& c);

   private:
    std::uint8_t Byte();
    std::uint64_t Varint();
    double Number(std::uint8_t form);
    const CommandList* list_;
    std::size_t block_ = 0, at_ = 0, read_ = 0;
    int line_ = 0;
  };

 private:
  void Put(std::uint8_t b);
  void PutVarint(std::uint64_t v);
  static std::uint8_t FormOf(double v, std::uint64_t& digits);
  void PutNumber(std::uint8_t form, std::uint64_t digits);
  static constexpr std::size_t kMostWords = 64;
  // Blocks of a fixed size: growing never copies what is held.
  std::vector<std::vector<std::uint8_t>> blocks_;
  std::vector<std::string> words_;
  std::size_t count_ = 0;
  int lastLine_ = 0;
};

}  // namespace dome::host
