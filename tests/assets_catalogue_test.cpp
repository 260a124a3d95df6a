// The generated asset set against the logic: every catalogue picture and every
// clip exists as a file, and every path the game asks for while it plays the
// full chapter, or composes any state variant, is in the catalogue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "common/picture_catalogue.h"
#include "main_core_fixture.h"
#include "main_screen/game_controller.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

using dome::GameController;
using dome::ITEM_MODE;

// Gives the requested paths that the catalogue lacks, so an empty result means success and
// anything else is the list to print.
std::set<std::string> NotInCatalogue(const std::set<std::string>& requested) {
  std::set<std::string> out;
  for (const std::string& p : requested)
    if (!dome::PictureCatalogue().count(p)) out.insert(p);
  return out;
}

// Puts one path on each line, for readable failure messages.
std::string Join(const std::set<std::string>& s) {
  std::string out;
  for (const std::string& p : s) out += p + "\n";
  return out;
}

TEST(AssetsTest, EveryCataloguePictureIsGenerated) {
  std::set<std::string> missing;
  for (const std::string& p : dome::PictureCatalogue()) {
    // Catalogue paths carry their folder but no extension, so "Room/1E" is looked up as
    // Room/1E.png under the asset directory.
    fs::path file = fs::path(DOME_ASSET_DIR) / (p + ".png");
    // Existence is tested first because this form of file_size throws for a missing file. A file
    // of zero bytes counts as missing too.
    if (!fs::exists(file) || fs::file_size(file) == 0) missing.insert(p);
  }
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

TEST(AssetsTest, EveryClipIsGenerated) {
  // The clips the screens' sound sources name.
  std::set<std::string> missing;
  for (std::string clip : {"search", "get_item", "click", "unlock", "unlock2", "drop", "box_open", "drawer_open",
                           "cabinet_move", "theme_room2", "white_noise", "light_on", "lever", "airlock", "motor",
                           "success", "sign1", "sign2", "sign3", "sign4", "sign5", "sign6", "fail", "water",
                           "reaction", "close_door", "locked", "step", "theme_title", "theme_end"}) {
    fs::path file = fs::path(DOME_ASSET_DIR) / "Sound" / (clip + ".wav");
    // A plain WAV header takes 44 bytes, so a file must be larger than that to hold any sound.
    if (!fs::exists(file) || fs::file_size(file) <= 44) missing.insert(clip);
  }
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

TEST(AssetsTest, FullChapterAsksOnlyForCataloguedPictures) {
  std::ifstream in(std::string(DOME_SOURCE_DIR) + "/tests/scripts/full_chapter.txt");
  // Stops here if the script cannot be opened; otherwise an empty script would run and the failure
  // would show only as too few pictures.
  ASSERT_TRUE(in) << "tests/scripts/full_chapter.txt";
  std::stringstream script;
  script << in.rdbuf();
  dome::test::Game g("Title");
  g.Do(script.str());
  const auto& requested = g.runner().stage().Requested();
  EXPECT_GT(requested.size(), 100u);  // the run really went through the chapter
  EXPECT_TRUE(NotInCatalogue(requested).empty()) << Join(NotInCatalogue(requested));
}

// Every picture the main screen asks for when it starts on a saved game.
std::set<std::string> Requested(dome::MemoryStore& store, const std::string& script = "") {
  // The game works on the caller's store, so whatever the caller seeded has to be in it before
  // this call.
  dome::test::Game g("Main", &store);
  if (!script.empty()) g.Do(script);
  // Returned by value, because the game and its stage are gone when the function ends.
  return g.runner().stage().Requested();
}

void Add(std::set<std::string>& all, const std::set<std::string>& some) { all.insert(some.begin(), some.end()); }

// Composes every wall and close-up under the saved states that choose its
// pictures, the door orders tap by tap, and the tutorial at each level.
TEST(AssetsTest, EveryCompositionVariantIsCatalogued) {
  std::set<std::string> requested;
  const char* walls[] = {"1N", "1E", "1S", "1W", "2N", "2E", "2S", "2W"};
  const char* items[] = {"REDKEY", "EGG", "KEY1", "GLASS", "KEY2", "KEY", "CIR", "TRI", "SQU"};
  // Seeds the common saved game first and then overwrites language, wall and scene. Callers set
  // their own keys after this call, so that the seeding cannot replace them.
  auto saved = [](dome::MemoryStore& st, bool japan, const char* wall, const char* scene) {
    dome::test::SeedSavedGame(st);
    st.SetText("JAPANMODE", japan ? "True" : "False");
    st.SetText("DIRECTION", wall);
    st.SetText("SCENE", scene);
  };
  for (bool japan : {false, true})
    for (const char* wall : walls)
      for (int door = 0; door <= 3; ++door)
        for (int dome = 0; dome <= 5; ++dome)
          for (int flags = 0; flags < 8; ++flags) {
            // A new store for each combination keeps one variant's values out of the next. The
            // loops make 2 x 8 x 4 x 6 x 8 = 3072 starts.
            dome::MemoryStore st;
            saved(st, japan, wall, "BLANK");
            // The four keys move together here, so door 2 sets all of them to 2; the orders
            // further down seed them unevenly.
            for (const char* key : {"INT0", "INT1", "INT2", "INT3"}) st.SetInt(key, door);
            st.SetInt("INT6", dome);
            // Each bit of flags drives one key: 5 is binary 101, so FLAG8 and FLAG10 are True and
            // FLAG9 is False.
            st.SetText("FLAG8", flags & 1 ? "True" : "False");
            st.SetText("FLAG9", flags & 2 ? "True" : "False");
            st.SetText("FLAG10", flags & 4 ? "True" : "False");
            // Shares bit 0 with FLAG8, which varies this key without doubling the number of runs.
            st.SetText("FLAG6", flags & 1 ? "True" : "False");
            Add(requested, Requested(st));
          }

  // The symbol doors' orders, tap by tap, each with its lit windows.
  struct Order {
    const char* start;
    const char* taps;  // the runner's lines
    // Extra saved keys, set after the common ones; a value that starts with a digit is stored as
    // an integer, any other as text.
    std::vector<std::pair<const char*, const char*>> seeds;
  };
  // Each fragment ends in a newline, so fragments can be joined with + into a longer script. The
  // wait gives the game time to run on after a tap before the next line.
  const std::string door = "tap 360 810\nwait 0.35\n", left = "click turnLeftButton\n", right = "click turnRightButton\n";
  const Order orders[] = {
      {"2S", "", {}},
      {"2E", "", {{"INT1", "1"}, {"FLAG8", "True"}}},
      {"2W", "", {{"INT1", "1"}, {"INT2", "1"}, {"FLAG8", "True"}, {"FLAG9", "True"}}},
  };
  // Matched to orders by index, so the two lists must keep the same order and length.
  const std::vector<std::string> steps[] = {
      {door, door, left + door, right + door, right + door, left + door},
      {door, left + left + door, door, right + right + door, door, left + left + door, right + right + door},
      {door, door, left + door, left + door, left + left + door, door},
  };
  for (int o = 0; o < 3; ++o) {
    std::string script;
    for (const std::string& step : steps[o]) {
      // The script grows by one step and is replayed from a fresh saved game each time: the first
      // run plays one step, the sixth all six. Every stage of the order is thus also a final
      // state.
      script += step;
      dome::MemoryStore st;
      saved(st, false, orders[o].start, "BLANK");
      st.SetInt("EGG", 7);
      st.SetInt("INT6", 2);
      for (auto [key, value] : orders[o].seeds)
        value[0] >= '0' && value[0] <= '9' ? st.SetInt(key, std::stoi(value)) : st.SetText(key, value);
      Add(requested, Requested(st, script));
    }
  }

  const char* closeUps[] = {"BOX", "BED", "CABINET", "CABINETOPEN_UL1", "CABINETOPEN_UL2", "CABINETOPEN_LL1",
                            "CABINETOPEN_LL2", "CABINETOPEN_UR1", "CABINETOPEN_UR2", "CABINETOPEN_LR1",
                            "CABINETOPEN_LR2", "CHEST", "UNDERCHEST", "CHEST_TOP", "CHEST_UPPER", "CHEST_LOWER",
                            "PHOTOFRAME", "CHESTOPEN_UPPER", "CHESTOPEN_LOWER", "DOORSIGN", "PLANTER", "SOFA",
                            "UNDERSOFA", "LUMP", "UNDERCABINET", "PLANTS", "DOMEBASE", "CONSOLE", "SIGNSTONE",
                            "SOUTHMACHINE", "SOUTHBUTTON", "SOUTHLEVER", "SOUTHBOTTOM", "SOUTHBOTTOM_L",
                            "SOUTHBOTTOM_R", "EASTMACHINE", "EASTBUTTON", "WESTMACHINE", "MATRIX", "METER1",
                            "METER2", "METER3"};
  for (const char* scene : closeUps)
    for (int status : {0, 1, 2, 7})
      for (int step = 0; step < 12; ++step) {
        dome::MemoryStore st;
        saved(st, false, "2N", scene);
        for (const char* item : items) st.SetInt(item, status);
        // One counter drives many keys at different periods, instead of a loop for each key. At
        // step 7, INT4 and INT5 are 7, INT6 is 1, FLAG7 is False and FLAG8 is True.
        st.SetInt("INT4", step);
        st.SetInt("INT5", step);
        st.SetInt("INT6", step % 6);
        st.SetText("FLAG7", step % 3 == 0 ? "True" : "False");
        st.SetText("FLAG8", step % 2 ? "True" : "False");
        // Key b follows bit b % 3 of step, so SB0, SB3 and SB6 always agree. Step 5, binary 101,
        // sets SB0, SB2, SB3, SB5 and SB6 to True.
        for (int b = 0; b < 7; ++b) st.SetText("SB" + std::to_string(b), (step >> (b % 3)) & 1 ? "True" : "False");
        // Runs from 1 to 5. Odd points get the cell and even points its mirror 6 - cell: step 3
        // gives 4 and 2, while step 2 gives 3 to both.
        const int cell = step % 5 + 1;
        for (int k = 1; k <= 5; k += 2) {
          st.SetInt("POINT" + std::to_string(k), cell);
          st.SetInt("POINT" + std::to_string(k + 1), 6 - cell);
        }
        Add(requested, Requested(st));
      }

  // The item view of each item, each key button lit.
  for (const char* item : items)
    for (int lit = 0; lit < 6; ++lit) {
      dome::MemoryStore st;
      saved(st, false, "2N", "BOX");
      // Only the item under test gets status 1; the other eight get 7. The comparison goes through
      // std::string so that it compares the text and not the pointers.
      for (const char* other : items) st.SetInt(other, std::string(other) == item ? 1 : 7);
      // Exactly one of FLAG0 to FLAG5 is True in each run.
      for (int b = 0; b < 6; ++b) st.SetText("FLAG" + std::to_string(b), b == lit ? "True" : "False");
      Add(requested, Requested(st, "click itemBox1\nclick itemBox1\n"));
    }

  // The tutorial: every level of a new game, every wall at its start, in
  // both languages.
  for (bool japan : {false, true})
    for (int level = 0; level <= 8; ++level) {
      dome::test::NewGame t(japan);
      t.Reach(level);
      // A room has four walls, so three turns from the starting wall bring the other three into
      // view.
      if (level == 0) t.g().Do("click turnRightButton\nclick turnRightButton\nclick turnRightButton");
      if (level == ITEM_MODE) t.g().Do("click itemBox1\nclick itemBox1");
      // Read after the clicks above, so that the pictures they ask for are included.
      Add(requested, t.g().runner().stage().Requested());
    }

  // Without this floor, runs that asked for almost nothing would pass the check below.
  EXPECT_GT(requested.size(), 250u);  // the variants really ran
  EXPECT_TRUE(NotInCatalogue(requested).empty()) << Join(NotInCatalogue(requested));
}

}  // namespace
