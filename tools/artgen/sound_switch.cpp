/*
 * Fills a box and a cone, then strokes either three arcs or a cross beside them, with lengths as
 * fractions of s.
 */
#include "artgen/sound_switch.h"

#include <cmath>

namespace art {

bool SoundSwitchFace(Canvas& c, const std::string& name, double cx, double cy, double s, const Color& ink) {
  bool on = name == "SOUND_ON";
  // Any other name returns before the first drawing call.
  if (!on && name != "SOUND_OFF") return false;
  cairo_t* cr = c.cr();
  // The loudspeaker, left of the middle: a box and its cone.
  double x = cx - s * 0.2;
  c.Fill({x - s * 0.16, cy - s * 0.09, s * 0.12, s * 0.18}, ink);
  cairo_new_path(cr);
  cairo_move_to(cr, x - s * 0.05, cy - s * 0.09);
  cairo_line_to(cr, x + s * 0.1, cy - s * 0.22);
  cairo_line_to(cr, x + s * 0.1, cy + s * 0.22);
  cairo_line_to(cr, x - s * 0.05, cy + s * 0.09);
  cairo_close_path(cr);
  // This source colour also serves the arcs stroked further down.
  cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a);
  cairo_fill(cr);
  cairo_set_line_width(cr, s * 0.045);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  if (on) {
    for (double r : {0.12, 0.21, 0.3}) {
      cairo_new_path(cr);
      // A quarter circle opening to the right, from 45 degrees above to 45 below.
      cairo_arc(cr, x + s * 0.1, cy, s * r, -M_PI / 4, M_PI / 4);
      cairo_stroke(cr);
    }
  } else {
    double mx = cx + s * 0.2, d = s * 0.1;
    c.Line(mx - d, cy - d, mx + d, cy + d, ink, s * 0.05);
    c.Line(mx - d, cy + d, mx + d, cy - d, ink, s * 0.05);
  }
  return true;
}

}  // namespace art
