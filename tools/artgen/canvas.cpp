/*
 * Draws pictures with cairo and Pango on an ARGB32 surface, from plain shapes up to rooms, doors,
 * dials and plants. Callers work in units with y running down, while the surface may hold more or
 * fewer pixels by a scale set once in the constructor. Most shapes build a path and hand it to
 * Paint, which fills, strokes and clears it, so each drawing starts without leftovers. Label fits
 * text into a box and keeps a record of what it drew. Things are painted back to front, so the
 * order of calls decides what covers what. Noise alone changes the pixels directly, between a
 * flush and a dirty mark.
 */
#include "artgen/canvas.h"

#include "artgen/cropped_png.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <vector>

#include "artgen/text_layout.h"
#include "main_screen/core/touch_regions.h"

namespace art {

// Splits 0xRRGGBB into channels from 0 to 1: 0x1a1410 gives 26, 20 and 16 out of 255, about 0.10,
// 0.08 and 0.06.
Color Hex(unsigned rgb, double a) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, a};
}

// Turns corners measured upwards from the bottom of a 1280-high screen into a box measured
// downwards from the top: (100, 400, 620, 1280) becomes x 100, y 0, width 520, height 880.
Box Ref(double x0, double y0, double x1, double y1) { return {x0, 1280 - y1, x1 - x0, y1 - y0}; }

// The box of a touch region, so art can be placed where the game listens. The top is cut at 1280
// because regions may reach beyond the screen: one ending at 1320 would otherwise start at y =
// -40. An unknown name throws rather than giving an empty box.
Box Region(const std::string& name) {
  for (const dome::RegionEntry& r : dome::MainRegions())
    if (name == r.name) return Ref(r.startX, r.startY, r.endX, std::min(r.endY, 1280.0f));
  throw std::runtime_error("no touch region " + name);
}

// w_ and h_ stay in units, pw_ and ph_ are the rounded pixel size: 720 by 1280 at scale 1.5 is a
// surface of 1080 by 1920. Loops over memory must use the second pair, drawing calls the first.
Canvas::Canvas(int width, int height, double scale)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(std::lround(width * scale)),
                                          int(std::lround(height * scale)))),
      cr_(cairo_create(surface_)),
      w_(width),
      h_(height),
      pw_(int(std::lround(width * scale))),
      ph_(int(std::lround(height * scale))) {
  if (scale != 1) cairo_scale(cr_, scale, scale);
}

// The context holds its own reference to the surface, so the pixels are freed only once both are
// given up.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

// Copies the picture into a packed array of pw_ by ph_ premultiplied ARGB values. The flush
// completes pending drawing before the memory is read, and rows are copied one by one because
// cairo's stride may be longer than a row of pixels.
std::vector<uint32_t> Canvas::Pixels() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  std::vector<uint32_t> out(size_t(pw_) * ph_);
  for (int y = 0; y < ph_; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    std::copy(row, row + pw_, out.begin() + size_t(y) * pw_);
  }
  return out;
}

// Keeps a full copy of the picture as it stands; what is drawn afterwards is not in it.
void Canvas::MarkBackdrop() { backdrop_ = Pixels(); }

bool Canvas::WritePng(const std::string& path) { return WriteCroppedPng(surface_, path); }

// Leaves a rectangle as the current path for Paint. The radius is cut to half the shorter side, so
// a box of 100 by 20 with radius 18 gets 10 and round ends; zero or less gives square corners.
void Canvas::Path(const Box& b, double radius) {
  double r = std::min({radius, b.w / 2, b.h / 2});
  cairo_new_path(cr_);
  if (r <= 0) {
    cairo_rectangle(cr_, b.x, b.y, b.w, b.h);
    return;
  }
  // Clockwise from the top right corner. Cairo joins each arc to the end of the one before with a
  // straight line, which makes the sides.
  cairo_arc(cr_, b.r() - r, b.y + r, r, -M_PI / 2, 0);
  cairo_arc(cr_, b.r() - r, b.b() - r, r, 0, M_PI / 2);
  cairo_arc(cr_, b.x + r, b.b() - r, r, M_PI / 2, M_PI);
  cairo_arc(cr_, b.x + r, b.y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr_);
}

// Fills the current path, then strokes it, so the inner half of the outline lies over the fill. A
// colour with zero alpha skips its step.
void Canvas::Paint(const Color& fill, const Color& stroke, double width) {
  if (fill.a > 0) {
    cairo_set_source_rgba(cr_, fill.r, fill.g, fill.b, fill.a);
    // cairo_fill would consume the path, so it is preserved when a stroke still needs it.
    if (stroke.a > 0 && width > 0)
      cairo_fill_preserve(cr_);
    else
      cairo_fill(cr_);
  }
  if (stroke.a > 0 && width > 0) {
    cairo_set_source_rgba(cr_, stroke.r, stroke.g, stroke.b, stroke.a);
    cairo_set_line_width(cr_, width);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
  }
  // Needed when neither step ran: the path would otherwise stay and join the next shape.
  cairo_new_path(cr_);
}

void Canvas::Fill(const Box& b, const Color& c) {
  Path(b, 0);
  Paint(c, kNone, 0);
}

// The rectangle is added to whatever path is current, so this relies on the other methods leaving
// none behind.
void Canvas::VGradient(const Box& b, const Color& top, const Color& bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, b.y, 0, b.b());
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr_, b.x, b.y, b.w, b.h);
  cairo_set_source(cr_, p);
  cairo_fill(cr_);
  // Gives up only this reference; the context keeps its own for as long as the pattern is its
  // source.
  cairo_pattern_destroy(p);
}

void Canvas::Rounded(const Box& b, double radius, const Color& fill, const Color& stroke, double width) {
  Path(b, radius);
  Paint(fill, stroke, width);
}

void Canvas::Circle(double cx, double cy, double radius, const Color& fill, const Color& stroke, double width) {
  cairo_new_path(cr_);
  cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
  Paint(fill, stroke, width);
}

// A unit circle stretched by the matrix. Both radii must be non-zero, since cairo rejects a matrix
// it cannot invert and the context then stays in error.
void Canvas::Ellipse(double cx, double cy, double rx, double ry, const Color& fill, const Color& stroke,
                     double width) {
  cairo_save(cr_);
  cairo_new_path(cr_);
  cairo_translate(cr_, cx, cy);
  cairo_scale(cr_, rx, ry);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
  // Restored before painting: the path keeps its stretched shape, but the outline gets an even
  // width instead of being stretched too.
  cairo_restore(cr_);
  Paint(fill, stroke, width);
}

// The round caps reach half the width beyond both ends.
void Canvas::Line(double x0, double y0, double x1, double y1, const Color& c, double width) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, x0, y0);
  cairo_line_to(cr_, x1, y1);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
  Paint(kNone, c, width);
}

// Four faint layers from the widest to the narrowest imitate a soft edge. With spread 8 they grow
// the box by 8, 6, 4 and 2 units, and where all overlap the black adds up to about 0.22 (1 -
// 0.94^4).
void Canvas::Shadow(const Box& b, double radius, double spread) {
  for (int i = 4; i >= 1; --i) Rounded(b.Move(spread * 0.4, spread * 0.6).Inset(-spread * i / 4), radius + spread * i / 4, {0, 0, 0, 0.06});
}

// The outer stop keeps the colour and drops only its alpha, so the disc ends without a visible
// rim.
void Canvas::Glow(double cx, double cy, double radius, const Color& c) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, c.a);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_new_path(cr_);
  cairo_arc(cr_, cx, cy, radius, 0, 2 * M_PI);
  cairo_set_source(cr_, p);
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

// Tries sizes from the one asked for downwards, breaking the lines anew for each, then draws the
// result centred vertically in the box and records it.
void Canvas::Label(const std::string& text, const Box& b, double size, const Color& c, Align align, bool bold,
                   bool japanese, bool keepLines) {
  // Where words are not allowed, digits and signs still pass but a single letter throws: "12" is
  // accepted, "1E" is not. Text that is not valid UTF-8 counts as having a letter, because the
  // loop may only step through valid text.
  if (!wordsAllowed_) {
    bool letter = !g_utf8_validate(text.c_str(), -1, nullptr);
    for (const char* p = text.c_str(); !letter && *p; p = g_utf8_next_char(p)) letter = g_unichar_isalpha(g_utf8_get_char(p));
    if (letter) throw std::runtime_error("words in a shared picture: \"" + text + "\"");
  }
  PangoLayout* layout = pango_cairo_create_layout(cr_);
  // Measures with the layout that is drawn later, so the font must be set before lines are broken,
  // and the layout's text is overwritten each time and has to be set again afterwards.
  auto measure = [layout](const std::string& line) {
    pango_layout_set_text(layout, line.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    return logical.width / double(PANGO_SCALE);
  };
  // Shrink until the text fits; down to three quarters of the size, also
  // until no line has to wrap, so short texts keep the breaks they were given.
  int given = 1;
  // The number of lines the caller wrote: one more than the line breaks.
  for (char ch : text) given += ch == '\n';
  TextRecord record{text, b, size, size, {}, {}, 0, 0};
  double widest = 0;
  // From 40 the sizes are 40, 36.8, 33.9, 31.1, 28.7 and so on.
  for (double s = size;; s *= 0.92) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, japanese ? "Noto Sans CJK JP" : "DejaVu Sans");
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, s * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout has taken a copy of the description.
    pango_font_description_free(font);
    pango_layout_set_spacing(layout, int(s * 0.15 * PANGO_SCALE));
    record.size = s;
    record.lines = BreakLines(text, b.w, measure, align == Align::Center);
    record.widths.clear();
    widest = 0;
    for (const std::string& line : record.lines) {
      record.widths.push_back(measure(line));
      widest = std::max(widest, record.widths.back());
    }
    std::string shown;
    for (size_t i = 0; i < record.lines.size(); ++i) shown += (i ? "\n" : "") + record.lines[i];
    // Puts the whole broken text back after the measuring, so that the height covers all lines and
    // their spacing.
    pango_layout_set_text(layout, shown.c_str(), -1);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    record.height = logical.height;
    // With keepLines, extra lines are refused down to three quarters of the size: from 40 the
    // first size that may wrap is 28.7, being below 30.
    bool unwrapped = !keepLines || int(record.lines.size()) <= given || s < size * 0.75;
    // One unit of excess width is tolerated. The search also ends when the next step would fall
    // below 8, and then the text is drawn even if it does not fit.
    if ((logical.height <= b.h && widest <= b.w + 1 && unwrapped) || s * 0.92 < 8) break;
  }
  // Pango aligns the lines in the box as wide as the box; they fit it
  // already (a phrase too wide widens it), so Pango breaks none of them.
  pango_layout_set_width(layout, widest <= b.w ? int(b.w * PANGO_SCALE) : int(std::ceil(widest * PANGO_SCALE)));
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_alignment(layout, align == Align::Left    ? PANGO_ALIGN_LEFT
                                     : align == Align::Right ? PANGO_ALIGN_RIGHT
                                                             : PANGO_ALIGN_CENTER);
  // Counted by Pango after its own layout, so it differs from the size of record.lines if Pango
  // broke a line after all.
  record.drawnLines = pango_layout_get_line_count(layout);
  // Text taller than the box sticks out equally above and below.
  double top = b.y + (b.h - record.height) / 2;
  // The outline goes first, so the letters drawn next cover its inner half.
  if (outline_.a > 0 && outlineWidth_ > 0) {
    cairo_move_to(cr_, b.x, top);
    pango_cairo_layout_path(cr_, layout);
    cairo_set_source_rgba(cr_, outline_.r, outline_.g, outline_.b, outline_.a);
    cairo_set_line_width(cr_, outlineWidth_ * 2);  // half of it lies under the letters
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr_);
  }
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  cairo_move_to(cr_, b.x, top);
  pango_cairo_show_layout(cr_, layout);
  cairo_new_path(cr_);
  g_object_unref(layout);
  texts_.push_back(std::move(record));
}

// The outline below points right with its tip at s / 2. As y runs down, a positive angle turns
// clockwise, so a quarter turn points down.
void Canvas::Arrow(double cx, double cy, double s, Dir dir, const Color& c) {
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  double angle = dir == Dir::Right ? 0 : dir == Dir::Down ? M_PI / 2 : dir == Dir::Left ? M_PI : -M_PI / 2;
  cairo_rotate(cr_, angle);
  cairo_new_path(cr_);
  cairo_move_to(cr_, s / 2, 0);
  cairo_line_to(cr_, 0, -s / 2);
  cairo_line_to(cr_, 0, -s / 5);
  cairo_line_to(cr_, -s / 2, -s / 5);
  cairo_line_to(cr_, -s / 2, s / 5);
  cairo_line_to(cr_, 0, s / 5);
  cairo_line_to(cr_, 0, s / 2);
  cairo_close_path(cr_);
  cairo_restore(cr_);
  Paint(c, c.Dark(0.5).Alpha(c.a), s * 0.04);
}

// Each case only builds a path around the centre; the single Paint at the end draws it.
void Canvas::Symbol(Shape s, double cx, double cy, double size, const Color& fill, const Color& stroke, double width) {
  double r = size / 2;
  cairo_new_path(cr_);
  switch (s) {
    case Shape::Circle:
      cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
      break;
    case Shape::Triangle:
      cairo_move_to(cr_, cx, cy - r);
      cairo_line_to(cr_, cx + r * 0.95, cy + r * 0.75);
      cairo_line_to(cr_, cx - r * 0.95, cy + r * 0.75);
      cairo_close_path(cr_);
      break;
    case Shape::Square:
      cairo_rectangle(cr_, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7);
      break;
    case Shape::Star:
    case Shape::Sparkle: {
      const bool star = s == Shape::Star;
      // Corners alternate between the outer and an inner radius, so 10 corners make five tips and
      // 8 make four. The first is at -90 degrees, straight up.
      const int points = star ? 10 : 8;
      for (int i = 0; i < points; ++i) {
        double a = -M_PI / 2 + i * 2 * M_PI / points, rr = i % 2 ? r * (star ? 0.45 : 0.2) : r;
        if (i == 0)
          cairo_move_to(cr_, cx + rr * std::cos(a), cy + rr * std::sin(a));
        else
          cairo_line_to(cr_, cx + rr * std::cos(a), cy + rr * std::sin(a));
      }
      cairo_close_path(cr_);
      break;
    }
    case Shape::Moon:
      // The outer arc goes round the left side, and the second, shifted to the right, runs
      // backwards to its start. The area between them is the crescent.
      cairo_arc(cr_, cx, cy, r, 0.35 * M_PI, 1.65 * M_PI);
      cairo_arc_negative(cr_, cx + r * 0.45, cy - r * 0.1, r * 0.78, 1.45 * M_PI, 0.62 * M_PI);
      cairo_close_path(cr_);
      break;
    case Shape::Diamond:
      cairo_move_to(cr_, cx, cy - r);
      cairo_line_to(cr_, cx + r * 0.7, cy);
      cairo_line_to(cr_, cx, cy + r);
      cairo_line_to(cr_, cx - r * 0.7, cy);
      cairo_close_path(cr_);
      break;
    case Shape::Plus: {
      double t = r * 0.36;
      cairo_rectangle(cr_, cx - t, cy - r, 2 * t, 2 * r);
      cairo_rectangle(cr_, cx - r, cy - t, 2 * r, 2 * t);
      // The two bars overlap in the middle. The winding rule fills that square, where the even-odd
      // rule would leave a hole.
      cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_WINDING);
      break;
    }
    case Shape::Drop:
      cairo_move_to(cr_, cx, cy - r);
      cairo_curve_to(cr_, cx + r * 0.3, cy - r * 0.4, cx + r * 0.75, cy, cx + r * 0.75, cy + r * 0.3);
      // The round bottom reaches 1.05 r below the centre (0.3 + 0.75), slightly more than the tip
      // reaches above it.
      cairo_arc(cr_, cx, cy + r * 0.3, r * 0.75, 0, M_PI);
      cairo_curve_to(cr_, cx - r * 0.75, cy, cx - r * 0.3, cy - r * 0.4, cx, cy - r);
      cairo_close_path(cr_);
      break;
    case Shape::Heart:
      cairo_move_to(cr_, cx, cy + r * 0.9);
      cairo_curve_to(cr_, cx - r * 1.2, cy + r * 0.1, cx - r * 0.9, cy - r * 0.95, cx, cy - r * 0.4);
      cairo_curve_to(cr_, cx + r * 0.9, cy - r * 0.95, cx + r * 1.2, cy + r * 0.1, cx, cy + r * 0.9);
      cairo_close_path(cr_);
      break;
  }
  Paint(fill, stroke, width);
}

// Paints wall and floor, then details, light and dark corners over them. It covers the whole
// canvas, so it has to come before anything that stands in the room.
void Canvas::Room(const Color& wall, const Color& floor, double floorTop) {
  VGradient({0, 0, double(w_), floorTop}, wall.Light(0.12), wall.Dark(0.9));
  VGradient({0, floorTop, double(w_), h_ - floorTop}, floor.Dark(0.85), floor);
  // A faint plaster texture, the same in every room picture.
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(0, 1);
  for (int i = 0; i < 260; ++i)
    Circle(u(rng) * w_, u(rng) * floorTop, 1 + u(rng) * 3, (u(rng) < 0.5 ? wall.Dark(0.8) : wall.Light(0.3)).Alpha(0.18));
  Fill({0, floorTop - 14, double(w_), 14}, wall.Dark(0.6));  // skirting board
  Fill({0, floorTop, double(w_), 10}, {0, 0, 0, 0.12});       // its shadow
  for (int i = 1; i < 8; ++i) {  // floorboards narrowing towards the wall
    double x = w_ * i / 8.0;
    // At the bottom edge a joint lies 1.8 times as far from the middle as at the wall. On a width
    // of 720 the first goes from x = 90 to x = -126, and the part outside is clipped; the fourth
    // is vertical.
    Line(x, floorTop, w_ / 2.0 + (x - w_ / 2.0) * 1.8, h_, floor.Dark(0.7).Alpha(0.5), 2);
  }
  // Light from a ceiling lamp above the middle, darker corners.
  Glow(w_ / 2.0, 0, w_ * 0.75, {1, 0.97, 0.88, 0.22});
  Vignette(0.28);
  // Taken last, so that the snapshot holds the finished empty room with its light.
  MarkBackdrop();
}

// Black that is clear up to 0.55 of half the diagonal and reaches full strength exactly in the
// corners. On 720 by 1280 it starts 404 units from the centre, so the middles of the sides, 360
// away, stay untouched.
void Canvas::Vignette(double strength) {
  double r = std::hypot(w_, h_) / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(w_ / 2.0, h_ / 2.0, r * 0.55, w_ / 2.0, h_ / 2.0, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
  cairo_rectangle(cr_, 0, 0, w_, h_);
  cairo_set_source(cr_, p);
  cairo_fill(cr_);
  cairo_pattern_destroy(p);
}

// open runs from 0, shut, to 1, wide open. The frame and the dark opening are painted first and
// the leaf covers as much of them as its angle leaves.
void Canvas::Door(const Box& b, const Color& c, double open) {
  Fill(b.Inset(-12), c.Dark(0.55));  // frame
  Fill(b, Hex(0x1a1410));            // the dark opening behind the leaf
  if (open > 0) Glow(b.cx(), b.cy(), b.w * 0.6, Hex(0x6a5a40, 0.4));
  // The leaf hinges on the right and swings toward the viewer.
  double w = b.w * std::cos(open * M_PI / 2 * 0.92);
  // The free edge comes nearer to the viewer, so the leaf gains up to 35% of the door's width and
  // some height.
  double grow = b.w * 0.35 * std::sin(open * M_PI / 2);
  Box leaf{b.r() - w, b.y - grow * 0.15, w + grow, b.h + grow * 0.3};
  // Past 0.6 the leaf is drawn on the other side of the hinge, outside the opening. A door 200
  // wide at open = 1 has grow = 70 and a leaf 83 wide.
  if (open > 0.6) leaf = {b.r() - 4, b.y - grow * 0.15, grow * 0.9 + 20, b.h + grow * 0.3};
  Rounded(leaf, 4, c, c.Dark(0.5), 3);
  // A leaf seen nearly edge-on has no room for the inner panel and the knob.
  if (leaf.w > 40) {
    Rounded(leaf.Inset(leaf.w * 0.14, leaf.h * 0.07).Move(0, 0), 3, kNone, c.Dark(0.7), 3);
    // The knob belongs on the edge away from the hinge: the left one at first, the right one once
    // the leaf has swung past.
    double kx = open > 0.6 ? leaf.r() - 16 : leaf.x + 22;
    Circle(kx, leaf.cy(), 9, pal::kBrass, pal::kBrass.Dark(0.5), 2);
  }
}

void Canvas::Drawer(const Box& b, const Color& c, bool knob) {
  Rounded(b, 5, c, c.Dark(0.55), 3);
  for (int i = 1; i < 4; ++i) {  // wood grain
    double y = b.y + b.h * i / 4 + (i % 2 ? 3 : -2);
    // The three grain lines tilt by -2, 0 and 2 units, so they don't look ruled.
    Line(b.x + 12, y, b.r() - 12, y + (i - 2) * 2, c.Dark(0.85).Alpha(0.35), 1.5);
  }
  Line(b.x + 6, b.y + 4, b.r() - 6, b.y + 4, c.Light(0.3).Alpha(0.6), 2);  // lit top edge
  Rounded(b.Inset(8), 4, kNone, c.Dark(0.75).Alpha(0.7), 2);
  if (knob) Rounded({b.cx() - 26, b.cy() - 7, 52, 14}, 7, pal::kBrass, pal::kBrass.Dark(0.5), 2);
}

// Twelve positions of 30 degrees, 0 at the top and going clockwise, so value 3 points right. value
// should be 0 to 11: with 12 the pointer stands at the top again, but no tick is red.
void Canvas::Dial(double cx, double cy, double radius, int value, const Color& face) {
  Circle(cx, cy, radius * 1.08, face.Dark(0.5));
  Circle(cx, cy, radius, face, face.Dark(0.4), radius * 0.04);
  // Ring numbers only where they stay readable on a phone; smaller dials
  // carry their number in a window below the knob.
  bool big = radius >= 120;
  for (int i = 0; i < 12; ++i) {
    double a = -M_PI / 2 + i * M_PI / 6;
    double r0 = radius * 0.78, r1 = radius * 0.92;
    Line(cx + r0 * std::cos(a), cy + r0 * std::sin(a), cx + r1 * std::cos(a), cy + r1 * std::sin(a),
         i == value ? pal::kRed : pal::kInk, i == value ? radius * 0.07 : radius * 0.03);
    if (big) {
      double rt = radius * 0.64;
      // The box is centred on the number's spot on the ring, so numbers of one and two digits sit
      // alike.
      Label(std::to_string(i), {cx + rt * std::cos(a) - 30, cy + rt * std::sin(a) - 20, 60, 40}, radius * 0.17,
            i == value ? pal::kRed : pal::kInk, Align::Center, i == value);
    }
  }
  double a = -M_PI / 2 + value * M_PI / 6;
  Line(cx, cy, cx + radius * 0.5 * std::cos(a), cy + radius * 0.5 * std::sin(a), pal::kRed, radius * 0.08);
  Circle(cx, cy, radius * 0.2, pal::kBrass, pal::kBrass.Dark(0.5), 2);
  if (!big) {
    // Small dials carry their number in a window beside the knob.
    Box win{cx - radius * 0.42, cy + radius * 0.22, radius * 0.84, radius * 0.52};
    Rounded(win, 4, pal::kWhite, pal::kInk, 2);
    Label(std::to_string(value), win, radius * 0.5, pal::kInk, Align::Center, true);
  }
}

void Canvas::PushButton(const Box& b, const Color& c, bool lit, const std::string& label) {
  Rounded(b.Move(0, 6), 12, c.Dark(0.35));
  // A lit button sits 5 units lower, almost hiding its base, which shows 6 units below an unlit
  // one.
  Box top = lit ? b.Move(0, 5) : b;
  Rounded(top, 12, lit ? c.Light(0.35) : c.Dark(0.75), c.Dark(0.4), 3);
  if (lit) Glow(top.cx(), top.cy(), std::max(top.w, top.h) * 0.7, c.Light(0.5).Alpha(0.55));
  if (!label.empty()) Label(label, top.Inset(4), std::min(top.h * 0.6, 40.0), lit ? pal::kInk : pal::kWhite, Align::Center, true);
}

void Canvas::Lamp(double cx, double cy, double radius, const Color& c, bool on) {
  // Painted before the bulb, so the halo lies behind it.
  if (on) Glow(cx, cy, radius * 2.4, c.Light(0.3).Alpha(0.6));
  Circle(cx, cy, radius, on ? c.Light(0.3) : c.Dark(0.35), pal::kMetalDark, radius * 0.18);
  if (on) Circle(cx - radius * 0.3, cy - radius * 0.3, radius * 0.25, {1, 1, 1, 0.7});
}

void Canvas::Panel(const Box& b, const Color& fill, const Color& edge) {
  Shadow(b, 18, 8);
  Rounded(b, 18, fill, edge, 4);
}

// Nine leaves fan out from the rim, t going from -1 to 1, with the outer tips lower. For a pot 100
// wide and a height of 200 the outermost tips are 90 to the side and 130 up, the middle one 200
// up.
void Canvas::Plant(const Box& pot, double height, const Color& leaves) {
  for (int i = 0; i < 9; ++i) {
    double t = (i - 4) / 4.0;
    double tipX = pot.cx() + t * pot.w * 0.9, tipY = pot.y - height * (1 - 0.35 * t * t);
    cairo_new_path(cr_);
    cairo_move_to(cr_, pot.cx() - 6, pot.y);
    cairo_curve_to(cr_, pot.cx() + t * 20, pot.y - height * 0.5, tipX - t * 30, tipY + 20, tipX, tipY);
    cairo_curve_to(cr_, tipX - t * 10 + 8, tipY + 30, pot.cx() + t * 20 + 12, pot.y - height * 0.4, pot.cx() + 6,
                   pot.y);
    cairo_close_path(cr_);
    Paint(i % 2 ? leaves : leaves.Dark(0.8), leaves.Dark(0.5), 1.5);
  }
  // The pot and its rim come after the leaves and hide where they start. The pot narrows by 12% of
  // its width on each side.
  cairo_new_path(cr_);
  cairo_move_to(cr_, pot.x, pot.y);
  cairo_line_to(cr_, pot.r(), pot.y);
  cairo_line_to(cr_, pot.r() - pot.w * 0.12, pot.b());
  cairo_line_to(cr_, pot.x + pot.w * 0.12, pot.b());
  cairo_close_path(cr_);
  Paint(Hex(0xb5653a), Hex(0x6e3a1e), 3);
  Fill({pot.x - 4, pot.y - 4, pot.w + 8, 14}, Hex(0xa05530));
}

void Canvas::EdgeHint(const Box& b, Dir dir) {
  Color c{1, 1, 1, 0.85};
  // The arrow takes 80% of the box's shorter side and at most 72 units: a box of 60 by 200 gives
  // 48.
  double s = std::min({b.w, b.h, 90.0}) * 0.8;
  Arrow(b.cx(), b.cy(), s, dir, c);
}

// Alternates cairo drawing with direct pixel work. Each switch needs its call: a flush before the
// memory is touched, and a dirty mark before cairo draws again, or one side may work on stale
// pixels.
void Canvas::Noise(unsigned seed, double strength) {
  // A haze over the whole picture, a cold tint, faint streaks, then grain and
  // scan lines: every pixel stays where it was, so the edges of things stay
  // whole (bands shifted sideways read as broken graphics).
  Glow(w_ / 2.0, h_ * 0.45, std::hypot(w_, h_) * 0.6, {0.86, 0.9, 1, 0.32 * strength});
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(0, 1);
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  const double tint[3] = {0.78, 0.9, 1.08};  // red, green, blue
  // The pixels' loops run over pixels, the rest is drawn in units.
  for (int y = 0; y < ph_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < pw_; ++x) {
      uint32_t p = row[x];
      unsigned a = p >> 24;
      if (a == 0) continue;
      double grey = 0.3 * ((p >> 16) & 0xff) + 0.59 * ((p >> 8) & 0xff) + 0.11 * (p & 0xff);
      auto ch = [&](int shift, double t) {
        // Replaces up to 35% of a channel by tinted grey. At strength 1 a red of 200 in a pixel of
        // grey 100 becomes 130 + 27.3, so 157.
        double v = ((p >> shift) & 0xff) * (1 - 0.35 * strength) + grey * 0.35 * strength * t;
        // Colours are stored premultiplied, so no channel may exceed the pixel's alpha.
        return unsigned(std::clamp(v, 0.0, double(a)));
      };
      row[x] = (a << 24) | (ch(16, tint[0]) << 16) | (ch(8, tint[1]) << 8) | ch(0, tint[2]);
    }
  }
  cairo_surface_mark_dirty(surface_);
  // The streaks come from a generator of their own: the grain's sequence
  // below is the one the browser build lays on again (page/noise.js), which
  // also passes over 14 bands of three draws each, once shifted sideways.
  std::mt19937 streakRng(seed ^ 0x5eedu);
  for (int i = 0; i < 5; ++i) {
    // Streaks are one to three units thick.
    double y = u(streakRng) * h_, t = 1 + u(streakRng) * 2;
    Fill({0, y, double(w_), t}, {1, 1, 1, 0.12 * strength});
  }
  // Uses up 42 numbers. Without this the grain would start earlier in the sequence and no longer
  // match the one laid on again.
  for (int band = 0; band < 14; ++band) {
    u(rng);
    u(rng);
    u(rng);
  }
  // Grain and scan lines.
  cairo_surface_flush(surface_);
  for (int y = 0; y < ph_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    // Every fourth row of pixels, not units, so the spacing of the scan lines does not grow with
    // the scale.
    double line = (y % 4 == 0) ? 0.75 : 1.0;
    for (int x = 0; x < pw_; ++x) {
      uint32_t p = row[x];
      unsigned a = p >> 24;
      // A fully transparent pixel draws no number, so the grain of later pixels depends on how
      // many visible ones came before. A repeat of the grain must skip the same pixels.
      if (a == 0) continue;
      // One number for each pixel, shared by its three channels, keeps the grain grey. It is at
      // most 60 either way at strength 1.
      double n = (u(rng) - 0.5) * 120 * strength;
      auto ch = [&](int shift) {
        // Lowers the contrast and lifts the blacks: at strength 1 a channel of 200 becomes 180
        // before grain, or 142.5 on a scan line.
        double v = ((p >> shift) & 0xff) * line * (1 - 0.25 * strength) + 30 * strength + n;
        return unsigned(std::clamp(v, 0.0, double(a)));
      };
      row[x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

}  // namespace art
