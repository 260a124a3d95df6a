// Items enlarged in the item view, small in the item boxes, box frames and the
// on-screen button images.
#include <algorithm>
#include <cmath>
#include <string>

#include "artgen/furniture.h"
#include "artgen/pictures.h"
#include "artgen/sound_switch.h"
#include "artgen/things.h"

namespace art {

namespace {

// Centre of the key half's button ring, where keyBtn0Pos .. keyBtn5Pos sit.
constexpr double kRingX = 360, kRingY = 1280 - 900, kRingR = 165, kButton = 110;

// The callers check the name against their own lists first, because a name that matches nothing
// here draws nothing and reports nothing. The factors on s give each kind its own share of the
// nominal size: at 520 the egg is drawn at 416 and the pieces at 312.
void DrawThing(Canvas& c, const std::string& item, double cx, double cy, double s) {
  if (item == "REDKEY") Key(c, cx, cy, s, pal::kRed, -0.5);
  else if (item == "KEY") Key(c, cx, cy, s, pal::kBrass, -0.5);
  else if (item == "EGG") Egg(c, cx, cy, s * 0.8);
  else if (item == "GLASS") MagnifyingGlass(c, cx, cy, s * 0.9);
  else if (item == "KEY1") KeyHalf(c, cx, cy, s, true);
  else if (item == "KEY2") KeyHalf(c, cx, cy, s * 0.9, false);
  else if (item == "CIR") Piece(c, Shape::Circle, cx, cy, s * 0.6);
  else if (item == "TRI") Piece(c, Shape::Triangle, cx, cy, s * 0.6);
  else if (item == "SQU") Piece(c, Shape::Square, cx, cy, s * 0.6);
}

}  // namespace

bool DrawItem(const std::string& name, Canvas& c) {
  int n = 0;
  if (NumberAfter(name, "KEY1_RED", n)) {
    if (n < 0 || n > 5) return false;
    // Only the lit button: the overlay is transparent elsewhere. The key that
    // clears (0) never stays lit; it glows as pressed.
    double a = -M_PI / 2 + n * M_PI / 3;
    double x = kRingX + kRingR * std::cos(a), y = kRingY + kRingR * std::sin(a);
    c.Glow(x, y, kButton * 1.2, {1, 0.3, 0.2, 0.7});
    if (n == 0) {
      KeyClearButton(c, x, y, kButton);
      return true;
    }
    c.Circle(x, y, kButton / 2, pal::kRed.Light(0.15), pal::kInk, kButton * 0.08);
    c.Circle(x - kButton * 0.15, y - kButton * 0.15, kButton * 0.12, {1, 1, 1, 0.7});
    return true;
  }
  if (name == "KEY1_MATCH") {
    // The lights match the photo: the head glows gold and sparkles, a tick
    // at its side. An overlay, over the lit buttons.
    c.Circle(kRingX, kRingY, 275, kNone, Hex(0xffe14d, 0.9), 10);
    c.Circle(kRingX, kRingY, 292, kNone, Hex(0xffffff, 0.5), 4);
    for (int i = 0; i < 4; ++i) {
      double a = -2.4 + i * 1.55;
      Glint(c, kRingX + 300 * std::cos(a), kRingY + 300 * std::sin(a), i % 2 ? 50 : 70);
    }
    TickMark(c, kRingX - 220, kRingY + 210, 100);
    return true;
  }
  // Under each half of the key, and under the key made of them, what it
  // takes: bow + blade + glass = key, the thing shown framed, so a player sees
  // the two belong together and that the glass went into the key too (it
  // leaves the item boxes with them).
  enum Framed { kBow, kBlade, kMade };
  auto keyRecipe = [&c](Framed framed) {
    const double y = 770;
    const Box frames[] = {{68, y - 60, 124, 120}, {222, y - 60, 136, 120}, {530, y - 64, 130, 128}};
    c.Rounded({50, y - 75, 620, 150}, 20, Hex(0x000000, 0.35), Hex(0x8a7a66), 3);
    c.Rounded(frames[framed], 14, kNone, Hex(0xffc838), 5);
    KeyHalf(c, 130, y, 110, true);
    c.Label("+", {190, y - 40, 36, 80}, 50, Hex(0xf2e6c8));
    KeyHalf(c, 292, y, 112, false);
    c.Label("+", {360, y - 40, 36, 80}, 50, Hex(0xf2e6c8));
    MagnifyingGlass(c, 432, y - 4, 96);
    c.Label("=", {488, y - 40, 40, 80}, 50, Hex(0xf2e6c8));
    Key(c, 594, y, 112, pal::kBrass, -0.5);
  };
  static const char* kItems[] = {"REDKEY", "EGG", "KEY1", "GLASS", "KEY2", "KEY", "CIR", "TRI", "SQU"};
  for (const char* item : kItems)
    if (name == item) {
      c.VGradient(c.All(), Hex(0x3b3530), Hex(0x191512));
      c.Glow(360, name == "KEY1" ? 380 : 490, 420, Hex(0xfff0d0, 0.25));
      c.MarkBackdrop();
      if (name == "KEY1") {
        c.Circle(kRingX, kRingY, 260, pal::kBrass, pal::kBrass.Dark(0.45), 6);
        c.Circle(kRingX, kRingY, 60, pal::kBrass.Dark(0.8), pal::kBrass.Dark(0.45), 4);
        c.Rounded({kRingX + 240, kRingY - 45, 90, 90}, 8, pal::kBrass, pal::kBrass.Dark(0.45), 5);
        bool none[6] = {};
        KeyButtonRing(c, kRingX, kRingY, kRingR, none, kButton);
        keyRecipe(kBow);
      } else if (name == "KEY2") {
        DrawThing(c, name, 360, 420, 520);
        keyRecipe(kBlade);
      } else if (name == "KEY") {
        DrawThing(c, name, 360, 420, 520);
        keyRecipe(kMade);
      } else {
        // Low enough that the tutorial's text box above leaves it whole.
        DrawThing(c, name, 360, 490, 520);
      }
      return true;
    }
  return false;
}

// The arrows and things use fixed coordinates centred on (96, 96), while the frames follow the
// canvas size. An unknown name returns false with nothing drawn.
bool DrawItemBox(const std::string& name, Canvas& c) {
  if (name == "FRAME" || name == "FRAME_SELECTED") {
    bool sel = name == "FRAME_SELECTED";
    // Selection doubles the border from 6 to 12 and changes its colour; the dark fill is the same
    // in both states.
    c.Rounded(c.All().Inset(6), 18, Hex(0x2c2622, 0.92), sel ? Hex(0xffc838) : Hex(0x8a7a66), sel ? 12 : 6);
    if (sel) c.Rounded(c.All().Inset(18), 12, kNone, Hex(0xfff0a0), 3);
    return true;
  }
  if (name == "LEFTARROW" || name == "RIGHTARROW") {
    c.Arrow(96, 96, 130, name == "LEFTARROW" ? Dir::Left : Dir::Right, Hex(0xf2d27a));
    return true;
  }
  static const char* kItems[] = {"REDKEY", "EGG", "KEY1", "GLASS", "KEY2", "KEY", "CIR", "TRI", "SQU"};
  for (const char* item : kItems)
    if (name == item) {
      DrawThing(c, name, 96, 96, 170);
      return true;
    }
  return false;
}

bool DrawButtonImage(const std::string& name, Canvas& c) {
  const std::string dim = "_DIM";
  if (name.size() > dim.size() && name.compare(name.size() - dim.size(), dim.size(), dim) == 0) {
    // Faded: the same face at a third of its strength.
    cairo_push_group(c.cr());
    bool known = ButtonFace(c, name.substr(0, name.size() - dim.size()), c.All().Inset(8), 1);
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), 0.35);
    return known;
  }
  return ButtonFace(c, name, c.All().Inset(8), 1);
}

bool ButtonFace(Canvas& c, const std::string& name, const Box& b, double scale) {
  c.Rounded(b, 26 * scale, Hex(0x34404a, 0.92), Hex(0xd8c8a0), 5 * scale);
  double cx = b.cx(), cy = b.cy(), s = std::min(b.w, b.h);
  Color ink = Hex(0xfff4d8);
  if (name == "TURN_LEFT") c.Arrow(cx, cy, s * 0.6, Dir::Left, ink);
  else if (name == "TURN_RIGHT") c.Arrow(cx, cy, s * 0.6, Dir::Right, ink);
  else if (name == "GO_BACK") c.Arrow(cx, cy, s * 0.6, Dir::Down, ink);
  else if (name == "INFORMATION") {
    // The information sign drawn as shapes: a ring, a dot and a stem.
    c.Circle(cx, cy, s * 0.32, kNone, ink, s * 0.05);
    c.Circle(cx, cy - s * 0.15, s * 0.045, ink);
    c.Rounded({cx - s * 0.04, cy - s * 0.06, s * 0.08, s * 0.24}, s * 0.02, ink);
  } else if (name == "TIPS") {
    c.Circle(cx, cy - s * 0.06, s * 0.24, Hex(0xffe066), Hex(0xb08a20), s * 0.03);
    c.Rounded({cx - s * 0.1, cy + s * 0.16, s * 0.2, s * 0.12}, 4, Hex(0xc0c4c8));
    c.Label("?", {cx - s * 0.25, cy - s * 0.3, s * 0.5, s * 0.48}, s * 0.32, pal::kInk, Align::Center, true);
  } else if (name == "HOME") {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy - s * 0.36);
    cairo_line_to(cr, cx + s * 0.36, cy - s * 0.02);
    cairo_line_to(cr, cx - s * 0.36, cy - s * 0.02);
    cairo_close_path(cr);
    cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
    cairo_fill(cr);
    c.Fill({cx - s * 0.24, cy - s * 0.03, s * 0.48, s * 0.36}, ink);
    c.Fill({cx - s * 0.07, cy + s * 0.1, s * 0.14, s * 0.23}, Hex(0x34404a));
  } else if (name == "RETURN") {
    c.Arrow(cx, cy, s * 0.7, Dir::Left, ink);
  } else if (!SoundSwitchFace(c, name, cx, cy, s, ink)) {
    return false;
  }
  return true;
}

}  // namespace art
