// The hint bought right after a real tutorial, as a script plays it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/game_fixture.h"

namespace dome::test {
namespace {

// The dumps of a run, one text each.
std::vector<std::string> Dumps(const std::string& out) {
  std::vector<std::string> dumps(1);
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    dumps.back() += line + "\n";
    if (line == "end") dumps.emplace_back();
  }
  dumps.pop_back();
  return dumps;
}

bool Has(const std::string& dump, const std::string& line) {
  return ("\n" + dump).find("\n" + line + "\n") != std::string::npos;
}

TEST(HintScript, HintAfterTheTutorialThroughTheAdvertisementAndTheMenu) {
  std::ifstream file(DOME_SOURCE_DIR "/tests/scripts/hint_after_tutorial.txt");
  ASSERT_TRUE(file);
  std::stringstream script;
  script << file.rdbuf();
  Settings settings;
  settings.privacySite = "https://dome-escape.example.org";
  Game g("Title", nullptr, settings);
  ASSERT_TRUE(g.Do(script.str()));
  std::vector<std::string> d = Dumps(g.Output());
  ASSERT_EQ(d.size(), 6u) << g.Output();

  // No advertisement: the error notice, nothing saved of the hint.
  EXPECT_TRUE(Has(d[0], "screen Main"));
  EXPECT_TRUE(Has(d[0], "picture alert ETC/TIPSERROR"));
  EXPECT_TRUE(Has(d[0], "store INT8 int 8"));
  EXPECT_TRUE(Has(d[0], "store TIPSNUM int 0"));
  // Closed without reward: the question is up again.
  EXPECT_TRUE(Has(d[1], "screen Main"));
  EXPECT_TRUE(Has(d[1], "picture alert ETC/TIPSSELECT"));
  EXPECT_TRUE(Has(d[1], "button leftButton"));
  // Rewarded: hint 1 (nothing taken yet) saved, the cover, then the hint.
  EXPECT_TRUE(Has(d[2], "screen Tips"));
  EXPECT_TRUE(Has(d[2], "store TIPSNUM int 1"));
  EXPECT_TRUE(Has(d[2], "picture BASE Tips/TIPS0_E"));
  EXPECT_TRUE(Has(d[3], "picture BASE Tips/TIPS1_E"));
  // The menu in Japanese after the switch; the page of that language opened.
  EXPECT_TRUE(Has(d[4], "screen Info"));
  EXPECT_TRUE(Has(d[4], "picture BASE ETC/INFOLIST_J"));
  EXPECT_TRUE(g.Traced("browser https://dome-escape.example.org/privacy-policy-jp/"));
  // Back on the main screen, the language saved on the way.
  EXPECT_TRUE(Has(d[5], "screen Main"));
  EXPECT_TRUE(Has(d[5], "store JAPANMODE text True"));
  EXPECT_TRUE(Has(d[5], "store CHAPTERNUM int 1"));
}

}  // namespace
}  // namespace dome::test
