// Tutorial instructions (layer 11 of the main screen) and the hint pages, in
// Japanese (no suffix) and English ("_E"); their words are in word_lists.cpp.
#include <algorithm>
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

#include "artgen/furniture.h"
#include "artgen/pictures.h"
#include "artgen/things.h"
#include "artgen/word_lists.h"
#include "common/layout.h"

namespace art {

namespace {

const Words* Find(std::span<const Words> list, std::string_view id) {
  for (const Words& w : list)
    if (id == w.id) return &w;
  return nullptr;
}

bool English(std::string& name) {
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "_E") == 0) {
    name.resize(name.size() - 2);
    return true;
  }
  return false;
}

// One size of type for the words of every tutorial step, and one for the
// body of every hint page, in both languages: a page that would need smaller
// type says less instead.
constexpr double kTutorialText = 36, kTutorialPanelHeight = 200;
constexpr double kHintText = 32;

// Where each tutorial instruction's arrow points, pixels of the layer; the
// words are "tutorial." + the step's name. The layer covers the picture only:
// a button of the band below (turn, back) is shown by a small copy of its
// face above an arrow at the layer's lower edge, since the item boxes lie
// between that edge and the button.
struct Step {
  double arrowX, arrowY;  // x < 0: no arrow
  const char* button;     // the band's button the arrow stands for, or nullptr
  bool low = false;       // the panel at the bottom, the arrow pointing up
};

// The middle of a band button, x in pixels of the layer (as in the reference).
constexpr double Middle(const dome::Rect& r) { return (r.x0 + r.x1) / 2; }
constexpr double kTurnLeftX = Middle(dome::layout::kTurnLeft), kTurnRightX = Middle(dome::layout::kTurnRight),
                 kGoBackX = Middle(dome::layout::kGoBack);
constexpr double kLayerBottom = dome::layout::kMainPicture.y1 - dome::layout::kMainPicture.y0;

const std::map<std::string, Step>& Steps() {
  static const std::map<std::string, Step> steps = {
      {"LEFTRIGHT", {kTurnLeftX, kLayerBottom, "TURN_LEFT"}},
      {"GOBED", {360, 420, nullptr}},
      {"GETKEY", {545, 400, nullptr}},
      {"SELECTKEY", {57, 850, nullptr}},
      {"BOXOPEN", {360, 350, nullptr}},
      {"GETEGG", {360, 380, nullptr}},
      {"ENLARGE", {57, 850, nullptr}},
      {"ITEMMODE", {kGoBackX, kLayerBottom, "GO_BACK"}},
      {"HINT", {kGoBackX, kLayerBottom, "GO_BACK"}},
      {"BACK", {kGoBackX, kLayerBottom, "GO_BACK"}},
      // Shown over a key half, whose buttons reach the top: up at the half, by
      // its lower right, off the buttons.
      {"COMBINE", {490, 600, nullptr, true}},
  };
  return steps;
}

// An arrow down to a band button, under a picture of the button's face. The
// picture is a picture, not a second button: flat and faded, without the
// button's shadow, in a dashed frame like a figure in a manual.
void BandButton(Canvas& c, double x, const char* button, const Color& arrow) {
  constexpr double kArrow = 90, kFace = 70;
  double arrowY = kLayerBottom - kArrow / 2 - 2;
  Box face{x - kFace / 2, arrowY - kArrow / 2 - 14 - kFace, kFace, kFace};
  cairo_t* cr = c.cr();
  c.Rounded(face.Inset(-8), 16, Hex(0xfffaf0, 0.85));
  cairo_push_group(cr);
  ButtonFace(c, button, face, kFace / 224);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, 0.6);
  const double dash[2] = {7, 5};
  cairo_set_dash(cr, dash, 2, 0);
  c.Rounded(face.Inset(-8), 16, kNone, Hex(0xd08a2a), 3);
  cairo_set_dash(cr, nullptr, 0, 0);
  c.Arrow(x, arrowY, kArrow, Dir::Down, arrow);
}

// The height of the drawing below each hint page's words, by the page's key
// (no entry: words only).
const std::map<std::string, double>& HintDrawings() {
  static const std::map<std::string, double> heights = {
      {"1", 160},   {"2", 200},  {"15", 200}, {"4", 170},  {"6_2", 230}, {"8", 150}, {"9", 80},
      {"9_2", 110}, {"10", 150}, {"11", 250}, {"12", 150}, {"13", 170},  {"14", 130},
  };
  return heights;
}

// Door tiles in a row, first to last, as the sign stone and the cards show them.
void DoorRow(Canvas& c, const Box& b, const std::string& order) {
  DoorSequence(c, order, b, int(order.size()), pal::kInk);
}

void Diagram(Canvas& c, const std::string& key, const Box& b) {
  if (key == "1") {  // the note under the pillow
    ChestNote(c, b, true, 6, 4);
  } else if (key == "2") {  // the tag of the lamp
    ChestNote(c, b, false, 5, 8);
  } else if (key == "15") {  // drawer UR2 lit in the chest of drawers, and its plate
    constexpr int kUR2 = 5;
    double h = b.h - 20;
    MiniCabinet(c, {b.cx() - h * 0.65, b.y + 10, h * 0.6, h}, kUR2);
    c.Arrow(b.cx() + h * 0.1, b.cy(), h * 0.2, Dir::Right, pal::kInk.Alpha(0.6));
    DrawerPlate(c, b.cx() + h * 0.5, b.cy(), h * 0.45, kUR2);
  } else if (key == "4") {  // the key half lit as in the photo, the top key the one that clears
    bool lit[6] = {false, true, false, true, false, true};
    double s = b.h * 0.95, radius = s * 0.27, button = s * 0.12;
    KeyHalf(c, b.cx(), b.cy(), s, true);
    KeyButtonRing(c, b.cx(), b.cy(), radius, lit, button);
  } else if (key == "6_2") {  // the door sign's eight steps: the drawer lit, its plate below
    double step = b.w / 8, plate = std::min(step * 0.7, b.h * 0.28);
    for (int i = 0; i < 8; ++i) {
      double x = b.x + step * i, cx = x + step / 2;
      c.Circle(cx, b.y + 13, 13, pal::kInk);
      c.Label(std::to_string(i + 1), {cx - 13, b.y, 26, 26}, 18, pal::kWhite, Align::Center, true);
      double top = b.y + 32, room = b.b() - plate - 10 - top;
      double w = std::min(step * 0.72, room * 0.53), h = w / 0.53;
      MiniCabinet(c, {cx - w / 2, top + (room - h) / 2, w, h}, kDrawerOrder[i]);
      DrawerPlate(c, cx, b.b() - plate / 2 - 2, plate, kDrawerOrder[i]);
    }
  } else if (key == "8") {
    DoorRow(c, b, kSouthDoorOrder);
  } else if (key == "9") {  // the rule as the middle card writes it: drop = wheel + tank
    double s = b.h * 0.7, gap = s * 1.3, y = b.cy();
    c.Symbol(Shape::Drop, b.cx() - 2 * gap, y, s, pal::kBlue, pal::kInk, 2);
    c.Label("=", {b.cx() - gap - s / 2, y - s / 2, s, s}, s * 0.7, pal::kInk, Align::Center, true);
    PartToken(c, 'A', b.cx(), y, s);
    c.Label("+", {b.cx() + gap - s / 2, y - s / 2, s, s}, s * 0.7, pal::kInk, Align::Center, true);
    PartToken(c, 'B', b.cx() + 2 * gap, y, s);
  } else if (key == "9_2") {  // the seven buttons where the machine has them, 1, 4, 5 and 7 lit
    Box bounds = Region("southButton1Pos");
    for (int k = 2; k <= 7; ++k) {
      Box r = Region("southButton" + std::to_string(k) + "Pos");
      double x0 = std::min(bounds.x, r.x), y0 = std::min(bounds.y, r.y);
      bounds = {x0, y0, std::max(bounds.r(), r.r()) - x0, std::max(bounds.b(), r.b()) - y0};
    }
    double scale = std::min(b.w / bounds.w, b.h / bounds.h);
    double ox = b.cx() - bounds.w * scale / 2, oy = b.cy() - bounds.h * scale / 2;
    for (int k = 1; k <= 7; ++k) {
      Box r = Region("southButton" + std::to_string(k) + "Pos");
      Box at{ox + (r.x - bounds.x) * scale + 4, oy + (r.y - bounds.y) * scale + 4, r.w * scale - 8, r.h * scale - 8};
      bool on = k == 1 || k == 4 || k == 5 || k == 7;
      c.PushButton(at, on ? Hex(0xffd84a) : Hex(0xd0d4d8), on, std::to_string(k));
    }
  } else if (key == "10") {
    DoorRow(c, b, kEastDoorOrder);
  } else if (key == "11") {  // the five answers, one row each, as the buttons show them
    const char* rounds[5] = {"13113", "363625", "6532441", "52521313464", "661234543266"};
    double row = b.h / 5, size = std::min(row * 0.75, (b.w - 20) / 12 * 0.85);
    for (int r = 0; r < 5; ++r) {
      std::string s = rounds[r];
      for (size_t i = 0; i < s.size(); ++i)
        c.Symbol(EastShape(s[i] - '0'), b.x + 10 + (i + 0.5) * (b.w - 20) / 12, b.y + (r + 0.5) * row, size,
                 EastColor(s[i] - '0'), pal::kInk, 2);
    }
  } else if (key == "12") {
    DoorRow(c, b, kWestDoorOrder);
  } else if (key == "13") {  // the grid with its numbers, as the machine shows it, each piece on its target
    double cell = (b.h - 8) / 5.6, x0 = b.cx() - cell * 2.2, y0 = b.y + 4;
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 5; ++k)
        c.Rounded({x0 + k * cell + 2, y0 + r * cell + 2, cell - 4, cell - 4}, 4, Hex(0xd6d0c0), pal::kInk, 1.5);
    for (int i = 0; i < 5; ++i) {
      c.Label(std::to_string(i + 1), {x0 - cell * 0.8, y0 + i * cell, cell * 0.7, cell}, cell * 0.5, pal::kInk,
              Align::Center, true);
      c.Label(std::to_string(i + 1), {x0 + i * cell, y0 + 5 * cell, cell, cell * 0.6}, cell * 0.5, pal::kInk,
              Align::Center, true);
    }
    Piece(c, Shape::Triangle, x0 + 3.5 * cell, y0 + 2.5 * cell, cell * 0.7);
    Piece(c, Shape::Circle, x0 + 1.5 * cell, y0 + 1.5 * cell, cell * 0.7);
    Piece(c, Shape::Square, x0 + 4.5 * cell, y0 + 3.5 * cell, cell * 0.7);
  } else if (key == "14") {  // the levers in their order: knob and symbol as on the console, its number below
    constexpr int kOrder[7] = {1, 3, 2, 1, 2, 3, 1};
    constexpr int kSymbol[4] = {0, 4, 2, 3};  // the east button whose symbol each lever carries
    double r = std::min(b.w / 7 * 0.38, b.h * 0.3);
    for (int i = 0; i < 7; ++i) {
      double x = b.x + b.w * (i + 0.5) / 7, y = b.cy() - r * 0.4;
      c.Circle(x, y, r, EastColor(kSymbol[kOrder[i]]), pal::kInk, 3);
      c.Symbol(EastShape(kSymbol[kOrder[i]]), x, y, r * 1.1, pal::kWhite, pal::kInk, 1.5);
      c.Label(std::to_string(kOrder[i]), {x - r, y + r * 1.1, 2 * r, r * 1.1}, r, pal::kInk, Align::Center, true);
    }
  }
}

void Page(Canvas& c) {
  c.VGradient(c.All(), Hex(0x2a4d8a), Hex(0x0f1f40));
}

}  // namespace

std::string Say(std::string_view id, bool japanese) {
  const Words* w = Find(WordList(), id);
  if (!w) throw std::runtime_error("no words for " + std::string(id));
  std::string text = japanese ? w->japanese : w->english, out;
  for (size_t i = 0; i < text.size(); ++i) {
    size_t close = text[i] == '{' ? text.find('}', i) : std::string::npos;
    if (close == std::string::npos) {
      out += text[i];
      continue;
    }
    std::string name = text.substr(i + 1, close - i - 1);
    const Words* mark = Find(MarkList(), name);
    if (!mark) throw std::runtime_error("no mark {" + name + "} in the words of " + std::string(id));
    out += japanese ? mark->japanese : mark->english;
    i = close;
  }
  return out;
}

bool HasWords(std::string_view id) { return Find(WordList(), id) != nullptr; }

bool DrawTutorial(const std::string& full, Canvas& c) {
  std::string name = full;
  bool en = English(name);
  if (name.rfind("TUTORIAL_", 0) != 0) return false;
  auto it = Steps().find(name.substr(9));
  if (it == Steps().end()) return false;
  const Step& s = it->second;
  Box panel{30, s.low ? kLayerBottom - 10 - kTutorialPanelHeight : 24, 660, kTutorialPanelHeight};
  c.Panel(panel, Hex(0xfffaf0, 0.95), Hex(0xd08a2a));
  // Wrapped rather than shrunk, one size for every step: a third line reads
  // better than small type.
  c.Label(Say("tutorial." + it->first, !en), panel.Inset(24, 14), kTutorialText, pal::kInk, Align::Center, true, !en,
          false);
  Color arrow = Hex(0xffb020);
  if (s.button && std::string(s.button) == "TURN_LEFT") {  // both turn buttons
    BandButton(c, kTurnLeftX, "TURN_LEFT", arrow);
    BandButton(c, kTurnRightX, "TURN_RIGHT", arrow);
  } else if (s.button) {
    BandButton(c, s.arrowX, s.button, arrow);
  } else if (s.arrowX >= 0) {
    c.Arrow(s.arrowX, s.low ? s.arrowY + 20 : s.arrowY - 20, s.low ? 70 : 90, s.low ? Dir::Up : Dir::Down, arrow);
  }
  return true;
}

bool DrawTips(const std::string& full, Canvas& c) {
  std::string name = full;
  bool en = English(name);
  if (name.rfind("TIPS", 0) != 0) return false;
  std::string key = name.substr(4);
  Page(c);
  if (key == "0") {
    c.Label(Say("hints.cover.title", !en), Ref(60, 900, 660, 1100), 100, Hex(0xfff0c0), Align::Center, true, !en);
    Box show = Ref(140, 560, 580, 750);
    c.Rounded(show, 30, Hex(0xffb020), pal::kInk, 5);
    c.Label(Say("hints.cover.show", !en), show.Inset(20), 46, pal::kInk, Align::Center, true, !en);
    return true;
  }
  std::string stage = key.substr(0, key.find('_'));
  if (!HasWords("hint." + key)) return false;
  // The title names the stage; the player never sees the hint's number. A
  // hint of two pages says which one this is.
  bool twoPages = HasWords("hint." + stage + "_2"), second = key != stage;
  bool next = twoPages && !second;
  std::string title = Say("hint." + stage + ".title", !en);
  if (en && !title.empty()) title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
  if (twoPages) title += (en ? " " : "") + Say(second ? "hints.page2" : "hints.page1", !en);
  c.Label(title, Ref(40, 1040, 680, 1150), 56, Hex(0xfff0c0), Align::Center, true, !en);
  // The card holds the words from its top and the drawing right below them;
  // it may reach down to the next-page button, or else to above the banner.
  Box most = Ref(30, next ? 300 : 140, 690, 1030);
  auto drawing = HintDrawings().find(key);
  double below = drawing == HintDrawings().end() ? 0 : drawing->second + 40;
  std::string text = Say("hint." + key, !en);
  Box words{most.x + 24, most.y + 24, most.w - 48, most.h - 48 - below};
  {
    Canvas measure(c.W(), c.H());
    measure.Label(text, words, kHintText, pal::kInk, Align::Left, false, !en, false);
    words.h = std::min(words.h, measure.Texts().back().height);
  }
  Box card{most.x, most.y, most.w, words.h + 48 + below};
  c.Panel(card, Hex(0xfffaf0), Hex(0xd08a2a));
  c.Label(text, words, kHintText, pal::kInk, Align::Left, false, !en, false);
  if (below > 0) {
    Box d{card.x + 30, card.b() - below + 12, card.w - 60, drawing->second};
    c.Rounded(d.Inset(-8), 12, Hex(0xf1e8d4), Hex(0xd8c8a8), 2);
    Diagram(c, key, d);
  }
  if (next) {
    Box button = Ref(160, 180, 560, 280);
    c.Rounded(button, 24, Hex(0xffb020), pal::kInk, 4);
    c.Label(Say("hints.next", !en), button.Inset(10), 44, pal::kInk, Align::Center, true, !en);
  }
  return true;
}

}  // namespace art
