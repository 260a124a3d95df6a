// The runner keeps a parsed script compactly: every command must come back
// exactly as it went in, numbers to the last bit.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "host/command_list.h"

namespace dome::host {
namespace {

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(CommandList, CommandsComeBackExactly) {
  using K = Command::Kind;
  std::vector<Command> in = {
      {K::Size, 1, 720, 1280, ""},
      {K::Tap, 2, 360, 640, ""},
      {K::Tap, 3, 0.1, 1.0 / 3, ""},              // decimals and a fraction no decimal holds
      {K::TapPx, 5, -0.0, -12.75, ""},            // a negative zero stays negative
      {K::Wait, 9, 1e-9, 0, ""},                  // too many digits for a decimal
      {K::Wait, 10, 86400, 0, ""},
      {K::Frames, 400000, 10000000, 0, ""},       // a long jump in lines
      {K::Tap, 400001, 1e300, std::numeric_limits<double>::denorm_min(), ""},
      {K::Click, 400002, 0, 0, "turnLeftButton"},
      {K::Click, 400003, 0, 0, "turnLeftButton"},  // a word kept once
      {K::Shot, 400004, 0, 0, std::string(3000, 'p')},
      {K::Ad, 400005, 0, 0, "noreward"},
      {K::Hotspots, 400006, 0, 0, "on"},
      {K::Quit, 400007, 0, 0, ""},
  };
  // More distinct words than are kept by number: the rest are given in full.
  for (int i = 0; i < 100; ++i) in.push_back({K::Click, 400008 + i, 0, 0, "button" + std::to_string(i % 80)});
  CommandList list;
  for (const Command& c : in) list.Add(c);
  EXPECT_EQ(list.Size(), in.size());
  CommandList::Reader read(list);
  Command out;
  for (const Command& c : in) {
    ASSERT_TRUE(read.Next(out)) << c.line;
    EXPECT_EQ(out.kind, c.kind) << c.line;
    EXPECT_EQ(out.line, c.line);
    EXPECT_TRUE(SameBits(out.a, c.a)) << c.line << ": " << out.a << " for " << c.a;
    EXPECT_TRUE(SameBits(out.b, c.b)) << c.line << ": " << out.b << " for " << c.b;
    EXPECT_EQ(out.word, c.word) << c.line;
  }
  EXPECT_FALSE(read.Next(out));
}

}  // namespace
}  // namespace dome::host
