// The cue icons drawn over the game when a meaningful sound plays: a dark disc
// with a light rim, so they read on bright walls and dark machines alike, and
// one plain sign in it. No words: both languages see them.
#include <cmath>

#include "artgen/pictures.h"

namespace art {

namespace {

constexpr double kC = 60;  // the centre of the 120 x 120 picture
constexpr int kBusyFrames = 4;  // "BUSY1" .. "BUSY4", as the catalogue has them
const Color kDisc = Hex(0x161616, 0.82), kRim = Hex(0xffffff, 0.95);

void Stroke(Canvas& c, const Color& col, double width) {
  cairo_t* cr = c.cr();
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_source_rgba(cr, col.r, col.g, col.b, col.a);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void Polyline(Canvas& c, std::initializer_list<std::pair<double, double>> points, const Color& col, double width) {
  cairo_new_path(c.cr());
  bool first = true;
  for (auto [x, y] : points) {
    if (first)
      cairo_move_to(c.cr(), x, y);
    else
      cairo_line_to(c.cr(), x, y);
    first = false;
  }
  Stroke(c, col, width);
}

// A padlock; `open` lifts the shackle out of its left socket.
void Padlock(Canvas& c, const Color& body, bool open) {
  cairo_t* cr = c.cr();
  double lift = open ? 12 : 0;
  cairo_new_path(cr);
  cairo_move_to(cr, kC - 15, open ? 40 - lift : 58);
  cairo_line_to(cr, kC - 15, 46 - lift);
  cairo_arc(cr, kC, 46 - lift, 15, M_PI, 2 * M_PI);
  cairo_line_to(cr, kC + 15, 58 - lift);
  Stroke(c, kRim, 8);
  c.Rounded({kC - 25, 56, 50, 38}, 7, body, kRim, 3);
  c.Circle(kC, 71, 5, Hex(0x161616));
  c.Line(kC, 73, kC, 83, Hex(0x161616), 4);
}

}  // namespace

bool DrawCue(const std::string& name, Canvas& c) {
  const Color red = Hex(0xff3b30), green = Hex(0x3fd45a), gold = Hex(0xffd23f), orange = Hex(0xff8a3d);
  const Color blue = Hex(0x5ac8fa), yellow = Hex(0xffe14d), water = Hex(0x3d8bff), teal = Hex(0x4de8d0);
  c.Circle(kC, kC, 54, kDisc, kRim, 4);
  if (name == "LOCKED") {
    Padlock(c, orange, false);
  } else if (name == "UNLOCK") {
    Padlock(c, gold, true);
  } else if (name == "WRONG") {
    c.Line(kC - 22, kC - 22, kC + 22, kC + 22, red, 13);
    c.Line(kC + 22, kC - 22, kC - 22, kC + 22, red, 13);
  } else if (name == "CORRECT") {
    Polyline(c, {{kC - 26, kC + 2}, {kC - 8, kC + 20}, {kC + 26, kC - 20}}, green, 13);
  } else if (name == "ITEM") {
    // Down into a box: taken into the item boxes.
    c.Rounded({kC - 28, 70, 56, 22}, 5, kNone, blue, 6);
    c.Line(kC, 26, kC, 66, blue, 9);
    Polyline(c, {{kC - 15, 52}, {kC, 67}, {kC + 15, 52}}, blue, 9);
  } else if (name == "MACHINE") {
    // A bolt: power on.
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_move_to(cr, kC + 8, 18);
    cairo_line_to(cr, kC - 20, 66);
    cairo_line_to(cr, kC - 1, 66);
    cairo_line_to(cr, kC - 9, 102);
    cairo_line_to(cr, kC + 21, 52);
    cairo_line_to(cr, kC + 2, 52);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, yellow.r, yellow.g, yellow.b, 1);
    cairo_fill_preserve(cr);
    Stroke(c, Hex(0x161616), 2);
  } else if (name == "WATER") {
    c.Symbol(Shape::Drop, kC, 52, 50, water, kRim, 2.5);
    cairo_new_path(c.cr());
    cairo_move_to(c.cr(), kC - 30, 90);
    cairo_curve_to(c.cr(), kC - 20, 82, kC - 10, 98, kC, 90);
    cairo_curve_to(c.cr(), kC + 10, 82, kC + 20, 98, kC + 30, 90);
    Stroke(c, water.Light(0.3), 5);
  } else if (name == "DOME") {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, kC, 80, 32, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, teal.r, teal.g, teal.b, 0.45);
    cairo_fill_preserve(cr);
    Stroke(c, teal, 6);
    c.Line(kC - 40, 82, kC + 40, 82, kRim, 6);
    c.Line(kC - 14, 60, kC - 6, 52, kRim.Alpha(0.8), 4);  // a gleam on the glass
  } else if (name == "STEP") {
    // A step of a door's order that counted: a door whose window lights, and
    // a tick (the padlock stays for a tap that did not count).
    c.Rounded({kC - 24, 26, 48, 70}, 7, Hex(0x6b5a48), kRim, 3);
    c.Glow(kC - 9, 66, 22, Hex(0xfff060, 0.9));
    c.Rounded({kC - 16, 54, 14, 24}, 6, Hex(0xfff0a0));
    c.Rounded({kC + 2, 54, 14, 24}, 6, Hex(0x2b2520));
    Polyline(c, {{kC + 10, 86}, {kC + 20, 96}, {kC + 38, 74}}, green, 9);
  } else if (name == "NEW") {
    // Something new to look at: a sparkle and two small ones.
    c.Glow(kC - 4, kC + 2, 40, gold.Alpha(0.6));
    c.Symbol(Shape::Sparkle, kC - 4, kC + 4, 68, gold);
    c.Symbol(Shape::Sparkle, kC + 26, kC - 24, 24, gold);
    c.Symbol(Shape::Sparkle, kC + 24, kC + 28, 18, gold);
  } else if (int frame = 0; NumberAfter(name, "BUSY", frame) && frame >= 1 && frame <= kBusyFrames) {
    // Something is under way: a ring of dots whose bright head goes round,
    // one picture a frame of the turn.
    for (int i = 0; i < 8; ++i) {
      int behind = (i - (frame - 1) * 2 + 8) % 8;  // 0: the head
      double a = -M_PI / 2 + i * M_PI / 4;
      double alpha = behind == 0 ? 1.0 : behind >= 5 ? 0.9 - 0.15 * (8 - behind) : 0.25;
      c.Circle(kC + 30 * std::cos(a), kC + 30 * std::sin(a), behind == 0 ? 9 : 7, kRim.Alpha(alpha));
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace art
