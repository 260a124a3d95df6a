// The east machine: questions played by the lever, answers checked press by
// press, the result blinks, the slowing by wrong presses, and the clues after
// solving.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "machines_fixture.h"

namespace dome::test {
namespace {

struct Panel : Room2 {
  explicit Panel(std::function<void(MemoryStore&)> more = {})
      : Room2("EASTBUTTON", "2E", [more](MemoryStore& s) {
          s.SetInt("INT2", 1);
          s.SetText("FLAG8", "True");
          s.SetInt("CIR", 1);
          if (more) more(s);
        }) {}

  // Pulls the lever and lets the whole question play.
  void Ask() {
    TapAt(g(), at::kEastLever);
    g().Wait(1.0 + 12 * c().east().LampPitch() + 0.1);
  }
  // Presses button n and waits until the press gives input back.
  void Press(int n) {
    TapAt(g(), at::kEastButton[n - 1]);
    g().Wait(0.25);
  }
  void Answer(const std::string& digits) {
    for (char d : digits) Press(d - '0');
  }
  // The buttons lit by a question: its tones, in order, and their times.
  std::vector<Timed> Played(double seconds) { return Watch("sound sign", seconds); }
};

// The five questions, button by button.
const char* const kQuestions[] = {"13113", "363625", "6532441", "52521313464", "661234543266"};

// Answers the questions before `question` in full (each with its blinks),
// then plays `question` and presses its first `position` buttons.
void ReachAnswer(Panel& r, int question, int position) {
  for (int q = 0; q < question; ++q) {
    r.Ask();
    r.Answer(kQuestions[q]);
    r.g().Wait(4.1);
  }
  r.Ask();
  r.Answer(std::string(kQuestions[question]).substr(0, static_cast<std::size_t>(position)));
}

std::string ToneDigits(const std::vector<Room2::Timed>& tones) {
  std::string s;
  const std::string prefix = "sound sign";
  for (const auto& t : tones) s += t.event[prefix.size()];
  return s;
}

TEST(EastButtons, QuestionPhasesAndAFullAnswer) {
  Panel r;
  const GameController& c = r.c();
  TapAt(r.g(), at::kEastLever);
  EXPECT_TRUE(c.east().Playing());
  EXPECT_TRUE(c.InputBlocked());
  EXPECT_TRUE(r.g().Traced("sound leverSound"));
  EXPECT_EQ(r.Layer(0), "CloseUp/EASTBUTTON_LEVERON");
  EXPECT_FALSE(r.g().runner().stage().FindButton("itemBox1")->Shown());
  EXPECT_EQ(c.east().Answer(), "131130");

  auto tones = r.Played(2.6);
  EXPECT_EQ(ToneDigits(tones), "13113");
  EXPECT_FALSE(c.east().Playing());
  EXPECT_TRUE(c.east().Answering());
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_EQ(r.Layer(0), "CloseUp/EASTBUTTON_LEVERON");  // answering

  r.Answer("1311");
  EXPECT_FALSE(c.east().ShowingResult());
  EXPECT_EQ(c.east().Position(), 4);
  TapAt(r.g(), at::kEastButton[2]);
  EXPECT_TRUE(c.east().ShowingResult());
  EXPECT_EQ(c.east().Round(), 1);
  EXPECT_EQ(c.east().Position(), 0);
  auto blinks = r.LayerChanges(10, 3.95);
  int shown = 0;
  for (const auto& b : blinks) shown += b.event == "CloseUp/EASTBUTTON_SUCCESS";
  EXPECT_EQ(shown, 3);
  r.g().Wait(0.1);  // 4 s after the last press
  EXPECT_FALSE(c.east().Answering() || c.east().ShowingResult() || c.east().Playing());
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_TRUE(r.g().runner().stage().FindButton("itemBox1")->Shown());
  // One round answered: it shows, and the lever asks for the next.
  EXPECT_EQ(r.Layer(0), "CloseUp/EASTBUTTON_NEXT");
  EXPECT_EQ(r.Layer(4), "CloseUp/EASTBUTTON_ROUND1");
  EXPECT_FALSE(c.east().Solved());
  EXPECT_EQ(c.east().WrongPresses(), 0);

  TapAt(r.g(), at::kEastLever);
  EXPECT_EQ(r.Layer(0), "CloseUp/EASTBUTTON_LEVERON");  // the pulled lever replaces the asking one
  EXPECT_EQ(ToneDigits(r.Played(3.0)), "363625");
}

TEST(EastButtons, WrongPressSendsBackToTheFirstQuestion) {
  Panel r([](MemoryStore& s) { s.SetInt("INT9", 3); });
  const GameController& c = r.c();
  ReachAnswer(r, 2, 3);
  r.g().ClearEvents();
  TapAt(r.g(), at::kEastButton[3]);  // 4, where 2 is expected
  EXPECT_TRUE(c.east().ShowingResult());
  EXPECT_EQ(c.east().Round(), 0);
  EXPECT_EQ(c.east().Position(), 0);
  EXPECT_EQ(c.east().WrongPresses(), 4);
  auto blinks = r.LayerChanges(10, 4.05);
  int shown = 0;
  for (const auto& b : blinks) shown += b.event == "CloseUp/EASTBUTTON_FAIL";
  EXPECT_EQ(shown, 3);
  EXPECT_TRUE(r.g().Traced("sound failSound"));
  EXPECT_FALSE(c.east().ShowingResult() || c.east().Answering());
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_FALSE(c.east().Solved());
}

// Each answer state and press: what the press leaves behind.
TEST(EastButtons, CheckAnswerCounting) {
  struct Case {
    int question, position, eastCount;
    const char* press;
    int wantPosition, wantQuestion, wantCount;
    bool result;
  };
  const Case cases[] = {
      {0, 0, 0, "1", 1, 0, 0, false},   // first of "13113"
      {0, 4, 0, "3", 0, 1, 0, true},    // the last: complete
      {3, 10, 2, "4", 0, 4, 2, true},   // the end of the longest question
      {4, 11, 0, "6", 0, 5, 0, true},   // the fifth question answered: solved
      {2, 3, 0, "4", 0, 0, 1, true},    // wrong: back to question 0
      {4, 5, 8, "1", 0, 0, 9, true},    // the ninth wrong press fails
      {1, 2, 9, "1", 0, 5, 10, true},   // the tenth counts as a full answer
  };
  for (const Case& k : cases) {
    Panel r([&](MemoryStore& s) { s.SetInt("INT9", k.eastCount); });
    const GameController& c = r.c();
    ReachAnswer(r, k.question, k.position);
    ASSERT_EQ(c.east().Position(), k.position) << k.question << "@" << k.position;
    TapAt(r.g(), at::kEastButton[k.press[0] - '1']);
    EXPECT_EQ(c.east().Position(), k.wantPosition) << k.question << "@" << k.position << " " << k.press;
    EXPECT_EQ(c.east().Round(), k.wantQuestion) << k.question << "@" << k.position << " " << k.press;
    EXPECT_EQ(c.east().WrongPresses(), k.wantCount) << k.question << "@" << k.position << " " << k.press;
    EXPECT_EQ(c.east().ShowingResult(), k.result) << k.question << "@" << k.position << " " << k.press;
  }
}

TEST(EastButtons, WrongPressesSlowThePlayback) {
  struct Case {
    int eastCount;
    double apart;
  };
  for (const Case& k : {Case{0, 0.3}, Case{6, 0.5}, Case{9, 0.6}}) {
    Panel r([&](MemoryStore& s) { s.SetInt("INT9", k.eastCount); });
    TapAt(r.g(), at::kEastLever);
    double pulled = r.Now();
    auto tones = r.Played(1.0 + 5 * k.apart + 0.1);
    ASSERT_EQ(tones.size(), 5u) << k.eastCount;
    EXPECT_NEAR(tones[0].t - pulled, 1.0, 0.02) << k.eastCount;
    for (std::size_t i = 1; i < tones.size(); ++i) EXPECT_NEAR(tones[i].t - tones[i - 1].t, k.apart, 0.02) << k.eastCount;
    EXPECT_FLOAT_EQ(r.c().east().LampPitch(), static_cast<float>(k.eastCount) / 30.0f + 0.3f);
  }
}

TEST(EastButtons, TenthWrongPressSolvesAndDropsTheTriangle) {
  Panel r([](MemoryStore& s) { s.SetInt("INT9", 9); });
  const GameController& c = r.c();
  r.Ask();
  TapAt(r.g(), at::kEastButton[5]);  // 6, where 1 is expected
  EXPECT_EQ(c.east().WrongPresses(), 10);
  EXPECT_EQ(c.east().Round(), 5);
  r.g().Wait(1.0);
  EXPECT_TRUE(c.east().Solved());
  EXPECT_TRUE(r.g().Traced("sound successSound"));
  r.g().Wait(3.0);
  EXPECT_TRUE(c.InputBlocked());  // the socket sequence follows
  r.g().Wait(4.05);
  EXPECT_EQ(c.view().Scene(), "EASTMACHINE");
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_EQ(r.store.GetText("FLAG9"), "True");
  EXPECT_EQ(r.store.GetInt("INT9"), 10);
}

// The triangle looks loose only once it has risen, and is taken where it
// shows; back on the machine its new card is marked for 2 s, with input held,
// before the dome's lamp can light.
TEST(EastTriangle, LooseOnceRisenTakenWhereItShowsAndItsCardMarked) {
  Panel r([](MemoryStore& s) { s.SetInt("INT9", 9); });
  const GameController& c = r.c();
  r.Ask();
  TapAt(r.g(), at::kEastButton[5]);  // the tenth wrong press solves it
  r.g().Wait(4.1);                   // the blinks; the socket rises
  ASSERT_TRUE(c.InputBlocked());
  EXPECT_EQ(r.Layer(2), "CloseUp/EASTBUTTON_TRI");
  EXPECT_EQ(r.Layer(3), "");  // not drawn loose while it cannot be taken
  r.g().Wait(4.05);
  ASSERT_EQ(c.view().Scene(), "EASTMACHINE");
  EXPECT_EQ(r.Layer(2), "CloseUp/EASTMACHINE_TRI_FREE");

  TapAt(r.g(), {360, 940});  // the token in the ring's middle
  EXPECT_EQ(c.items().Status("TRI"), OWNED);
  EXPECT_EQ(c.view().ShownItem(), "TRI");

  const int lamps = c.dome().LampsLit();
  r.g().Click("goBackButton");
  EXPECT_EQ(c.view().Scene(), "EASTMACHINE");
  EXPECT_TRUE(c.InputBlocked());
  EXPECT_EQ(r.Layer(3), "CloseUp/EASTMACHINE_NEW");
  r.g().Click("goBackButton");  // too soon: ignored
  r.g().Wait(1.9);
  EXPECT_EQ(c.view().Scene(), "EASTMACHINE");
  EXPECT_TRUE(c.InputBlocked());
  r.g().Wait(0.15);
  EXPECT_FALSE(c.InputBlocked());
  EXPECT_EQ(r.Layer(3), "");
  EXPECT_EQ(c.dome().LampsLit(), lamps);
  r.g().Click("goBackButton");
  EXPECT_EQ(c.dome().LampsLit(), lamps + 1);  // the lamp's sequence begins
  EXPECT_TRUE(c.InputBlocked());
}

// Taken on the panel, the card is marked when the machine shows again; a game
// left and loaded again has no new card to hold the way back.
TEST(EastTriangle, TakenOnThePanelTheCardIsMarkedOnTheWayBack) {
  Panel r([](MemoryStore& s) {
    s.SetText("FLAG9", "True");
    s.SetText("SCENESTOCK1", "EASTMACHINE");
  });
  const GameController& c = r.c();
  TapAt(r.g(), {360, 850});  // the socket
  ASSERT_EQ(c.items().Status("TRI"), OWNED);
  r.g().Click("goBackButton");  // the item view
  EXPECT_FALSE(c.InputBlocked());
  r.g().Click("goBackButton");  // the panel
  EXPECT_EQ(c.view().Scene(), "EASTMACHINE");
  EXPECT_EQ(r.Layer(3), "CloseUp/EASTMACHINE_NEW");

  r.ReopenAt("EASTMACHINE");
  r.g().Click("goBackButton");
  EXPECT_EQ(r.c().view().Scene(), "BLANK");
}

TEST(EastButtons, PressesThatCheckNothing) {
  {  // no question played: the button only lights
    Panel r;
    TapAt(r.g(), at::kEastButton[3]);
    EXPECT_TRUE(r.g().Traced("sound sign4Sound"));
    EXPECT_EQ(r.Layer(1), "CloseUp/EASTBUTTON_ON4");
    EXPECT_TRUE(r.c().InputBlocked());
    r.g().Wait(0.2);
    EXPECT_FALSE(r.c().InputBlocked());
    EXPECT_EQ(r.Layer(1), "");
    EXPECT_EQ(r.c().east().WrongPresses(), 0);
    EXPECT_FALSE(r.c().east().ShowingResult());
  }
  {  // during a result only the closing step runs
    Panel r;
    r.Ask();
    r.Press(2);  // wrong
    r.g().ClearEvents();
    TapAt(r.g(), at::kEastButton[0]);
    EXPECT_FALSE(r.g().Traced("sound sign1Sound"));
    EXPECT_TRUE(r.g().Traced("sound searchSound"));
    EXPECT_EQ(r.c().east().WrongPresses(), 1);
  }
  {  // while answering, the lever is no lever
    Panel r;
    r.Ask();
    r.g().ClearEvents();
    TapAt(r.g(), at::kEastLever);
    EXPECT_FALSE(r.c().east().Playing());
    EXPECT_FALSE(r.g().Traced("sound leverSound"));
  }
}

TEST(EastButtons, SolvedMachinePlaysCluesAndGivesTheTriangleOnce) {
  struct Case {
    bool westSolved;
    const char* clue;
  };
  for (const Case& k : {Case{false, "661234543266"}, Case{true, "4324234"}}) {
    Panel r([&](MemoryStore& s) {
      s.SetText("FLAG9", "True");
      s.SetText("FLAG10", k.westSolved ? "True" : "False");
    });
    const GameController& c = r.c();
    TapAt(r.g(), at::kEastLever);
    EXPECT_EQ(ToneDigits(r.Played(1.0 + 12 * 0.3 + 0.1)), k.clue);
    EXPECT_FALSE(c.east().Answering());
    EXPECT_FALSE(c.InputBlocked());
    EXPECT_TRUE(r.g().runner().stage().FindButton("itemBox1")->Shown());

    // Buttons only light.
    r.g().ClearEvents();
    r.Press(1);
    EXPECT_TRUE(r.g().Traced("sound sign1Sound"));
    EXPECT_FALSE(c.east().ShowingResult());

    EXPECT_EQ(r.Layer(2), "CloseUp/EASTBUTTON_TRI");
    TapAt(r.g(), at::kEastSocket);
    EXPECT_EQ(c.items().Status("TRI"), OWNED);
    EXPECT_TRUE(c.view().ItemShown());
    r.g().Click("goBackButton");
    r.g().ClearEvents();
    TapAt(r.g(), at::kEastSocket);
    EXPECT_FALSE(c.view().ItemShown());
    EXPECT_FALSE(r.g().Traced("sound searchSound"));  // not even the search sound
    EXPECT_FALSE(r.g().Traced("sound getItemSound"));
  }
}

// The solve is saved when it is decided, not only when the triangle has
// risen seconds later: a game closed or killed meanwhile keeps it.
TEST(EastButtons, TheSolveIsSavedBeforeItsBlinksAndSocketEnd) {
  MemoryStore store;
  SeedRoom2(store, "2E", "BLANK");
  store.SetText("FLAG8", "True");
  store.SetInt("CIR", 1);
  store.SetInt("INT2", 2);
  store.SetInt("INT9", 9);  // nine wrong presses made before
  std::ifstream file(DOME_SOURCE_DIR "/tests/scripts/east_wrong_presses.txt");
  ASSERT_TRUE(file) << "east_wrong_presses.txt";
  std::stringstream script;
  script << file.rdbuf();
  std::string upToTheDoor = script.str().substr(0, script.str().find("dump"));

  Game g("Main", &store);
  g.Wait(0.6);
  ASSERT_TRUE(g.Do(upToTheDoor + "tap 360 735\nwait 4.5\ntap 630 850\nwait 1.5\n")) << g.Errors();
  EXPECT_NE(g.Dump().find("picture layer0 CloseUp/EASTBUTTON"), std::string::npos);  // still blinking on the panel
  EXPECT_EQ(store.GetText("FLAG9"), "True");
  EXPECT_EQ(store.GetInt("TRI"), 0);  // still in the socket, to be taken
}

TEST(EastButtons, ScriptSolvesTheMachineByTenWrongPresses) {
  MemoryStore store;
  SeedRoom2(store, "2E", "BLANK");
  store.SetText("FLAG8", "True");
  store.SetInt("CIR", 1);
  store.SetInt("INT2", 2);  // shown open when the game was left: closed again
  std::ifstream file(DOME_SOURCE_DIR "/tests/scripts/east_wrong_presses.txt");
  ASSERT_TRUE(file) << "east_wrong_presses.txt";
  std::stringstream script;
  script << file.rdbuf();

  Game g("Main", &store);
  g.Wait(0.6);
  ASSERT_TRUE(g.Do(script.str())) << g.Errors();
  auto dumps = Dumps(g.Output());
  ASSERT_EQ(dumps.size(), 4u) << g.Output();
  EXPECT_TRUE(Has(dumps[0], "picture layer0 CloseUp/EASTBUTTON"));
  // Nine wrong presses: still unsolved, back at the first question.
  EXPECT_TRUE(Has(dumps[1], "picture layer0 CloseUp/EASTBUTTON"));
  EXPECT_TRUE(Has(dumps[1], "store FLAG9 text False"));
  EXPECT_TRUE(Has(dumps[1], "button goBackButton"));  // the buttons are back
  // The tenth: solved, the triangle in the socket.
  EXPECT_TRUE(Has(dumps[2], "picture layer0 CloseUp/EASTMACHINE_TRI"));
  EXPECT_TRUE(Has(dumps[2], "picture layer2 CloseUp/EASTMACHINE_TRI_FREE"));
  EXPECT_TRUE(Has(dumps[2], "store FLAG9 text True"));
  EXPECT_TRUE(Has(dumps[2], "store INT9 int 10"));
  EXPECT_TRUE(Has(dumps[3], "picture layer1 Item/TRI"));
  EXPECT_TRUE(Has(dumps[3], "store TRI int 1"));
  bool boxed = false;
  for (const auto& line : dumps[3]) boxed |= line.rfind("itembox ", 0) == 0 && line.size() > 4 && line.substr(line.size() - 4) == " TRI";
  EXPECT_TRUE(boxed);
}

}  // namespace
}  // namespace dome::test
