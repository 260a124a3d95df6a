// Input echoed in a message reaches a terminal: controls and bytes that are
// not UTF-8 are shown escaped, text in any language as it is.
#include <gtest/gtest.h>

#include "util/echo.h"

namespace dome {
namespace {

TEST(Echo, OnlyWhatATerminalWouldActOnIsEscaped) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"tap", "tap"},
      {"save \xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96.db", "save \xe3\x82\xbb\xe3\x83\xbc\xe3\x83\x96.db"},  // Japanese
      {"\x1b[31mred", "\\x1b[31mred"},
      {"bell\x07", "bell\\x07"},
      {"del\x7f", "del\\x7f"},
      {"csi\xc2\x9b", "csi\\xc2\\x9b"},            // a C1 control written as UTF-8
      {"raw\x9b", "raw\\x9b"},                      // not UTF-8
      {"cut\xe3\x82", "cut\\xe3\\x82"},             // a sequence cut short
      {"overlong\xc0\xaf", "overlong\\xc0\\xaf"},
      {"surrogate\xed\xa0\x80", "surrogate\\xed\\xa0\\x80"},
      {std::string("nul\0x", 5), "nul\\x00x"},
      {"back\\slash", "back\\slash"},
  };
  for (const Case& c : cases) EXPECT_EQ(Echo(c.in), c.out) << c.out;
  EXPECT_EQ(Echo(std::string(300, 'a'), 10), "aaaaaaaaaa...");
  EXPECT_EQ(Quoted("x\ny"), "'x\\x0ay'");
}

}  // namespace
}  // namespace dome
