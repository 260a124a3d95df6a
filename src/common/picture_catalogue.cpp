#include "common/picture_catalogue.h"

#include <initializer_list>
#include <string_view>

namespace dome {

namespace {

// Keeps a reference to the caller's set, so that set must outlive the builder. Adding a path twice
// is harmless, since a set keeps one copy.
class Builder {
 public:
  explicit Builder(std::set<std::string>& out) : out_(out) {}

  void Add(std::string_view folder, std::string_view name) {
    out_.insert(std::string(folder) + "/" + std::string(name));
  }
  void Add(std::string_view folder, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names) Add(folder, n);
  }
  // prefix + from .. prefix + to, numbers in plain decimal.
  void Range(std::string_view folder, std::string_view prefix, int from, int to) {
    // Both ends are included and numbers are not padded: 1S_MOVE with 1 to 20 gives 1S_MOVE1 up to
    // 1S_MOVE20. Nothing is added when from is above to.
    for (int i = from; i <= to; ++i) Add(folder, std::string(prefix) + std::to_string(i));
  }
  // Tutorial and hint pictures: no suffix in Japanese, "_E" in English.
  void TwoLanguagesE(std::string_view folder, std::string_view name) {
    Add(folder, name);
    Add(folder, std::string(name) + "_E");
  }
  // Menu and dialog pictures: no suffix in English, "_J" in Japanese.
  void TwoLanguagesJ(std::string_view name) {
    Add("ETC", name);
    Add("ETC", std::string(name) + "_J");
  }

 private:
  std::set<std::string>& out_;
};

constexpr int kFrames = 20;      // every frame-by-frame sequence
// A count, while the pictures are numbered from 0, so the range below ends at kDialSteps - 1.
constexpr int kDialSteps = 12;   // chest dials 0 .. 11
constexpr int kGrid = 5;         // matrix columns and rows
// Readings count from 0 but the pictures from 1, so the seven are numbered 1 to 7.
constexpr int kMeterSteps = 7;   // meter readings for distances 0 .. 6
constexpr int kSouthButtons = 7;
constexpr int kEastButtons = 6;
constexpr int kEastRounds = 5;
constexpr int kKeyButtons = 6;
constexpr int kConsoleLamps = 7;
constexpr int kWindows = 4;

void RoomOne(Builder& b) {
  b.Add("Room", {"1N", "1N_NOISE", "1N_OPEN", "1N_FULLOPEN", "1N_LOCKED", "1E", "1E_NOISE", "1E_EGG_NOISE", "1W",
                 "1W_NOISE", "1S", "1S_NOISE"});
  b.Range("Room", "1S_MOVE", 1, kFrames);
}

void RoomTwo(Builder& b) {
  b.Add("Room", {"2N", "2N_EGG", "2N_CLOSE", "2N_LIQUIDON20_S", "2N_LIQUID_AMABIE"});
  b.Range("Room", "2N_CLOSE_LUMP", 1, 3);
  for (std::string_view seq : {"2N_CLOSE", "2N_LIQUIDON", "2N_LIQUIDOFF", "2N_OPEN"}) b.Range("Room", seq, 1, kFrames);
  // The three symbol doors: lit windows, open (and open on a solved
  // machine), and the locked flash with the lit-window count.
  for (std::string wall : {"2E", "2W", "2S"}) {
    b.Add("Room", wall);
    b.Add("Room", wall + "_OPEN");
    b.Add("Room", wall + "_OPEN_SOLVED");  // its machine solved: lamp lit, the south lever down
    b.Add("Room", wall + "_LOCKED");
    b.Range("Room", wall + "_W", 1, kWindows);
    b.Range("Room", wall + "_LOCKED_W", 1, kWindows);
  }
  b.Add("Room", "2E_PRE");
}

void RoomOneCloseUps(Builder& b) {
  b.Add("CloseUp", {"BOX", "BOX_REDKEY", "BOX_OPEN", "BOX_OPEN_EGG", "BOX_LOCKED", "BED", "BED_UP", "PLANTER",
                    "DOORSIGN", "SOFA", "UNDERSOFA", "LUMP", "PLANTS", "UNDERCABINET", "CABINET",
                    "CABINETOPEN_UR2_KEY", "CHEST", "UNDERCHEST", "CHEST_TOP", "CHEST_UPPER", "CHEST_LOWER",
                    "PHOTOFRAME", "PHOTOUP", "CHESTOPEN_UPPER", "CHESTOPEN_UPPER_GLASS", "CHESTOPEN_UPPER_PRE",
                    "CHESTOPEN_LOWER", "CHESTOPEN_LOWER_KEY", "CHESTOPEN_LOWER_PRE"});
  // The side table's drawer once it has opened: ajar, its lock open, its code.
  b.Add("CloseUp", {"CHEST_U_SOLVED", "CHEST_L_SOLVED"});
  for (std::string_view column : {"UL", "LL", "UR", "LR"})
    b.Range("CloseUp", "CABINETOPEN_" + std::string(column), 1, 2);
  for (std::string_view dial : {"CHEST_U", "CHEST_L", "UNDERCHEST_U", "CHEST_TOP_U", "CHEST_UPPER", "CHEST_LOWER"})
    b.Range("CloseUp", dial, 0, kDialSteps - 1);
}

void RoomTwoCloseUps(Builder& b) {
  b.Add("CloseUp", {"DOMEBASE", "DOMEBASE_EGG", "DOMELUMP", "CONSOLE", "SIGNSTONE", "SIGNSTONE_PRE"});
  // The console before it can act: lamps dark, panel dead.
  b.Add("CloseUp", "CONSOLE_OFF");
  b.Range("CloseUp", "DOMELUMP", 1, 3);
  b.Range("CloseUp", "CONSOLE_LUMP", 0, kConsoleLamps);
  b.Range("CloseUp", "CONSOLE_LEVER", 1, 3);
  b.Range("CloseUp", "SIGNSTONE", 1, kFrames);

  // South machine: button face, lever face with its two-digit display, underside.
  b.Add("CloseUp", {"SOUTHMACHINE", "SOUTHMACHINE_CIR", "SOUTHMACHINE_CORRECT", "SOUTHMACHINE_CORRECT_CIR",
                    "SOUTHBUTTON", "SOUTHBUTTON_CIR", "SOUTHLEVER", "SOUTHLEVER_ON", "SOUTHLEVER_NUMZ",
                    "SOUTHLEVER_NUM2_Z", "SOUTHLEVER_NUM_BASIC", "SOUTHLEVER_NUM_CORRECT", "SOUTHBOTTOM",
                    "SOUTHBOTTOM_L", "SOUTHBOTTOM_R", "SOUTHSOCKET", "SOUTHSOCKET_UP"});
  b.Range("CloseUp", "SOUTHMACHINE_ON", 1, kSouthButtons);
  b.Range("CloseUp", "SOUTHBUTTON_ON", 1, kSouthButtons);
  b.Range("CloseUp", "SOUTHLEVER_NUM", 1, 9);
  b.Range("CloseUp", "SOUTHLEVER_NUM2_", 1, 9);

  // East machine: six lamp buttons and a lever.
  b.Add("CloseUp", {"EASTMACHINE", "EASTMACHINE_TRI", "EASTMACHINE_LIGHT", "EASTBUTTON", "EASTBUTTON_LEVERON",
                    "EASTBUTTON_TRI", "EASTBUTTON_SUCCESS", "EASTBUTTON_FAIL", "EASTSOCKET", "EASTSOCKET_UP",
                    "EASTMACHINE_TRI_FREE", "EASTBUTTON_TRI_FREE", "EASTBUTTON_NEXT"});
  // Over the machine: the card in its lower window marked as just appeared.
  b.Add("CloseUp", "EASTMACHINE_NEW");
  b.Range("CloseUp", "EASTBUTTON_ON", 1, kEastButtons);
  b.Range("CloseUp", "EASTBUTTON_ROUND", 1, kEastRounds);

  // West machine: the grid with its pieces (row before column) and meters.
  b.Add("CloseUp", {"WESTMACHINE", "WESTMACHINE_SUCCESS", "MATRIX", "METER"});
  b.Range("CloseUp", "METER", 1, kMeterSteps);
  for (std::string view : {"WESTMACHINE", "MATRIX"}) {
    for (std::string_view piece : {"_SQU", "_TRI", "_CIR"})
      for (int row = 1; row <= kGrid; ++row) b.Range("CloseUp", view + std::string(piece) + std::to_string(row), 1, kGrid);
    for (int meter = 1; meter <= 3; ++meter) b.Range("CloseUp", view + "_METER" + std::to_string(meter), 1, kMeterSteps);
  }
}

void Items(Builder& b) {
  for (std::string_view item : {"REDKEY", "EGG", "KEY1", "GLASS", "KEY2", "KEY", "CIR", "TRI", "SQU"}) {
    b.Add("Item", item);
    b.Add("ItemBox", item);
  }
  b.Range("Item", "KEY1_RED", 0, kKeyButtons - 1);
  // Over the key half: its lights set as the photo shows them.
  b.Add("Item", "KEY1_MATCH");
  b.Add("ItemBox", {"LEFTARROW", "RIGHTARROW", "FRAME", "FRAME_SELECTED"});
}

void Words(Builder& b) {
  // COMBINE teaches using a selected item on an enlarged one.
  for (std::string_view step : {"LEFTRIGHT", "GOBED", "GETKEY", "SELECTKEY", "BOXOPEN", "GETEGG", "ENLARGE",
                                "ITEMMODE", "HINT", "BACK", "COMBINE"})
    b.TwoLanguagesE("Tutorial", "TUTORIAL_" + std::string(step));
  // Hint 0 is the cover; 1 .. 15 the hints; 6 and 9 have a second page.
  for (int n = 0; n <= 15; ++n) b.TwoLanguagesE("Tips", "TIPS" + std::to_string(n));
  b.TwoLanguagesE("Tips", "TIPS6_2");
  b.TwoLanguagesE("Tips", "TIPS9_2");
  for (std::string_view name : {"INFOLIST", "RESET", "YES", "NO", "TIPSSELECT", "TIPSERROR"}) b.TwoLanguagesJ(name);
  // The notice that progress could not be saved (common/save_notice.h).
  b.TwoLanguagesJ("SAVEERROR");
  // The desktop's notice that a settings file had lines it could not read.
  b.TwoLanguagesJ("FILESNOTICE");
  // The menu's privacy-policy entry, shown where the deployment has a privacy site.
  b.TwoLanguagesJ("PRIVACY");
}

void Screens(Builder& b) {
  // The title's notice and the ending are drawn without words: one picture
  // each for both languages.
  b.Add("ETC", {"BLUE", "GRAY20", "TITLE_IMAGE0", "TITLE", "COPYRIGHT", "SELECTLANGUAGE", "CONGRATS", "RETURN"});
  b.Add("Basic", "Blank");
  b.Add("UI", {"TURN_LEFT", "TURN_RIGHT", "GO_BACK", "INFORMATION", "TIPS", "HOME", "RETURN"});
  // The main screen's buttons faded, for the moments they cannot act.
  b.Add("UI", {"TURN_LEFT_DIM", "TURN_RIGHT_DIM", "GO_BACK_DIM", "INFORMATION_DIM", "TIPS_DIM"});
  // The menu's sound switch: pictograms, the same in both languages.
  b.Add("UI", {"SOUND_ON", "SOUND_OFF"});
}

// The icons the platforms draw over the game when a meaningful sound plays
// (host/cue_board.h names them).
void Cues(Builder& b) {
  b.Add("Cue", {"LOCKED", "WRONG", "CORRECT", "UNLOCK", "ITEM", "MACHINE", "WATER", "DOME"});
  // Signs drawn like the cues: a door's step that counted, a new clue, and a
  // wait under way (four frames of a turning ring).
  b.Add("Cue", {"STEP", "NEW"});
  b.Range("Cue", "BUSY", 1, 4);
}

std::set<std::string> Build() {
  std::set<std::string> all;
  Builder b(all);
  RoomOne(b);
  RoomTwo(b);
  RoomOneCloseUps(b);
  RoomTwoCloseUps(b);
  Items(b);
  Words(b);
  Screens(b);
  Cues(b);
  return all;
}

}  // namespace

const std::set<std::string>& PictureCatalogue() {
  // A function-local static is built once, even with several threads calling, and lives until the
  // program ends, so callers may keep its address.
  static const std::set<std::string> catalogue = Build();
  return catalogue;
}

}  // namespace dome
