// Visual sound cues: which sounds have one and where it shows, how long, and
// the runner's "cue" lines as the main screen plays its sounds.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/picture_catalogue.h"
#include "host/cue_board.h"
#include "main_dispatch_fixture.h"

namespace dome::test {
namespace {

using G = GameController;

TEST(CueBoard, MeaningfulSoundsHaveACueTheOthersNone) {
  struct Case {
    const char* field;
    const char* cue;  // null: none
    host::CuePlace place;
  } cases[] = {
      {"lockedSound", "locked", host::CuePlace::Tap},    {"failSound", "wrong", host::CuePlace::Tap},
      {"successSound", "correct", host::CuePlace::Tap},  {"unlockSound", "unlock", host::CuePlace::Tap},
      {"unlock2Sound", "unlock", host::CuePlace::Tap},   {"getItemSound", "item", host::CuePlace::Tap},
      {"lightOnSound", "machine", host::CuePlace::Frame}, {"motorSound", "machine", host::CuePlace::Frame},
      {"waterSound", "water", host::CuePlace::Frame},    {"airlockSound", "dome", host::CuePlace::Frame},
      {"reactionSound", "dome", host::CuePlace::Frame},  {"stepSound", "step", host::CuePlace::Tap},
      {"searchSound", nullptr, {}},
      {"clickSound", nullptr, {}},                        {"leverSound", nullptr, {}},
      {"sign3Sound", nullptr, {}},                        {"themeSound", nullptr, {}},
      {"", nullptr, {}},
  };
  for (const Case& c : cases) {
    const host::CueKind* k = host::CueOfSound(c.field);
    ASSERT_EQ(k != nullptr, c.cue != nullptr) << c.field;
    if (!k) continue;
    EXPECT_EQ(k->name, c.cue) << c.field;
    EXPECT_EQ(k->place, c.place) << c.field;
  }
  // Each kind has an icon of its own, which the art tool draws.
  std::set<std::string_view> icons;
  for (const host::CueKind& k : host::CueKinds()) {
    EXPECT_TRUE(PictureCatalogue().count(std::string(k.picture))) << k.picture;
    icons.insert(k.picture);
  }
  EXPECT_EQ(icons.size(), host::CueKinds().size());
}

TEST(CueBoard, ShowsAtTheLastReleaseForASecondTheLatestPerPlace) {
  double now = 0;
  host::CueBoard board([&] { return now; });
  EXPECT_TRUE(board.Shown().empty());
  board.Released(200, 900);
  board.Played("searchSound");
  EXPECT_TRUE(board.Shown().empty());

  board.Played("lockedSound");
  board.Played("waterSound");
  now = 0.5;
  std::vector<host::ShownCue> shown = board.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].kind->name, "locked");
  EXPECT_EQ(shown[0].x, 200);
  EXPECT_EQ(shown[0].y, 900 + host::CueBoard::kLift);  // above the finger
  EXPECT_FLOAT_EQ(shown[0].progress, 0.5f);
  EXPECT_EQ(shown[1].kind->name, "water");  // around the picture, wherever the tap was
  EXPECT_EQ(shown[1].x, 360);
  EXPECT_EQ(shown[1].y, 1190);

  // A new tap cue takes the place of the old one, from its own start.
  board.Released(10, 1275);  // at the corner: kept on the screen, below the finger
  board.Played("unlockSound");
  now = 0.99;
  shown = board.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].kind->name, "water");
  EXPECT_EQ(shown[1].kind->name, "unlock");
  EXPECT_EQ(shown[1].x, 70);
  EXPECT_EQ(shown[1].y, 1275 - host::CueBoard::kLift);
  now = 1.0;
  ASSERT_EQ(board.Shown().size(), 1u);  // the water's second is over
  now = 1.5;
  EXPECT_TRUE(board.Shown().empty());

  // The next tap ends the last tap's cue even when it plays nothing that has
  // one (a close-up opening); a frame cue stays for its second.
  board.Released(300, 800);
  board.Played("unlockSound");
  board.Played("motorSound");
  now = 1.7;
  board.Released(360, 640);
  shown = board.Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].kind->name, "machine");

  now = 3;
  board.enabled = false;
  board.Played("lockedSound");
  EXPECT_TRUE(board.Shown().empty());
}

TEST(CueBoard, AResultStaysTwoSecondsUnlessATapEndsItTheOthersOne) {
  struct Case {
    const char* sound;
    double lasts;
    bool endsWithATap;
  };
  const Case cases[] = {
      {"successSound", 2, true}, {"failSound", 2, true},    {"lockedSound", 1, true},
      {"unlockSound", 1, true},  {"getItemSound", 1, true}, {"motorSound", 1, false},
  };
  for (const Case& k : cases) {
    double now = 10;
    host::CueBoard board([&] { return now; });
    board.Released(200, 900);
    board.Played(k.sound);
    now = 10 + k.lasts / 2;
    ASSERT_EQ(board.Shown().size(), 1u) << k.sound;
    EXPECT_FLOAT_EQ(board.Shown()[0].progress, 0.5f) << k.sound;
    now = 10 + k.lasts - 0.01;
    EXPECT_EQ(board.Shown().size(), 1u) << k.sound;
    now = 10 + k.lasts;
    EXPECT_TRUE(board.Shown().empty()) << k.sound;

    now = 20;
    board.Played(k.sound);
    now = 20.3;
    board.Released(400, 700);
    EXPECT_EQ(board.Shown().empty(), k.endsWithATap) << k.sound;
  }
}

TEST(CueBoard, TheWrappedSoundStillPlays) {
  double now = 0;
  host::CueBoard board([&] { return now; });
  host::Trace trace(std::cout, [] { return 0.0; });
  trace.keepEvents = true;
  headless::Sounds sounds(trace);
  host::CueSounds wrapped(sounds, board);
  auto locked = wrapped.Open({"lockedSound", "locked", false});
  auto theme = wrapped.Open({"themeSound", "theme_room2", true});
  locked->Play();
  theme->Play();
  theme->SetVolume(0.25f);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"sound lockedSound", "sound themeSound"}));
  EXPECT_TRUE(theme->IsPlaying());
  EXPECT_FLOAT_EQ(theme->Volume(), 0.25f);
  theme->Stop();
  EXPECT_FALSE(theme->IsPlaying());
  ASSERT_EQ(board.Shown().size(), 1u);
  EXPECT_EQ(board.Shown()[0].kind->name, "locked");
}

std::vector<std::string> CueLines(Game& g) {
  std::vector<std::string> out;
  std::istringstream in(g.Dump());
  for (std::string l; std::getline(in, l);)
    if (l.rfind("cue ", 0) == 0) out.push_back(l);
  return out;
}

// The game's own sounds, through the runner: each case shows a view, taps,
// waits for the sound and reads the dump.
TEST(CueDumps, WhereTheMainScreenPlaysAMeaningfulSound) {
  struct Case {
    const char* what;
    const char* direction;
    const char* scene;
    Seeds seeds;
    const char* before;  // played first, its cues gone
    At tap;
    double wait;
    std::vector<std::string> cues;
    const char* enlarged = "";  // the item shown large first, then the one selected
    const char* selected = "";
  };
  const Seeds kFilled{{"INT6", LIQUID_ON}, {"FLAG10", "True"}};
  const Seeds kClosedDome{{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}};
  // The key's parts carried, the photo seen or not, the head one press (button
  // 4) from the photo's pattern.
  auto keyParts = [](bool photoSeen) {
    Seeds seeds{{"KEY1", OWNED}, {"KEY2", OWNED}, {"GLASS", OWNED}, {"FLAG12", photoSeen ? "True" : "False"}};
    const bool lit[6] = {false, true, false, true, true, false};
    for (int i = 0; i < 6; ++i) seeds.push_back({"FLAG" + std::to_string(i), lit[i] ? "True" : "False"});
    return seeds;
  };
  const Case cases[] = {
      {"the locked north door", "1N", "BLANK", {}, "", at::kDoor, 0, {"cue locked 360 1010"}},
      {"a tap on the wall", "1E", "BLANK", {}, "", {650, 1200}, 0, {}},
      {"the first key half taken", "1S", "CABINETOPEN_UR2", {}, "", {360, 835}, 0, {"cue item 360 955"}},
      {"the door sign of the wide-open door", "1N", "BLANK", {{"INT0", DOOR_FULLOPEN}}, "", at::kDoorSign, 0, {}},
      {"a right console lever lights a lamp", "2N", "CONSOLE", kFilled, "", {180, 835}, 0.6,
       {"cue machine 360 1190"}},
      // Lever 1 pulled once already: lever 3 comes next.
      {"a wrong lever loses the run", "2N", "CONSOLE", kFilled, "tap 180 835\nwait 1.5", {180, 835}, 0.6,
       {"cue wrong 180 955"}},
      {"the drained dome opens", "2N", "BLANK", {{"EGG", DISPOSED}, {"INT6", LIQUID_OFF}}, "", at::kDome, 1.1,
       {"cue dome 360 1190"}},
      {"a lever before the dome is full", "2N", "CONSOLE", kClosedDome, "", {180, 835}, 0, {"cue locked 180 955"}},
      {"a wrong first lever", "2N", "CONSOLE", kFilled, "", {360, 835}, 0.6, {"cue wrong 360 955"}},
      {"a step of the south door's order", "2S", "BLANK", kClosedDome, "", at::kSymbolDoor, 0, {"cue step 360 930"}},
      {"a tap out of the order", "2W", "BLANK", kClosedDome, "", at::kSymbolDoor, 0, {"cue wrong 360 930"}},
      {"a symbol door before the egg", "2S", "BLANK", {}, "", at::kSymbolDoor, 0, {"cue locked 360 930"}},
      {"the key head set as the photo shows", "1S", "BLANK", keyParts(true), "", at::kKeyBtn[4], 0,
       {"cue correct 210 945"}, "KEY1"},
      {"the same head before the photo was seen", "1S", "BLANK", keyParts(false), "", at::kKeyBtn[4], 0, {},
       "KEY1"},
      {"a key half tried on the other in vain", "1S", "BLANK", keyParts(true), "", {650, 500}, 0, {"cue wrong 650 620"},
       "KEY1", "KEY2"},
  };
  for (const Case& k : cases) {
    Play p(Facing(k.direction, k.scene, k.seeds));
    if (*k.enlarged) p.Enlarge(k.enlarged);
    if (*k.selected) p.Select(k.selected);
    if (*k.before) p.g().Do(k.before);
    p.Tap(k.tap);
    if (k.wait > 0) p.g().Wait(k.wait);
    EXPECT_EQ(CueLines(p.g()), k.cues) << k.what;
  }
}

TEST(CueDumps, ALostRunOfLeversSaysWrongForTwoSecondsOrUntilTheNextTap) {
  // The dome filled, lever 1 pulled once already: lever 3 comes next.
  const Seeds kAtTheConsole = Facing("2N", "CONSOLE", {{"INT6", LIQUID_ON}, {"FLAG10", "True"}});
  auto lostRun = [](Play& p) {
    p.g().Do("tap 180 835\nwait 1.5");
    p.Tap({180, 835});
    p.g().Wait(0.5);  // the fail sound follows the pull
  };
  Play held(kAtTheConsole);
  lostRun(held);
  held.g().Wait(1.9);
  EXPECT_EQ(CueLines(held.g()), (std::vector<std::string>{"cue wrong 180 955"}));
  held.g().Wait(0.1);
  EXPECT_TRUE(CueLines(held.g()).empty());

  Play tapped(kAtTheConsole);
  lostRun(tapped);
  tapped.g().Wait(0.5);
  tapped.Tap({650, 1200});
  EXPECT_TRUE(CueLines(tapped.g()).empty());
}

TEST(CueDumps, ACueIsGoneASecondAfterItsSoundOrWithItsScreen) {
  Play p(Facing("1N"));
  p.Tap(at::kDoor);
  p.g().Wait(0.9);
  EXPECT_EQ(CueLines(p.g()), (std::vector<std::string>{"cue locked 360 1010"}));
  p.g().Wait(0.1);
  EXPECT_TRUE(CueLines(p.g()).empty());

  p.Tap(at::kDoor);
  p.g().Do("click informationButton\nwait 0.6");
  ASSERT_EQ(p.g().ScreenName(), "Info");
  EXPECT_TRUE(CueLines(p.g()).empty());
}

bool ShowsBusy(Game& g) { return g.Shows("busy"); }

// The faces of the band's buttons, as "TURN_LEFT TURN_RIGHT GO_BACK INFORMATION TIPS".
std::string Faces(Game& g) {
  std::string out;
  for (const char* b : {"turnLeftButton", "turnRightButton", "goBackButton", "informationButton", "tipsButton"})
    out += (out.empty() ? "" : " ") + g.Button(b)->Image().substr(3);
  return out;
}

// A wait that ignores taps shows the busy sign once it lasts past a moment,
// and the band's buttons are faded while they cannot act. A short flash shows
// no sign, and neither does the hint dialog, which waits for an answer.
TEST(BusySign, LongWaitsShowItAndFadeTheButtons) {
  const std::string kFaded = "TURN_LEFT_DIM TURN_RIGHT_DIM GO_BACK_DIM INFORMATION_DIM TIPS_DIM";
  const std::string kPlain = "TURN_LEFT TURN_RIGHT GO_BACK INFORMATION TIPS";
  // Back from the solved south machine, the dome's first lamp lights: 3 s.
  Play lamp(Facing("2S", "SOUTHMACHINE", {{"EGG", DISPOSED}, {"INT6", DOME_CLOSE}, {"FLAG8", "True"}, {"CIR", OWNED}}));
  EXPECT_EQ(Faces(lamp.g()), kPlain);
  lamp.g().Click("goBackButton");
  ASSERT_TRUE(lamp.c().InputBlocked());
  EXPECT_EQ(Faces(lamp.g()), kFaded);
  EXPECT_FALSE(ShowsBusy(lamp.g()));
  lamp.g().Wait(0.6);
  EXPECT_TRUE(ShowsBusy(lamp.g()));
  lamp.g().Wait(2.5);
  EXPECT_FALSE(lamp.c().InputBlocked());
  EXPECT_FALSE(ShowsBusy(lamp.g()));
  EXPECT_EQ(Faces(lamp.g()), kPlain);

  // A lever of the full dome blocks input for half a second: faded, no sign.
  Play lever(Facing("2N", "CONSOLE", {{"INT6", LIQUID_ON}, {"FLAG10", "True"}}));
  lever.Tap({180, 835});
  EXPECT_EQ(Faces(lever.g()), kFaded);
  lever.g().Wait(0.45);
  EXPECT_FALSE(ShowsBusy(lever.g()));
  lever.g().Wait(0.1);
  EXPECT_EQ(Faces(lever.g()), kPlain);

  // The hint dialog blocks the view too, but waits for the player.
  Play hint(Facing("1N"));
  hint.g().Click("tipsButton");
  ASSERT_TRUE(hint.c().InputBlocked());
  hint.g().Wait(2);
  EXPECT_FALSE(ShowsBusy(hint.g()));
  EXPECT_EQ(Faces(hint.g()), kFaded);
  hint.g().Click("rightButton");  // no
  hint.g().Wait(0.6);
  EXPECT_EQ(Faces(hint.g()), kPlain);
}

TEST(BusySign, TurnsInTheCornerInFourFrames) {
  std::vector<std::string> frames;
  for (double t : {0.0, 0.16, 0.31, 0.46, 0.61}) frames.push_back(host::BusyPicture(t));
  EXPECT_EQ(frames, (std::vector<std::string>{"Cue/BUSY1", "Cue/BUSY2", "Cue/BUSY3", "Cue/BUSY4", "Cue/BUSY1"}));
  for (const std::string& f : frames) EXPECT_TRUE(PictureCatalogue().count(f)) << f;
}

}  // namespace
}  // namespace dome::test
