// The hint button: which hint fits each stage of progress, and that the
// tutorial has none.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "main_core_fixture.h"

namespace dome::test {
namespace {

// The stages of the chapter in the order they are reached; each step adds to
// the store what that stage changes, so state k holds the first k steps.
struct Stage {
  const char* reached;
  std::function<void(MemoryStore&)> step;
  int hint;  // the hint once this stage is reached
};

const std::vector<Stage>& Chapter() {
  static const std::vector<Stage> stages = {
      {"nothing taken", [](MemoryStore&) {}, 1},
      {"glass taken", [](MemoryStore& s) { s.SetInt("GLASS", 1); }, 2},
      {"second key half taken", [](MemoryStore& s) { s.SetInt("KEY2", 1); }, 15},
      {"first key half taken", [](MemoryStore& s) { s.SetInt("KEY1", 1); }, 3},
      {"photo seen", [](MemoryStore& s) { s.SetText("FLAG12", "True"); }, 4},
      {"key assembled and used", [](MemoryStore& s) { s.SetInt("KEY1", 7); }, 5},
      {"door sign seen", [](MemoryStore& s) { s.SetText("FLAG13", "True"); }, 6},
      {"hole open", [](MemoryStore& s) { s.SetText("FLAG6", "True"); }, 7},
      {"egg laid", [](MemoryStore& s) { s.SetInt("EGG", 7); }, 8},
      {"south door open", [](MemoryStore& s) { s.SetInt("INT1", 3); }, 9},
      {"circle solved", [](MemoryStore& s) { s.SetText("FLAG8", "True"); }, 10},
      {"east door open", [](MemoryStore& s) { s.SetInt("INT2", 1); }, 11},
      {"triangle solved", [](MemoryStore& s) { s.SetText("FLAG9", "True"); }, 12},
      {"west door open", [](MemoryStore& s) { s.SetInt("INT3", 3); }, 13},
      {"square solved", [](MemoryStore& s) { s.SetText("FLAG10", "True"); }, 14},
      {"dome filled", [](MemoryStore& s) { s.SetInt("INT6", 3); }, 14},
  };
  return stages;
}

TEST(HintLadder, EachStageOfTheChapterGetsItsHint) {
  for (std::size_t k = 0; k < Chapter().size(); ++k) {
    SavedGame game([k](MemoryStore& s) {
      for (std::size_t i = 0; i <= k; ++i) Chapter()[i].step(s);
    });
    game.g().Click("tipsButton");
    const Stage& st = Chapter()[k];
    EXPECT_EQ(game.c().hints().Hint(), st.hint) << st.reached;
    EXPECT_TRUE(game.g().Traced("sound searchSound")) << st.reached;
    EXPECT_TRUE(game.c().InputBlocked()) << st.reached;
    EXPECT_TRUE(game.g().Shows("picture alert ETC/TIPSSELECT")) << st.reached;
    // Only the door-sign hint changes the progress: it counts as seen.
    EXPECT_EQ(game.c().northDoor().SignSeen(), st.hint >= 5 && st.hint != 15) << st.reached;
  }
}

TEST(HintLadder, DoorSignHintMovesOnAndIsSavedWithTheNextSave) {
  SavedGame game([](MemoryStore& s) {
    for (std::size_t i = 0; i <= 5; ++i) Chapter()[i].step(s);
  });
  game.g().Click("tipsButton");
  EXPECT_EQ(game.c().hints().Hint(), 5);
  EXPECT_EQ(game.store.GetText("FLAG13"), "False");
  game.g().Click("rightButton");
  game.g().Wait(0.6);
  game.g().Click("tipsButton");
  EXPECT_EQ(game.c().hints().Hint(), 6);
  game.g().Click("rightButton");
  game.g().Wait(0.6);
  game.g().Do("quit");
  EXPECT_EQ(game.store.GetText("FLAG13"), "True");
}

TEST(HintLadder, TutorialHasNoHints) {
  for (int level = 0; level < 8; ++level) {
    NewGame game;
    game.Reach(level);
    game.g().Click("tipsButton");
    EXPECT_FALSE(game.g().Shows("button leftButton")) << level;
    EXPECT_FALSE(game.g().Holder("alert")->Shown()) << level;
    EXPECT_EQ(game.c().hints().Hint(), 0) << level;
  }
}

TEST(HintLadder, IgnoredWhileInputIsBlocked) {
  // The upper chest drawer opening blocks input for 2 s.
  SavedGame game(Facing("1W", "CHEST_LOWER", {{"INT4", 6}, {"INT5", 3}}));
  game.g().Tap(360, 840);
  ASSERT_TRUE(game.c().InputBlocked());
  game.g().ClearEvents();
  game.g().Click("tipsButton");
  EXPECT_FALSE(game.g().Traced("sound searchSound"));
  EXPECT_FALSE(game.g().Shows("button leftButton"));
}

}  // namespace
}  // namespace dome::test
