#include "artgen/icon.h"

#include <cmath>

#include "artgen/pictures.h"

namespace art {
namespace {

// Fills the current path, then strokes it (a width of 0: no stroke).
void FillStroke(cairo_t* cr, const Color& fill, const Color& stroke, double width) {
  cairo_set_source_rgba(cr, fill.r, fill.g, fill.b, fill.a);
  cairo_fill_preserve(cr);
  if (width > 0) {
    cairo_set_source_rgba(cr, stroke.r, stroke.g, stroke.b, stroke.a);
    cairo_set_line_width(cr, width);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

}  // namespace

const std::vector<std::string>& IconPaths() {
  static const std::vector<std::string> paths = {"Icon/ICON_16",  "Icon/ICON_32",  "Icon/ICON_48",
                                                 "Icon/ICON_64",  "Icon/ICON_128", "Icon/ICON_256"};
  return paths;
}

int IconSide(const std::string& name) {
  int n = 0;
  return NumberAfter(name, "ICON_", n) && n >= 16 && n <= 1024 ? n : 0;
}

// The game's dome over its console, on the night-blue of the title: drawn in
// units of the icon's side so every size is the same picture.
bool DrawIcon(const std::string& name, Canvas& c) {
  const double s = IconSide(name);
  if (s == 0 || c.W() != static_cast<int>(s) || c.H() != static_cast<int>(s)) return false;
  const bool tiny = s < 32;  // at 16 pixels only the shapes survive
  Box all = c.All();
  c.Rounded(all.Inset(s * 0.03), s * 0.2, Hex(0x1d2b4f), Hex(0x0c1226), tiny ? 0 : s * 0.03);
  if (!tiny) c.Glow(s * 0.5, s * 0.55, s * 0.42, Hex(0x6fd3ff, 0.35));

  // The dome: a half disc of glass with a rim and a shine.
  const double cx = s * 0.5, base = s * 0.68, r = s * 0.32;
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_arc(cr, cx, base, r, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  FillStroke(cr, Hex(0x9be7ff, 0.85), Hex(0xe8fbff), tiny ? s * 0.06 : s * 0.035);
  if (!tiny) {
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.2, base - r * 0.2, r * 0.55, M_PI * 1.15, M_PI * 1.45);
    FillStroke(cr, kNone, Hex(0xffffff, 0.8), s * 0.04);
    // Water inside, level below the rim.
    cairo_new_path(cr);
    cairo_arc(cr, cx, base, r * 0.86, M_PI * 1.0, M_PI * 2.0);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    c.Fill({cx - r, base - r * 0.35, 2 * r, r * 0.35}, Hex(0x2f8fd8, 0.9));
    cairo_restore(cr);
  }
  // The console under it, with its three lamps.
  Box console{s * 0.16, base, s * 0.68, s * 0.16};
  c.Rounded(console, s * 0.04, Hex(0xc9a25e), Hex(0x5a4632), tiny ? 0 : s * 0.02);
  if (!tiny)
    for (int i = 0; i < 3; ++i) c.Lamp(s * (0.34 + 0.16 * i), base + s * 0.08, s * 0.035, Hex(0x7dff9a), true);
  return true;
}

}  // namespace art
