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
#include "main_screen/core/game_controller.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

using dome::GameController;

// Gives the requested paths that the catalogue lacks; an empty result is what the tests below
// want. Being a set, it names each stray path once and in sorted order, however often the game
// asked for it.
std::set<std::string> NotInCatalogue(const std::set<std::string>& requested) {
  std::set<std::string> out;
  for (const std::string& p : requested)
    if (!dome::PictureCatalogue().count(p)) out.insert(p);
  return out;
}

// Puts one path on each line, so that a failed check prints the whole list and not just a count.
std::string Join(const std::set<std::string>& s) {
  std::string out;
  for (const std::string& p : s) out += p + "\n";
  return out;
}

TEST(AssetsTest, EveryCataloguePictureIsGenerated) {
  std::set<std::string> missing;
  for (const std::string& p : dome::PictureCatalogue()) {
    // Catalogue names carry no extension and use folders: a name like Room/1E is looked up as
    // Room/1E.png under the asset directory.
    fs::path file = fs::path(DOME_ASSET_DIR) / (p + ".png");
    // The existence test has to come first, because this form of file_size throws when the file is
    // not there. An empty file counts as missing too.
    if (!fs::exists(file) || fs::file_size(file) == 0) missing.insert(p);
  }
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

TEST(AssetsTest, EveryClipIsGenerated) {
  // The clips the screens' sound sources name.
  std::set<std::string> missing;
  // The list is kept by hand: a clip that a screen starts to use is checked only once it is added
  // here.
  for (std::string clip : {"search", "get_item", "click", "unlock", "unlock2", "drop", "box_open", "drawer_open",
                           "cabinet_move", "theme_room2", "white_noise", "light_on", "lever", "airlock", "motor",
                           "success", "sign1", "sign2", "sign3", "sign4", "sign5", "sign6", "fail", "water",
                           "reaction", "close_door", "locked", "theme_title", "theme_end"}) {
    fs::path file = fs::path(DOME_ASSET_DIR) / "Sound" / (clip + ".wav");
    // A plain PCM WAV header takes 44 bytes, so a file no longer than that holds no sound.
    if (!fs::exists(file) || fs::file_size(file) <= 44) missing.insert(clip);
  }
  EXPECT_TRUE(missing.empty()) << Join(missing);
}

TEST(AssetsTest, FullChapterAsksOnlyForCataloguedPictures) {
  std::ifstream in(std::string(DOME_SOURCE_DIR) + "/tests/scripts/full_chapter.txt");
  ASSERT_TRUE(in) << "tests/scripts/full_chapter.txt";
  std::stringstream script;
  script << in.rdbuf();
  dome::test::Game g("Title");
  g.Do(script.str());
  const auto& requested = g.runner().stage().Requested();
  // Without this floor, a script that stopped early would pass the next check with few or no
  // requests.
  EXPECT_GT(requested.size(), 100u);  // the run really went through the chapter
  EXPECT_TRUE(NotInCatalogue(requested).empty()) << Join(NotInCatalogue(requested));
}

// Composes every wall and close-up under the states that choose its pictures.
TEST(AssetsTest, EveryCompositionVariantIsCatalogued) {
  dome::test::Game g("Main");
  g.Wait(1);
  GameController* c = g.Screen<GameController>();
  ASSERT_NE(c, nullptr);
  // States are written straight into the controller's fields and then composed, with no input
  // played. The loops can therefore reach combinations that a normal game would take long to
  // reach, or never has.
  auto compose = [&] { c->SetScene(); };

  const char* walls[] = {"1N", "1E", "1S", "1W", "2N", "2E", "2S", "2W"};
  // The loops multiply: 2 languages, 9 tutorial levels, 8 walls, 4 door values, 5 window values, 6
  // dome states and 8 flag sets make 138,240 compositions. Another independent loop here
  // multiplies the running time as well.
  for (bool japan : {false, true}) {
    c->japanMode = japan;
    for (int tutorial : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
      c->tutorialLevel = tutorial;
      for (const char* wall : walls) {
        c->directionName = wall;
        c->sceneName = "BLANK";
        c->itemMode = false;
        for (int door = 0; door <= 3; ++door)
          for (int windows = 0; windows <= 4; ++windows) {
            // All doors share one value and all windows another, which gives 4 x 5 = 20 pairs
            // instead of a loop for each door and window.
            c->doorOpen = c->eastDoorOpen = c->westDoorOpen = c->southDoorOpen = door;
            c->eastWindow = c->westWindow = c->southWindow = windows;
            for (int dome = 0; dome <= 5; ++dome) {
              c->dome.domeStat = dome;
              // Each bit of the counter drives one flag: 5 sets cirGimmick and squGimmick and
              // leaves triGimmick off. holeOpen uses the same bit as cirGimmick, so these two
              // change together.
              for (int flags = 0; flags < 8; ++flags) {
                c->cirGimmick = flags & 1;
                c->triGimmick = flags & 2;
                c->squGimmick = flags & 4;
                c->holeOpen = flags & 1;
                compose();
              }
            }
          }
      }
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
  const char* items[] = {"REDKEY", "EGG", "KEY1", "GLASS", "KEY2", "KEY", "CIR", "TRI", "SQU"};
  // Fields not set from here on, such as the doors and windows, are not reset after the wall
  // loops.
  c->tutorialLevel = 8;
  c->directionName = "2N";
  for (const char* scene : closeUps)
    for (int status : {0, 1, 2, 7}) {
      for (const char* item : items) c->SetItemStatus(item, status, false);
      c->sceneName = scene;
      // One counter drives many fields at different periods instead of nesting a loop for each. At
      // step 7 the knobs are 7, gimmickTrigger 7, domeStat 1, sceneLook 1 and boxOpen false.
      for (int step = 0; step < 12; ++step) {
        c->upperKnob = c->lowerKnob = step;
        c->gimmickTrigger = step % 8;
        c->dome.domeStat = step % 6;
        c->sceneLook = step % 2;
        c->boxOpen = step % 3 == 0;
        c->cirGimmick = step % 2;
        c->east.nowQuestion = step % 4 == 1;
        // Buttons three apart share a bit of the step: step 5 (binary 101) sets buttons 0, 2, 3, 5
        // and 6.
        for (int b = 0; b < 7; ++b) c->south.southButton[b] = (step >> (b % 3)) & 1;
        // The column runs from 1 to 5 and the row mirrors it, so both stay in that range: step 3
        // gives column 4 and row 2.
        int cell = step % 5 + 1;
        c->grid.squPointX = c->grid.triPointX = c->grid.cirPointX = cell;
        c->grid.squPointY = c->grid.triPointY = c->grid.cirPointY = 6 - cell;
        c->grid.squDistance = c->grid.triDistance = c->grid.cirDistance = step;
        compose();
      }
    }

  c->sceneName = "BOX";
  c->itemMode = true;
  for (int tutorial : {5, 8})
    for (const char* item : items)
      for (int lit = 0; lit < 6; ++lit) {
        c->tutorialLevel = tutorial;
        c->currentItemName = item;
        // Exactly one of the six buttons is set in each pass.
        for (int b = 0; b < 6; ++b) c->keyBtn[b] = b == lit;
        compose();
      }

  const auto& requested = g.runner().stage().Requested();
  EXPECT_TRUE(NotInCatalogue(requested).empty()) << Join(NotInCatalogue(requested));
}

}  // namespace
