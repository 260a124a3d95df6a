// The drawing vocabulary of the generated art: a canvas over one Cairo image
// and a few dozen words (wall, door, drawer, dial, button, lamp, label, ...)
// that every picture is described with, so hundreds of pictures stay alike.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace art {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;
  Color Alpha(double alpha) const { return {r, g, b, alpha}; }
  Color Mix(const Color& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  Color Dark(double f = 0.7) const { return {r * f, g * f, b * f, a}; }
  Color Light(double f = 0.4) const { return Mix({1, 1, 1, a}, f); }
};
Color Hex(unsigned rgb, double a = 1);
inline const Color kNone{0, 0, 0, 0};

// A rectangle in pixels, top-left origin.
struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double r() const { return x + w; }
  double b() const { return y + h; }
  Box Inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Box Inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  Box Move(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

// Reference coordinates (720 x 1280, origin bottom left, y up) to pixels of a
// picture whose top edge is the reference y = 1280: both the 720 x 880 main
// pictures (y 400 .. 1280) and the 720 x 1280 screens.
Box Ref(double x0, double y0, double x1, double y1);
// A main-screen touch region by name, in pixels of a main picture.
Box Region(const std::string& name);

enum class Align { Left, Center, Right };

// What a label laid out, kept so the pages of words can be checked.
struct TextRecord {
  std::string text;  // as given, phrase marks included
  Box box;
  double requested, size;  // the type size asked for and the size used
  std::vector<std::string> lines;
  std::vector<double> widths;  // of each line, pixels
  double height;               // of all the lines
  int drawnLines;              // as Pango drew them
};

enum class Dir { Left, Right, Up, Down };
// Sparkle: a thin four-pointed star, a glint of light.
enum class Shape { Circle, Triangle, Square, Star, Moon, Diamond, Plus, Drop, Heart, Sparkle };

class Canvas {
 public:
  // A canvas of width x height units drawn `scale` pixels a unit (the
  // browser's larger picture set); every picture is described in units.
  Canvas(int width, int height, double scale = 1);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() { return cr_; }
  // Pictures both languages see may not carry words: with words off, a label
  // holding a letter of any script throws (digits and signs stay allowed).
  void AllowWords(bool allowed) { wordsAllowed_ = allowed; }
  bool WordsAllowed() const { return wordsAllowed_; }
  // Remembers the picture as it is now as its backdrop (wall, floor, cloth),
  // so a check can tell drawn things from what lies behind them.
  void MarkBackdrop();
  bool HasBackdrop() const { return !backdrop_.empty(); }
  // Premultiplied ARGB pixels, row by row without padding.
  std::vector<uint32_t> Pixels() const;
  const std::vector<uint32_t>& BackdropPixels() const { return backdrop_; }
  int W() const { return w_; }
  int H() const { return h_; }
  Box All() const { return {0, 0, double(w_), double(h_)}; }
  bool WritePng(const std::string& path);

  // Primitives.
  void Fill(const Box& b, const Color& c);
  void VGradient(const Box& b, const Color& top, const Color& bottom);
  void Rounded(const Box& b, double radius, const Color& fill, const Color& stroke = kNone, double width = 0);
  void Circle(double cx, double cy, double radius, const Color& fill, const Color& stroke = kNone, double width = 0);
  void Ellipse(double cx, double cy, double rx, double ry, const Color& fill, const Color& stroke = kNone,
               double width = 0);
  void Line(double x0, double y0, double x1, double y1, const Color& c, double width);
  void Shadow(const Box& b, double radius, double spread = 10);
  void Glow(double cx, double cy, double radius, const Color& c);
  // Text in a box, wrapped, shrunk until it fits. Japanese uses Noto Sans CJK
  // and wraps only between the phrases marked in it (text_layout.h).
  // keepLines also shrinks a little to avoid wrapping lines that were given.
  void Label(const std::string& text, const Box& b, double size, const Color& c, Align align = Align::Center,
             bool bold = false, bool japanese = false, bool keepLines = true);
  // Labels drawn from now on get an edge of this colour and width (kNone:
  // none), so light words stay readable on a light, busy picture.
  void TextOutline(const Color& c, double width) {
    outline_ = c;
    outlineWidth_ = width;
  }
  // Every label drawn so far, in order.
  const std::vector<TextRecord>& Texts() const { return texts_; }
  void Arrow(double cx, double cy, double size, Dir dir, const Color& c);
  void Symbol(Shape s, double cx, double cy, double size, const Color& fill, const Color& stroke = kNone,
              double width = 0);

  // Room and furniture words.
  void Room(const Color& wall, const Color& floor, double floorTop);
  void Door(const Box& b, const Color& c, double open);  // open 0 closed .. 1 swung fully aside
  void Drawer(const Box& b, const Color& c, bool knob = true);
  // A number dial 0 .. 11: a ring of ticks, a pointer and the value in a window.
  void Dial(double cx, double cy, double radius, int value, const Color& face);
  void PushButton(const Box& b, const Color& c, bool lit, const std::string& label = "");
  void Lamp(double cx, double cy, double radius, const Color& c, bool on);
  void Panel(const Box& b, const Color& fill = Hex(0xfffaf0, 0.94), const Color& edge = Hex(0x5a4632));
  void Plant(const Box& pot, double height, const Color& leaves);
  // Arrow-and-edge marker of a tap area that moves the view elsewhere.
  void EdgeHint(const Box& b, Dir dir);
  // Darker corners, as if lit from the middle.
  void Vignette(double strength);
  // The disturbance of room 1 during the tutorial: a haze, a cold tint and a
  // fine static, every pixel in its place.
  void Noise(unsigned seed, double strength);

 private:
  void Path(const Box& b, double radius);
  void Paint(const Color& fill, const Color& stroke, double width);
  cairo_surface_t* surface_;
  cairo_t* cr_;
  int w_, h_;    // units
  int pw_, ph_;  // pixels
  std::vector<TextRecord> texts_;
  bool wordsAllowed_ = true;
  Color outline_ = kNone;
  double outlineWidth_ = 0;
  std::vector<uint32_t> backdrop_;
};

// Palette shared by every picture.
namespace pal {
inline const Color kInk = {0.16, 0.13, 0.11};
inline const Color kWood = {0.55, 0.36, 0.22};
inline const Color kWoodDark = {0.36, 0.22, 0.13};
inline const Color kBrass = {0.83, 0.66, 0.28};
inline const Color kRed = {0.85, 0.18, 0.16};
inline const Color kGreen = {0.22, 0.68, 0.32};
inline const Color kBlue = {0.22, 0.45, 0.85};
inline const Color kWhite = {1, 1, 1};
inline const Color kMetal = {0.55, 0.6, 0.64};
inline const Color kMetalDark = {0.3, 0.34, 0.38};
inline const Color kGlass = {0.72, 0.88, 0.95, 0.35};
inline const Color kLiquid = {0.3, 0.85, 0.75, 0.75};
}  // namespace pal

}  // namespace art
