/*
 * Works out, one command at a time, a play from the current state to the ending screen.
 * Solver::Next reads the live game and gives back a tap, click or wait; on the main screen a
 * Planner picks the first goal not yet reached, so the plan follows the state and not a fixed
 * script. Ordered inputs are queued as a macro and handed out before planning resumes. SolveToEnd
 * feeds the commands to the Runner until Next gives none, the Runner fails one or the limit is
 * reached.
 */
#include "solver/solver.h"

#include <sstream>

#include "main_screen/game_controller.h"
#include "main_screen/core/states.h"
#include "screens/title/title_controller.h"

namespace dome::solver {

namespace {

using G = GameController;

// The command's fields are shared by kind: a tap keeps x and y in a and b, a wait keeps its
// seconds in a, and a click keeps the button's name in word.
Command Tap(double x, double y) {
  Command c;
  c.kind = Command::Kind::Tap;
  c.a = x;
  c.b = y;
  return c;
}
Command Click(const std::string& name) {
  Command c;
  c.kind = Command::Kind::Click;
  c.word = name;
  return c;
}
Command Wait(double s) {
  Command c;
  c.kind = Command::Kind::Wait;
  c.a = s;
  return c;
}
Command Center(const TouchPoint& t) {
  return Tap((t.startPoint.x + t.endPoint.x) / 2, (t.startPoint.y + t.endPoint.y) / 2);
}
// Strict on all four sides: a point on the edge does not count as inside.
bool Inside(const TouchPoint& t, double x, double y) {
  return t.startPoint.x < x && x < t.endPoint.x && t.startPoint.y < y && y < t.endPoint.y;
}
Command Back() { return Click("goBackButton"); }

// The chapter's fixed answers, as taps in reference coordinates.
constexpr double kDialTap[2] = {360, 840}, kToLower[2] = {360, 460};
// The key's buttons each switch several of its six flags; the top one clears
// them all. From clear, these three leave the pattern that makes the key.
constexpr double kKeyButtonTaps[][2] = {{510, 975}, {360, 735}, {210, 825}};
// Indexed like key().Lit: flags 1, 3 and 5 must be lit and 0, 2 and 4 dark.
constexpr bool kKeyPattern[6] = {false, true, false, true, false, true};
// One point within each button that has to be pressed. SouthMachine matches points to buttons
// through Inside, and a button without a point must stay unpressed.
constexpr double kSouthButtonTaps[][2] = {{160, 745}, {235, 885}, {485, 885}, {635, 815}};
// Indexed by the digit itself, 1 to 6; entry 0 is filler that EastMachine's range test keeps out
// of use.
constexpr double kEastDigit[7][2] = {{0, 0}, {520, 1100}, {630, 850}, {540, 560}, {180, 560}, {90, 850}, {200, 1100}};
constexpr double kDoorTap[2] = {360, 810};

// Cells lie 115 apart, and a higher row has a smaller tap y: cell (2, 3) is tapped at x 15 + 230 =
// 245 and y 1130 - 345 = 785.
double CellX(int x) { return 15 + 115 * x; }
double CellY(int y) { return 1130 - 115 * y; }

// Numbers the walls clockwise from N = 0 to W = 3, which Face relies on for its turn arithmetic.
// The letter must be one of the four.
int Wall(char c) { return static_cast<int>(std::string("NESW").find(c)); }

// Solver::Next builds one for each decision. It keeps no state of its own: the references let it
// write the goal and the macro straight into the solver.
class Planner {
 public:
  Planner(const G& g, std::deque<Command>& macro, std::string& macroGoal, std::string& goal)
      : g_(g), macro_(macro), macroGoal_(macroGoal), goal_(goal) {}

  // The tests follow the order of play and the first unmet one returns, so a later goal may count
  // on the earlier ones being met. A goal moved up or down has to keep that true.
  std::optional<Command> Plan() {
    // The comma operator runs Goal first, for the report, and returns the command on its right.
    // The same form is used for each goal below.
    if (g_.tutorial().Level() < FINISHED_TUTORIAL) return Goal("tutorial"), Tutorial();
    // Room 1's puzzles lead to the hole: once it is open, or the game is in
    // room 2 (from where there is no way back), they are past. The key is
    // only ever needed for the locked north door.
    const bool room1 = Room() == '1' && !g_.cabinet().Moved();
    if (room1 && g_.northDoor().State() == DOOR_LOCKED && Status("KEY") == ORIGIN) {
      if (Status("GLASS") == ORIGIN) return Goal("glass"), Chest(6, 4);
      if (Status("KEY2") == ORIGIN) return Goal("second key half"), Chest(5, 8);
      if (Status("KEY1") == ORIGIN) return Goal("first key half"), FirstKeyHalf();
      if (!g_.chest().PhotoSeen()) return Goal("photo"), Photo();
      if (Status("KEY1") != DISPOSED) return Goal("key"), MakeKey();
    }
    // A hint can mark the door sign seen before the door is open; the
    // cabinet moves only once it is fully open.
    if (room1 && (!g_.northDoor().SignSeen() || g_.northDoor().State() != DOOR_FULLOPEN))
      return Goal("north door"), NorthDoor();
    if (room1) return Goal("cabinet"), Cabinet();
    if (Room() == '1') return Goal("passage"), Face("1S", Tap(360, 835));
    if (Status("EGG") != DISPOSED) return Goal("egg"), Egg();
    if (g_.doors().State('S') == DOOR_LOCKED) return Goal("south door"), SouthDoorOrder();
    if (!g_.south().Solved()) return Goal("south machine"), SouthMachine();
    if (Status("CIR") == ORIGIN) return Goal("circle"), CirclePiece();
    if (g_.doors().State('E') == DOOR_LOCKED) return Goal("east door"), EastDoorOrder();
    if (!g_.east().Solved()) return Goal("east machine"), EastMachine();
    if (Status("TRI") == ORIGIN) return Goal("triangle"), TrianglePiece();
    if (g_.doors().State('W') == DOOR_LOCKED) return Goal("west door"), WestDoorOrder();
    if (!g_.grid().Solved()) return Goal("west machine"), Matrix();
    return Goal("dome"), Dome();
  }

 private:
  void Goal(const char* name) { goal_ = name; }
  int Status(const std::string& name) const { return g_.items().Status(name); }
  // A direction is a room digit and a wall letter, as in "1S". An empty one gives '?', which
  // matches no room.
  char Room() const { return g_.view().Direction().empty() ? '?' : g_.view().Direction()[0]; }
  // An enlarged item covers the scene, so this is false then even if the scene's name fits.
  bool At(const char* scene) const { return !g_.view().ItemShown() && g_.view().Scene() == scene; }
  bool RoomView() const { return !g_.view().ItemShown() && g_.view().Scene() == "BLANK"; }

  // Turns to the wall, leaving close-ups first, then gives `then`.
  Command Face(const std::string& dir, Command then) {
    if (!RoomView()) return Back();
    if (g_.view().Direction() == dir) return then;
    // Counts the clockwise steps to the wall; adding 4 keeps the value from going negative. From S
    // to E it is (1 - 2 + 4) % 4 = 3, one click left; from N to S it is 2, so the right button is
    // clicked now and again on the next call. The room digit plays no part, so dir must lie in the
    // current room.
    int turn = (Wall(dir[1]) - Wall(g_.view().Direction()[1]) + 4) % 4;
    return Click(turn == 3 ? "turnLeftButton" : "turnRightButton");
  }

  // Clicks the box that shows the item, turning the page when needed.
  Command Select(const std::string& name) {
    for (int k = 0; k < 7; ++k)
      if (g_.items().BoxItem(k + 1) == name) return Click("itemBox" + std::to_string(k + 1));
    // The page arrows are looked for in the first and last box. One click turns the page, and the
    // next call searches the boxes anew.
    for (int k : {0, 6}) {
      const std::string& n = g_.items().BoxItem(k + 1);
      if (n == "LeftArrow" || n == "RightArrow") return Click("itemBox" + std::to_string(k + 1));
    }
    return Wait(0.5);  // not carried: nothing to do but let the state show it
  }

  // Queues the commands and returns the first at once; Solver::Next hands out the rest. The list
  // must not be empty, because its front is read straight away.
  Command StartMacro(const char* name, std::initializer_list<Command> commands) {
    macro_.assign(commands.begin(), commands.end());
    macroGoal_ = name;
    Command first = macro_.front();
    macro_.pop_front();
    return first;
  }

  // The tutorial's level alone decides the next action. Where the step needs the view or an item
  // box, an enlarged item is closed first.
  Command Tutorial() {
    switch (g_.tutorial().Level()) {
      case LEFT_RIGHT: return Face("1E", Tap(360, 820));
      case TOWARD_BOX: return g_.view().ItemShown() ? Back() : Tap(545, 775);
      case GET_REDKEY: return g_.view().ItemShown() ? Back() : Select("REDKEY");
      case SELECT_REDKEY: return g_.items().Selected() == "REDKEY" ? Tap(360, 850) : Select("REDKEY");
      case BOX_OPEN: return g_.view().ItemShown() ? Back() : Tap(360, 850);
      case ITEM_MODE:
        if (g_.view().ItemShown()) return Back();
        return Select("EGG");  // a second click on the selected box enlarges it
      default: return Back();
    }
  }

  // Sets the upper dial, moves down and sets the lower one. Plan calls it twice with different
  // numbers: 6 and 4 for the glass behind the upper door, 5 and 8 for the key half behind the
  // lower one.
  Command Chest(int upper, int lower) {
    if (RoomView() && g_.view().Direction() == "1W") return Tap(570, 820);
    if (At("CHEST")) return Tap(360, 905);
    if (At("CHEST_UPPER"))
      return g_.chest().UpperDial() != upper ? Tap(kDialTap[0], kDialTap[1]) : Tap(kToLower[0], kToLower[1]);
    if (At("CHEST_LOWER")) {
      // Being here with both dials right means the chest has not opened on them, so the dial is
      // tapped on. With the lower one right and the upper one wrong, the way leads back up.
      if (g_.chest().LowerDial() != lower || g_.chest().UpperDial() == upper) return Tap(kDialTap[0], kDialTap[1]);
      return Center(AreaOf(Region::LowerToUpper));
    }
    if (At("CHESTOPEN_UPPER") && Status("GLASS") == ORIGIN) return Tap(360, 950);
    if (At("CHESTOPEN_LOWER") && Status("KEY2") == ORIGIN) return Tap(360, 785);
    return Face("1W", Tap(570, 820));
  }

  // Like the other steps, this tests the close-ups it knows and ends with Face, which backs out of
  // a scene not named here. That lets the step resume from wherever the game stands.
  Command FirstKeyHalf() {
    if (At("CABINET")) return Tap(510, 862);
    if (At("CABINETOPEN_UR2")) return Tap(360, 835);
    return Face("1S", Tap(360, 885));
  }

  Command Photo() {
    if (At("CHEST")) return Tap(360, 1150);
    if (At("CHEST_TOP")) return Tap(175, 795);
    // The glass has to be the selected item before the frame is tapped.
    if (At("PHOTOFRAME")) return g_.items().Selected() == "GLASS" ? Tap(560, 850) : Select("GLASS");
    return Face("1W", Tap(570, 820));
  }

  Command MakeKey() {
    // The buttons are on the enlarged KEY1, so another enlarged item is closed first.
    if (!g_.view().ItemShown() || g_.view().ShownItem() != "KEY1") {
      if (g_.view().ItemShown()) return Back();
      return Select("KEY1");  // selected, then enlarged by the second click
    }
    bool right = true;
    for (std::size_t i = 0; i < 6; ++i) right = right && g_.key().Lit(i) == kKeyPattern[i];
    if (!right) {
      const auto& t = kKeyButtonTaps;
      // The clearing button goes first, so flags lit by earlier taps cannot spoil the pattern.
      return StartMacro("key buttons", {Center(AreaOf(Region::KeyButton0)), Tap(t[0][0], t[0][1]),
                                        Tap(t[1][0], t[1][1]), Tap(t[2][0], t[2][1])});
    }
    return g_.items().Selected() == "KEY2" ? Tap(360, 1000) : Select("KEY2");
  }

  Command NorthDoor() {
    if (At("DOORSIGN")) return Back();
    // Face cannot reach its second argument here, since this line runs just when the view or the
    // wall is wrong; the wait is filler. The three door orders below do the same.
    if (!(RoomView() && g_.view().Direction() == "1N")) return Face("1N", Wait(0.1));
    // With the door fully open, Plan comes here just for the unseen sign, so this tap goes to the
    // sign and not the door.
    if (g_.northDoor().State() == DOOR_FULLOPEN) return Tap(580, 740);
    if (g_.northDoor().State() == DOOR_LOCKED && g_.items().Selected() != "KEY") return Select("KEY");
    return Tap(360, 890);
  }

  Command Cabinet() {
    // Fifteen taps whose order counts, so they are queued whole. The last wait delays planning by
    // 4.2 seconds: if Moved() were still false then, the order would start over.
    if (At("CABINET"))
      return StartMacro("cabinet",
                        {Tap(210, 567), Tap(360, 670), Tap(510, 715), Tap(360, 775), Tap(510, 862), Tap(360, 670),
                         Tap(210, 567), Tap(360, 670), Tap(510, 715), Tap(360, 775), Tap(510, 862), Tap(360, 670),
                         Tap(510, 715), Tap(360, 775), Tap(510, 862), Wait(4.2)});
    return Face("1S", Tap(360, 885));
  }

  Command Egg() {
    if (At("DOMEBASE")) return g_.items().Selected() == "EGG" ? Tap(360, 835) : Select("EGG");
    return Face("2N", Tap(360, 830));
  }

  // One point serves the doors on all walls of room 2, and also the way from the wall to the
  // machine once its door is unlocked.
  Command Door() { return Tap(kDoorTap[0], kDoorTap[1]); }

  Command SouthDoorOrder() {
    if (!(RoomView() && g_.view().Direction() == "2S")) return Face("2S", Wait(0.1));
    // The doors are tapped in the order S, S, E, S, W, S. The turns are relative, so the macro is
    // right only when it starts facing 2S.
    return StartMacro("south door", {Door(), Wait(0.4), Door(), Wait(0.4), Click("turnLeftButton"), Door(), Wait(0.4),
                                     Click("turnRightButton"), Door(), Wait(0.4), Click("turnRightButton"), Door(),
                                     Wait(0.4), Click("turnLeftButton"), Door(), Wait(2)});
  }

  Command EastDoorOrder() {
    if (!(RoomView() && g_.view().Direction() == "2E")) return Face("2E", Wait(0.1));
    Command l = Click("turnLeftButton"), r = Click("turnRightButton");
    // Two turns lead to the opposite wall, which makes the order E, W, W, E, E, W, E.
    return StartMacro("east door",
                      {Door(), Wait(0.4), l, l, Door(), Wait(0.4), Door(), Wait(0.4), r,      r,      Door(), Wait(0.4),
                       Door(), Wait(0.4), l, l, Door(), Wait(0.4), r,      r,         Door(), Wait(2)});
  }

  Command WestDoorOrder() {
    if (!(RoomView() && g_.view().Direction() == "2W")) return Face("2W", Wait(0.1));
    Command l = Click("turnLeftButton");
    // Left turns go from W to S to E, then past N without a tap back to W: the order is W, W, S,
    // E, W, W.
    return StartMacro("west door", {Door(), Wait(0.4), Door(), Wait(0.4), l, Door(), Wait(0.4), l, Door(), Wait(0.4), l,
                                    l, Door(), Wait(0.4), Door(), Wait(2)});
  }

  Command SouthMachine() {
    TouchPoint buttons[7];
    for (int i = 0; i < 7; ++i) buttons[i] = AreaOf(Nth(Region::SouthButton1, i));
    std::optional<std::size_t> wrong;
    // Finds the first button whose state differs from the wanted one, whether it is pressed
    // wrongly or still missing. One button is put right per call, and the lever is tapped once
    // none differs.
    for (std::size_t i = 0; i < 7 && !wrong; ++i) {
      bool want = false;
      for (const auto& t : kSouthButtonTaps) want = want || Inside(buttons[i], t[0], t[1]);
      if (g_.south().Pressed(static_cast<int>(i)) != want) wrong = i;
    }
    if (At("SOUTHMACHINE")) return Tap(360, 745);
    if (At("SOUTHBUTTON")) return wrong ? Center(buttons[*wrong]) : Tap(360, 1190);
    if (At("SOUTHLEVER")) return wrong ? Back() : Tap(360, 730);
    return Face("2S", Door());
  }

  Command CirclePiece() {
    if (At("SOUTHMACHINE")) return Tap(360, 745);
    if (At("SOUTHBUTTON")) return Tap(360, 860);
    return Face("2S", Door());
  }

  Command EastMachine() {
    if (At("EASTMACHINE")) return Tap(360, 820);
    if (At("EASTBUTTON")) {
      const EastQuestion& east = g_.east();
      // The position is checked against both ends of the answer before it is used as an index.
      if (east.Answering() && !east.ShowingResult() && east.Position() >= 0 &&
          static_cast<std::size_t>(east.Position()) < east.Answer().size()) {
        // The answer is read from the game as text: with "352" at position 1, '5' - '0' gives 5
        // and the tap goes to (90, 850). A character outside 1 to 6 falls through to the wait.
        int d = east.Answer()[static_cast<std::size_t>(east.Position())] - '0';
        if (d >= 1 && d <= 6) return Tap(kEastDigit[d][0], kEastDigit[d][1]);
      }
      // Nothing is running, so this tap starts the question; in the other states the solver waits.
      if (!east.Playing() && !east.Answering() && !east.ShowingResult()) return Tap(360, 735);
      return Wait(0.25);
    }
    return Face("2E", Door());
  }

  Command TrianglePiece() {
    if (At("EASTMACHINE")) return Tap(360, 820);
    if (At("EASTBUTTON")) return Tap(360, 850);
    return Face("2E", Door());
  }

  struct Piece {
    const char* name;
    Cell cell, target;
  };

  // Tests run from the end of a move to its start: put down the selected piece, select a carried
  // one, pick up a misplaced one. Each call makes one step, and the next call reads the new state.
  Command Matrix() {
    if (At("WESTMACHINE")) return Tap(360, 880);
    if (!At("MATRIX")) return g_.view().ItemShown() ? Back() : Face("2W", Door());
    // The square is still unclaimed in this scene and is taken before the pieces are arranged.
    if (Status("SQU") == ORIGIN) return Tap(130, 1015);
    Piece pieces[3];
    int n = 0;
    for (const char* name : {"TRI", "CIR", "SQU"})
      pieces[n++] = {name, g_.grid().CellOf(name), g_.grid().TargetOf(name)};
    for (const Piece& p : pieces)
      if (g_.items().Selected() == p.name) return Tap(CellX(p.target.x), CellY(p.target.y));
    if (g_.items().Selected() != "BLANK") return Back();  // clears the selection
    for (const Piece& p : pieces)
      if (Status(p.name) == OWNED) return Select(p.name);
    for (const Piece& p : pieces)
      if (p.cell != p.target) return Tap(CellX(p.cell.x), CellY(p.cell.y));  // pick it up
    // All in place without the success: take one up and put it back.
    return Tap(CellX(pieces[0].target.x), CellY(pieces[0].target.y));
  }

  Command Dome() {
    if (At("CONSOLE")) {
      // The order is entered only in the LIQUID_ON state. In another state the solver backs out,
      // which is also the return to a room view that a due lamp needs.
      if (g_.dome().State() != LIQUID_ON) return Back();
      // The three columns are tapped left, right, middle, left, middle, right, left.
      return StartMacro("console",
                        {Tap(180, 835), Wait(0.6), Tap(540, 835), Wait(0.6), Tap(360, 835), Wait(0.6), Tap(180, 835),
                         Wait(0.6), Tap(360, 835), Wait(0.6), Tap(540, 835), Wait(0.6), Tap(180, 835), Wait(2)});
    }
    // A lamp still due lights on a return to a room view: in and out of the
    // console.
    const bool lampDue = g_.dome().LampDue() != 0;
    if (g_.dome().State() == LIQUID_ON || lampDue) return Face("2N", Tap(85, 555));
    return Face("2N", Tap(360, 830));
  }

  const G& g_;
  std::deque<Command>& macro_;
  std::string& macroGoal_;
  std::string& goal_;
};

std::string Describe(Runner& r) {
  std::ostringstream o;
  o << "screen " << r.manager().CurrentName();
  // The cast gives null on the other screens, and then just the screen's name is reported.
  if (const auto* g = dynamic_cast<const G*>(r.manager().Current())) {
    o << ", view " << g->view().Direction() << "/" << g->view().Scene()
      << (g->view().ItemShown() ? " item " + g->view().ShownItem() : "") << ", selected " << g->items().Selected()
      << (g->InputBlocked() ? ", input blocked" : "");
  }
  return o.str();
}

}  // namespace

std::optional<Command> Solver::Next(Runner& runner) {
  const std::string& screen = runner.manager().CurrentName();
  if (screen == "End") return std::nullopt;
  if (screen != "Main") {
    // The queued taps were meant for a view of the main screen, so they are dropped once another
    // screen is up.
    macro_.clear();
    goal_ = "to the main screen";
    // Taps and one-second waits alternate. The point (360, 510) lies in the English area and also
    // in allPos, so the same tap answers the language question, cuts the opening short and starts
    // the game.
    if (screen == "Title") return ++titleSteps_ % 2 ? Tap(360, 510) : Wait(1);
    Button* back = runner.stage().FindButton("returnButton");
    return back && back->Shown() ? Click("returnButton") : Wait(0.5);
  }
  const auto* g = dynamic_cast<const G*>(runner.manager().Current());
  if (!g) return Wait(0.5);
  // Tested before InputBlocked: if input were blocked while an alert is up, waiting first would
  // leave the alert there for good.
  if (Holder* alert = runner.stage().FindHolder("alert"); alert && alert->Shown()) return Click("rightButton");
  // Comes before the macro, so a queued command is not spent while the game ignores input.
  if (g->InputBlocked()) return Wait(0.25);
  if (!macro_.empty()) {
    goal_ = macroGoal_;
    Command c = macro_.front();
    macro_.pop_front();
    return c;
  }
  return Planner(*g, macro_, macroGoal_, goal_).Plan();
}

// Returns an empty string once the ending screen is reached, otherwise a text that says where the
// play stopped. That screen is noticed by the Next call after the last move, so maxCommands must
// exceed the number of moves by at least one.
std::string SolveToEnd(Runner& runner, long maxCommands, std::vector<Command>* moves) {
  Solver solver;
  for (long i = 0; i < maxCommands; ++i) {
    std::optional<Command> c = solver.Next(runner);
    if (!c) return {};
    // Recorded before it is executed, so the list ends with the failing command when the Runner
    // stops.
    if (moves) moves->push_back(*c);
    if (!runner.Execute(*c))
      return "the run ended at \"" + FormatCommand(*c) + "\" (" + solver.Goal() + "), " + Describe(runner);
  }
  return "no ending after " + std::to_string(maxCommands) + " commands; stuck at: " + solver.Goal() + ", " +
         Describe(runner);
}

}  // namespace dome::solver
