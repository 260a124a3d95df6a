// The app icons of the browser build: the glass dome with its egg under the
// night sky, as on the title. A maskable icon keeps the dome inside the
// middle 80 %, the part every launcher's mask leaves visible.
#include <cairo.h>

#include <cstdio>
#include <string>

#include "artgen/canvas.h"

namespace {

using art::Canvas;
using art::Hex;

// The scene on a square `size` across; `inner` is the share the dome may use.
void DrawIcon(Canvas& c, double inner, bool rounded) {
  double s = c.W();
  cairo_t* cr = c.cr();
  cairo_save(cr);
  if (rounded) {
    double r = s * 0.18;
    cairo_new_path(cr);
    cairo_arc(cr, r, r, r, 3.14159265, 4.71238898);
    cairo_arc(cr, s - r, r, r, 4.71238898, 6.28318531);
    cairo_arc(cr, s - r, s - r, r, 0, 1.57079633);
    cairo_arc(cr, r, s - r, r, 1.57079633, 3.14159265);
    cairo_close_path(cr);
    cairo_clip(cr);
  }
  c.VGradient(c.All(), Hex(0x0f1a3a), Hex(0x3a4d7a));
  for (int i = 0; i < 18; ++i)
    c.Circle(s * ((i * 37) % 100) / 100.0, s * ((i * 53) % 45) / 100.0, s * (0.004 + 0.002 * (i % 3)), {1, 1, 0.9, 0.7});
  // The scene is drawn in a 100-unit square, centred and scaled to `inner`.
  double k = s * inner / 100.0, o = s * (1 - inner) / 2;
  auto X = [&](double x) { return o + x * k; };
  double ground = 72;
  c.Ellipse(X(30), X(ground + 8), 60 * k, 16 * k, Hex(0xc9a877));
  c.Ellipse(X(78), X(ground + 10), 50 * k, 14 * k, Hex(0xb89262));
  c.Fill({0, X(ground + 10), s, s - X(ground + 10)}, Hex(0xb89262));
  c.Glow(X(50), X(ground - 12), 44 * k, Hex(0x9fe0ff, 0.4));
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, s, X(ground));
  cairo_clip(cr);
  c.Ellipse(X(50), X(ground), 36 * k, 34 * k, Hex(0x9fd8f0, 0.45), Hex(0xd0f0ff), 1.6 * k);
  c.Ellipse(X(38), X(ground - 19), 4.5 * k, 10 * k, {1, 1, 1, 0.4});
  cairo_restore(cr);
  c.Fill({X(16), X(ground - 1), 68 * k, 5 * k}, Hex(0x4a4f5a));
  c.Ellipse(X(50), X(ground - 11), 9 * k, 11.5 * k, Hex(0xfff6e0), Hex(0xd8c8a0), 0.8 * k);
  c.Ellipse(X(47), X(ground - 15), 2.5 * k, 3.5 * k, {1, 1, 1, 0.7});
  cairo_restore(cr);
}

bool Write(const std::string& dir, const char* name, int size, double inner, bool rounded) {
  Canvas c(size, size);
  DrawIcon(c, inner, rounded);
  std::string path = dir + "/" + name;
  if (!c.WritePng(path)) {
    std::fprintf(stderr, "dome_webicons: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dome_webicons DIR\n");
    return 2;
  }
  std::string dir = argv[1];
  bool ok = Write(dir, "icon-192.png", 192, 0.92, true) && Write(dir, "icon-512.png", 512, 0.92, true) &&
            Write(dir, "icon-maskable-512.png", 512, 0.74, false);
  return ok ? 0 : 1;
}
