// The regression run through room 2: the three machines, the lamps, the dome
// and the way to the ending, checked at each milestone of the script.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "machines_fixture.h"

namespace dome::test {
namespace {

std::string ChapterScript() {
  std::ifstream file(DOME_SOURCE_DIR "/tests/scripts/full_chapter.txt");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The script up to a marker line and from it on; none when the script or the
// marker is missing.
struct ChapterHalves {
  std::string before, after;
};
std::optional<ChapterHalves> ChapterSplitAt(const std::string& marker) {
  const std::string script = ChapterScript();
  const auto split = script.find(marker);
  if (script.empty() || split == std::string::npos) return std::nullopt;
  return ChapterHalves{script.substr(0, split), script.substr(split)};
}

TEST(FullChapter, RoomTwoMachinesToTheEnding) {
  const auto halves = ChapterSplitAt("# --- room 2 machines ---");
  ASSERT_TRUE(halves) << "the full-chapter script and its marker";

  Game g;
  ASSERT_TRUE(g.Do(halves->before)) << g.Errors();
  const std::size_t before = g.Output().size();
  ASSERT_TRUE(g.Do(halves->after)) << g.Errors();
  const std::string output = g.Output().substr(before);
  EXPECT_EQ(output.find("ignored click"), std::string::npos) << output;

  auto d = Dumps(output);
  ASSERT_EQ(d.size(), 9u) << output;

  // The south machine gave 45: the circle lies in the socket.
  EXPECT_TRUE(Has(d[0], "picture layer0 CloseUp/SOUTHMACHINE_CORRECT_CIR"));
  EXPECT_TRUE(Has(d[0], "store FLAG8 text True"));
  for (int i : {0, 3, 4, 6}) EXPECT_TRUE(Has(d[0], "store SB" + std::to_string(i) + " text True")) << i;
  // The circle taken; the first lamp lit on the way out.
  EXPECT_TRUE(Has(d[1], "store CIR int 1"));
  EXPECT_TRUE(Has(d[1], "store INT7 int 1"));
  EXPECT_TRUE(Has(d[1], "store SCENE text BLANK"));

  // The east door opened and the five questions answered without a mistake.
  EXPECT_TRUE(Has(d[2], "picture layer0 CloseUp/EASTMACHINE_TRI"));
  EXPECT_TRUE(Has(d[2], "store FLAG9 text True"));
  EXPECT_TRUE(Has(d[2], "store INT9 int 0"));
  EXPECT_TRUE(Has(d[3], "store TRI int 1"));
  EXPECT_TRUE(Has(d[3], "store INT7 int 2"));

  // The west door opened; the three pieces on their targets, every meter at 0.
  EXPECT_TRUE(Has(d[4], "store FLAG10 text True"));
  EXPECT_TRUE(Has(d[4], "picture layer0 CloseUp/WESTMACHINE"));
  for (const char* line : {"picture layer2 CloseUp/WESTMACHINE_SQU45", "picture layer3 CloseUp/WESTMACHINE_TRI34",
                           "picture layer4 CloseUp/WESTMACHINE_CIR22", "picture layer5 CloseUp/WESTMACHINE_METER11",
                           "picture layer6 CloseUp/WESTMACHINE_METER21", "picture layer7 CloseUp/WESTMACHINE_METER31"})
    EXPECT_TRUE(Has(d[4], line)) << line;
  for (const char* piece : {"CIR", "TRI", "SQU"}) EXPECT_TRUE(Has(d[4], std::string("store ") + piece + " int 2"));

  // The third lamp filled the dome.
  EXPECT_TRUE(Has(d[5], "picture layer0 Room/2N_LIQUIDON20"));
  EXPECT_TRUE(Has(d[5], "store INT6 int 3"));
  EXPECT_TRUE(Has(d[5], "store INT7 int 3"));
  // The levers drained it; no more hints.
  EXPECT_TRUE(Has(d[6], "picture layer0 Room/2N_LIQUIDOFF20"));
  EXPECT_TRUE(Has(d[6], "store INT6 int 4"));
  EXPECT_FALSE(Has(d[6], "button tipsButton"));
  // Opened.
  EXPECT_TRUE(Has(d[7], "picture layer0 Room/2N_OPEN20"));
  EXPECT_TRUE(Has(d[7], "store INT6 int 5"));
  // The tap on the opened dome leads to the ending, which closes the chapter.
  EXPECT_TRUE(Has(d[8], "screen End"));
  EXPECT_TRUE(Has(d[8], "store CHAPTERNUM int 2"));
}

// A game closed while the grid's success plays (the flag is set at its end)
// loads with the machine solved: the next return to a room lights the third
// lamp and fills the dome, with no piece to lift and place again.
TEST(FullChapter, AGameClosedDuringTheGridsSuccessLoadsSolved) {
  const auto halves = ChapterSplitAt("# Boxes: SQU. The square on (5, 4): solved.");
  ASSERT_TRUE(halves) << "the full-chapter script and its marker";

  for (double quitAfter : {0.1, 2.0, 5.0}) {
    MemoryStore store;
    {
      Game g("Title", &store);
      ASSERT_TRUE(g.Do(halves->before)) << g.Errors();
      g.Do("click itemBox1\ntap 590 670\nwait " + std::to_string(quitAfter) + "\nquit");
    }
    ASSERT_EQ(store.GetText("FLAG10"), "False") << "the quit came after the sequence's end";
    Game again("Main", &store);
    const auto* c = again.Screen<GameController>();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->grid().Solved()) << quitAfter;
    again.Do("wait 2\nclick goBackButton\nclick goBackButton\nwait 6");
    EXPECT_EQ(store.GetInt("INT7"), 3) << quitAfter;
    EXPECT_EQ(store.GetInt("INT6"), LIQUID_ON) << quitAfter;
  }
}

}  // namespace
}  // namespace dome::test
