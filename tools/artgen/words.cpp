// Tutorial instructions (layer 11 of the main screen) and the hint pages, in
// Japanese (no suffix) and English ("_E"); their words are in word_lists.cpp.
#include <cctype>
#include <map>
#include <stdexcept>
#include <string>

#include "artgen/furniture.h"
#include "artgen/pictures.h"
#include "artgen/things.h"
#include "artgen/word_lists.h"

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

// Where each tutorial instruction's arrow points, pixels of the layer; the
// words are "tutorial." + the step's name.
struct Step {
  double arrowX, arrowY;  // x < 0: no arrow; -2: both turn buttons
  Dir dir;
};

const std::map<std::string, Step>& Steps() {
  static const std::map<std::string, Step> steps = {
      {"LEFTRIGHT", {-2, 0, Dir::Down}},   {"GOBED", {360, 420, Dir::Down}},    {"GETKEY", {545, 400, Dir::Down}},
      {"SELECTKEY", {57, 850, Dir::Down}}, {"BOXOPEN", {360, 420, Dir::Down}},  {"GETEGG", {360, 420, Dir::Down}},
      {"ENLARGE", {57, 850, Dir::Down}},   {"ITEMMODE", {360, 850, Dir::Down}}, {"HINT", {500, 850, Dir::Down}},
      {"BACK", {360, 850, Dir::Down}},
  };
  return steps;
}

// The drawing below each hint page's words and the height it needs (no
// entry: words only), by the page's key.
struct Drawing {
  int which;
  double height;
};

const std::map<std::string, Drawing>& HintDrawings() {
  static const std::map<std::string, Drawing> drawings = {
      {"1", {1, 220}},    {"2", {2, 220}},    {"4", {3, 200}},    {"6_2", {6, 200}},  {"8", {8, 150}},
      {"9_2", {9, 200}},  {"10", {10, 150}},  {"11", {11, 250}},  {"12", {12, 150}},  {"13", {13, 220}},
      {"14", {14, 150}},  {"15", {15, 200}},
  };
  return drawings;
}

void Diagram(Canvas& c, int which, const Box& b) {
  switch (which) {
    case 1: ChestNote(c, b, true, 6, 4); break;
    case 2: ChestNote(c, b, false, 5, 8); break;
    case 3: {
      bool lit[6] = {false, true, false, true, false, true};
      KeyHalf(c, b.cx(), b.cy(), b.h * 0.95, true);
      KeyButtonRing(c, b.cx(), b.cy(), b.h * 0.95 * 0.27, lit, b.h * 0.95 * 0.12);
      break;
    }
    case 6: {
      constexpr int kOrder[8] = {3, 6, 5, 3, 6, 5, 6, 5};
      for (int i = 0; i < 8; ++i) MiniCabinet(c, {b.x + 10 + i * (b.w / 8), b.y + 30, b.w / 8 - 16, b.h - 60}, kOrder[i]);
      break;
    }
    case 8: case 10: case 12: {
      const char* order = which == 8 ? "SSESWS" : which == 10 ? "EWWEEWE" : "WWSEWW";
      int n = int(std::string(order).size());
      double size = std::min(b.h * 0.8, b.w / n * 1.1);  // room above for the order numbers
      for (int i = 0; i < n; ++i) DoorTile(c, order[i], b.x + b.w * (i + 0.5) / n, b.cy() + b.h * 0.05, size, i + 1);
      break;
    }
    case 9: {  // the seven buttons where the machine has them, 1, 4, 5 and 7 lit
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
      break;
    }
    case 11: {  // the five answers, one row each, as the buttons show them
      const char* rounds[5] = {"13113", "363625", "6532441", "52521313464", "661234543266"};
      double row = b.h / 5, size = std::min(row * 0.75, (b.w - 20) / 12 * 0.85);
      for (int r = 0; r < 5; ++r) {
        std::string s = rounds[r];
        for (size_t i = 0; i < s.size(); ++i)
          c.Symbol(EastShape(s[i] - '0'), b.x + 10 + (i + 0.5) * (b.w - 20) / 12, b.y + (r + 0.5) * row, size,
                   EastColor(s[i] - '0'), pal::kInk, 2);
      }
      break;
    }
    case 13: {  // the grid with its numbers, as the machine shows it, each piece on its target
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
      break;
    }
    case 14: {  // the levers in their order: knob and symbol as on the console, its number below
      constexpr int kOrder[7] = {1, 3, 2, 1, 2, 3, 1};
      constexpr int kSymbol[4] = {0, 4, 2, 3};  // the east button whose symbol each lever carries
      double r = std::min(b.w / 7 * 0.38, b.h * 0.3);
      for (int i = 0; i < 7; ++i) {
        double x = b.x + b.w * (i + 0.5) / 7, y = b.cy() - r * 0.4;
        c.Circle(x, y, r, EastColor(kSymbol[kOrder[i]]), pal::kInk, 3);
        c.Symbol(EastShape(kSymbol[kOrder[i]]), x, y, r * 1.1, pal::kWhite, pal::kInk, 1.5);
        c.Label(std::to_string(kOrder[i]), {x - r, y + r * 1.1, 2 * r, r * 1.1}, r, pal::kInk, Align::Center, true);
      }
      break;
    }
    case 15: MiniCabinet(c, {b.cx() - b.h * 0.3, b.y, b.h * 0.6, b.h}, 5); break;
    default: break;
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
  Box panel{30, 24, 660, 190};
  c.Panel(panel, Hex(0xfffaf0, 0.95), Hex(0xd08a2a));
  // Wrapped rather than shrunk: a third line reads better than small type.
  c.Label(Say("tutorial." + it->first, !en), panel.Inset(24, 16), 40, pal::kInk, Align::Center, true, !en, false);
  Color arrow = Hex(0xffb020);
  if (s.arrowX == -2) {  // both turn buttons
    c.Arrow(76, 820, 90, Dir::Down, arrow);
    c.Arrow(644, 820, 90, Dir::Down, arrow);
  } else if (s.arrowX >= 0) {
    c.Arrow(s.arrowX, s.arrowY - 20, 90, s.dir, arrow);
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
  std::string page = !twoPages ? "" : second ? "  2/2" : "  1/2";
  std::string title = Say("hint." + stage + ".title", !en);
  if (en && !title.empty()) title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
  c.Label(title + page, Ref(40, 1040, 680, 1150), 56, Hex(0xfff0c0), Align::Center,
          true, !en);
  Box card = Ref(30, 300, 690, 1030);
  c.Panel(card, Hex(0xfffaf0), Hex(0xd08a2a));
  auto drawing = HintDrawings().find(key);
  double below = drawing == HintDrawings().end() ? 0 : drawing->second.height + 40;
  c.Label(Say("hint." + key, !en), {card.x + 24, card.y + 24, card.w - 48, card.h - 48 - below}, 36, pal::kInk,
          Align::Left, false, !en, false);
  if (below > 0) {
    Box d{card.x + 30, card.b() - below + 12, card.w - 60, drawing->second.height};
    c.Rounded(d.Inset(-8), 12, Hex(0xf1e8d4), Hex(0xd8c8a8), 2);
    Diagram(c, drawing->second.which, d);
  }
  if (twoPages && !second) {
    Box next = Ref(160, 180, 560, 280);
    c.Rounded(next, 24, Hex(0xffb020), pal::kInk, 4);
    c.Label(Say("hints.next", !en), next.Inset(10), 44, pal::kInk, Align::Center, true, !en);
  }
  return true;
}

}  // namespace art
