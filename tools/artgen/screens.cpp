// Whole-screen pictures: title, language panel, menu, dialogs, ending.
#include <cmath>
#include <string>

#include "artgen/furniture.h"
#include "artgen/pictures.h"
#include "artgen/things.h"
#include "artgen/word_lists.h"
#include "common/layout.h"

namespace art {

namespace {

const Color kCream = Hex(0xfff6e4), kDeep = Hex(0x1c2a4a);
// A button of the alert in the pixels of the alert's picture.
Box InAlert(const dome::Rect& r) {
  using dome::layout::kAlert;
  return {r.x0 - kAlert.x0, kAlert.y1 - r.y1, r.x1 - r.x0, r.y1 - r.y0};
}

bool Japanese(const std::string& name) { return name.size() > 2 && name.compare(name.size() - 2, 2, "_J") == 0; }

void Night(Canvas& c) {
  c.VGradient(c.All(), Hex(0x0f1a3a), Hex(0x3a4d7a));
  for (int i = 0; i < 60; ++i) c.Circle((i * 137) % 720, (i * 251) % 700, 1.5 + (i % 3), {1, 1, 0.9, 0.7});
}

// The glass dome on the dunes, with the egg in it; at the end, the hatchling
// in it, lit from within: the glass encloses it, resting on its base.
void DomeScene(Canvas& c, double groundY, bool hatched) {
  c.Ellipse(180, groundY + 40, 420, 120, Hex(0xc9a877));
  c.Ellipse(600, groundY + 60, 380, 110, Hex(0xb89262));
  c.Fill({0, groundY + 60, 720, 1280 - groundY}, Hex(0xb89262));
  c.Ellipse(360, groundY + 24, 300, 40, {0, 0, 0, 0.25});  // its shadow on the sand
  c.Glow(360, groundY - 40, 300, Hex(0x9fe0ff, 0.35));
  if (hatched) {
    c.Glow(360, groundY - 80, 190, Hex(0xfff4c0, 0.7));
    Hatchling(c, 360, groundY - 100, 150);
  } else {
    Egg(c, 360, groundY - 60, 100);
  }
  cairo_save(c.cr());
  cairo_rectangle(c.cr(), 0, 0, 720, groundY);
  cairo_clip(c.cr());
  c.Ellipse(360, groundY, 220, 200, pal::kGlass.Alpha(0.4), Hex(0xd0f0ff), 6);
  c.Ellipse(290, groundY - 110, 26, 60, {1, 1, 1, 0.35});  // highlight
  cairo_restore(c.cr());
  c.Fill({140, groundY - 8, 440, 12}, Hex(0xd0f0ff, 0.8));
  c.Fill({120, groundY - 4, 480, 30}, pal::kMetalDark);
}

// "Tap to start" without words: a hand whose finger taps, rings spreading
// from the fingertip at (cx, tipY).
void TapHand(Canvas& c, double cx, double tipY, double s, const Color& ink) {
  const Color skin = pal::kWhite;
  for (int i = 1; i <= 2; ++i) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_arc(cr, cx, tipY, s * (0.16 + 0.14 * i), M_PI * 1.1, M_PI * 1.9);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.9 - 0.3 * i);
    cairo_set_line_width(cr, s * 0.05);
    cairo_stroke(cr);
  }
  c.Rounded({cx - s * 0.1, tipY, s * 0.2, s * 0.62}, s * 0.1, skin, ink, s * 0.05);  // the finger
  Box fist{cx - s * 0.24, tipY + s * 0.36, s * 0.6, s * 0.5};
  c.Rounded(fist, s * 0.18, skin, ink, s * 0.05);
  for (int i = 1; i <= 2; ++i)  // the folded fingers
    c.Line(fist.x + fist.w * (0.3 + 0.25 * i), fist.y + s * 0.04, fist.x + fist.w * (0.3 + 0.25 * i),
           fist.y + fist.h * 0.4, ink, s * 0.03);
  c.Rounded({cx - s * 0.1, tipY, s * 0.2, s * 0.5}, s * 0.1, skin);  // the finger over the fist's edge
  c.Rounded({cx - s * 0.1, tipY, s * 0.2, s * 0.5}, s * 0.1, kNone, ink, s * 0.05);
}

// The ending's celebration without words: stars and confetti bursting.
void Celebration(Canvas& c, const Box& b, unsigned seed) {
  const Color colours[] = {Hex(0xffd23f), Hex(0xff6b6b), Hex(0x5ac8fa), Hex(0x9be15d), Hex(0xfff0c0)};
  for (int i = 0; i < 46; ++i) {
    unsigned k = (seed + i) * 2654435761u;
    double x = b.x + (k % 1000) / 1000.0 * b.w, y = b.y + ((k / 1000) % 1000) / 1000.0 * b.h;
    const Color& col = colours[(k / 7) % 5];
    if (i % 3 == 0)
      c.Symbol(Shape::Star, x, y, 18 + (k % 5) * 5, col);
    else
      c.Rounded({x, y, 8.0 + (k % 3) * 3, 14}, 2, col.Alpha(0.9));
  }
}

// A winner's cup: the game is over and won, read alike in both languages.
void Trophy(Canvas& c, double cx, double top, double s) {
  const Color gold = Hex(0xffc93c), ink = Hex(0x7a4f10);
  c.Glow(cx, top + s * 0.4, s * 0.8, Hex(0xffe9a0, 0.35));
  for (int side : {-1, 1})  // the handles, under the bowl's rim
    c.Circle(cx + side * s * 0.4, top + s * 0.26, s * 0.16, kNone, gold, s * 0.08);
  cairo_t* cr = c.cr();
  cairo_new_path(cr);
  cairo_move_to(cr, cx - s * 0.42, top);
  cairo_line_to(cr, cx + s * 0.42, top);
  cairo_curve_to(cr, cx + s * 0.42, top + s * 0.5, cx + s * 0.22, top + s * 0.68, cx, top + s * 0.7);
  cairo_curve_to(cr, cx - s * 0.22, top + s * 0.68, cx - s * 0.42, top + s * 0.5, cx - s * 0.42, top);
  cairo_close_path(cr);
  cairo_set_source_rgba(cr, gold.r, gold.g, gold.b, gold.a);
  cairo_fill_preserve(cr);
  cairo_set_source_rgba(cr, ink.r, ink.g, ink.b, ink.a);
  cairo_set_line_width(cr, s * 0.035);
  cairo_stroke(cr);
  c.Rounded({cx - s * 0.07, top + s * 0.68, s * 0.14, s * 0.2}, s * 0.03, gold, ink, s * 0.03);
  c.Rounded({cx - s * 0.3, top + s * 0.86, s * 0.6, s * 0.14}, s * 0.04, gold, ink, s * 0.035);
  c.Symbol(Shape::Star, cx, top + s * 0.3, s * 0.32, Hex(0xfff6d0), ink, s * 0.02);
}

// The dialog card behind the words: the yes and no buttons sit in its lower part.
void Card(Canvas& c) {
  c.Rounded(c.All().Inset(6), 28, kCream, Hex(0x5a4632), 6);
}

void DialogWords(Canvas& c, const std::string& text, bool japanese) {
  c.Label(text, {24, 40, 552, 270}, japanese ? 36 : 40, pal::kInk, Align::Center, true, japanese, false);
}

void MenuEntry(Canvas& c, const Box& b, const std::string& text, bool japanese, double size = 46) {
  c.Panel(b.Inset(4), kCream, Hex(0x5a4632));
  c.Label(text, b.Inset(24, 12), size, pal::kInk, Align::Center, true, japanese);
}

// A button of the dialog drawn into the dialog's picture where the tap lands:
// like the yes and no pictures, which are twice its size.
void DialogButton(Canvas& c, const Box& b, const std::string& text, bool japanese) {
  c.Rounded(b.Inset(3), 15, Hex(0x39a85a), pal::kInk, 3);
  c.Label(text, b.Inset(10), 45, pal::kWhite, Align::Center, true, japanese);
}

}  // namespace

bool DrawScreenPicture(const std::string& name, Canvas& c) {
  bool jp = Japanese(name);
  std::string base = jp ? name.substr(0, name.size() - 2) : name;
  if (name == "BLUE") c.VGradient(c.All(), Hex(0x2a4d8a), Hex(0x0f1f40));
  else if (name == "GRAY20") c.Fill(c.All(), Hex(0x333333));
  else if (name == "TITLE_IMAGE0") {
    Night(c);
    DomeScene(c, 900, false);
  } else if (name == "TITLE") {
    c.Label(Say("title.name", false), {40, 180, 640, 140}, 92, Hex(0xfff0c0), Align::Center, true);
    c.Label(Say("title.name", true), {40, 320, 640, 80}, 52, Hex(0xd8e8ff), Align::Center, true, true);
  } else if (name == "COPYRIGHT") {
    // "Tap to start" as a tapping hand, read alike in both languages, over
    // the pale sand; dark edges keep the white credit line readable.
    TapHand(c, 352, 1062, 120, kDeep);
    c.TextOutline(kDeep.Alpha(0.85), 2.5);
    c.Label(Say("title.copyright", false), {40, 1190, 640, 40}, 26, pal::kWhite, Align::Center, true);
    c.TextOutline(kNone, 0);
  } else if (name == "SELECTLANGUAGE") {
    c.Fill(c.All(), {0, 0, 0, 0.45});
    c.Panel(Ref(90, 400, 630, 1000), kCream, Hex(0x5a4632));
    c.Label(Say("language.choose", true) + "\n" + Say("language.choose", false), Ref(110, 880, 610, 990), 40, pal::kInk,
            Align::Center, true, true);
    Box jpBtn = Ref(140, 780, 580, 860), enBtn = Ref(140, 470, 580, 550);
    c.Rounded(jpBtn, 20, Hex(0xe0533d), pal::kInk, 4);
    c.Label(Say("language.japanese", true), jpBtn, 48, pal::kWhite, Align::Center, true, true);
    c.Rounded(enBtn, 20, Hex(0x3f7fd8), pal::kInk, 4);
    c.Label(Say("language.english", false), enBtn, 48, pal::kWhite, Align::Center, true);
  } else if (base == "INFOLIST") {
    c.VGradient(c.All(), Hex(0x2a4d8a), Hex(0x0f1f40));
    c.Label(Say("menu.title", jp), Ref(100, 900, 620, 1060), 80, kCream, Align::Center, true, jp);
    MenuEntry(c, Ref(150, 610, 570, 750), Say("menu.reset", jp), jp);
    // The switch names the other language in its own words: both scripts.
    MenuEntry(c, Ref(150, 470, 570, 610), Say("menu.language", jp), true);
    // The privacy entry is a picture of its own (PRIVACY), shown only where
    // the deployment has a privacy site.
  } else if (base == "PRIVACY") {
    // Only as tall as its tap area, so its words are a size smaller.
    MenuEntry(c, c.All(), Say("menu.privacy", jp), jp, 34);
  } else if (base == "RESET") {
    Card(c);
    DialogWords(c, Say("dialog.reset", jp), jp);
  } else if (base == "TIPSSELECT") {
    Card(c);
    DialogWords(c, Say("dialog.hint", jp), jp);
  } else if (base == "TIPSERROR") {
    Card(c);
    DialogWords(c, Say("dialog.hint_error", jp), jp);
    // Without a video both of the dialog's buttons close it; the one drawn
    // is where "No" stands, in the picture's pixels.
    DialogButton(c, InAlert(dome::layout::kAlertRight), Say("dialog.hint_error.close", jp), jp);
  } else if (base == "SAVEERROR") {
    c.Rounded(c.All().Inset(4), 20, Hex(0xfff0e0, 0.96), pal::kRed, 5);
    c.Label(Say("notice.save_error", jp), c.All().Inset(24, 16), 30, pal::kInk, Align::Center, true, jp, false);
  } else if (base == "FILESNOTICE") {
    c.Rounded(c.All().Inset(4), 20, Hex(0xeef4ff, 0.96), Hex(0x3f7fd8), 5);
    c.Label(Say("notice.files_error", jp), c.All().Inset(24, 16), 28, pal::kInk, Align::Center, true, jp, false);
  } else if (base == "YES" || base == "NO") {
    bool yes = base == "YES";
    c.Rounded(c.All().Inset(6), 30, yes ? Hex(0x39a85a) : Hex(0x9a9088), pal::kInk, 6);
    c.Label(Say(yes ? "dialog.yes" : "dialog.no", jp), c.All().Inset(20), 90, pal::kWhite, Align::Center, true, jp);
  } else if (name == "CONGRATS") {
    // Drawn over "RETURN": it keeps clear of the words below and the top band,
    // and melts into the blue behind it at both ends instead of a hard edge.
    cairo_t* cr = c.cr();
    cairo_push_group(cr);
    Night(c);
    DomeScene(c, 700, true);
    cairo_pattern_t* scene = cairo_pop_group(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 100, 0, 850);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.2, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 0.78, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, scene);
    cairo_mask(cr, fade);
    cairo_pattern_destroy(fade);
    cairo_pattern_destroy(scene);
    // Where the words were, a winner's cup in a burst of stars: alike in
    // both languages, and plainly the end.
    Celebration(c, {60, 140, 600, 180}, 7);
    Trophy(c, 360, 130, 200);
  } else if (name == "RETURN") {
    // The thanks for playing, as a heart in the confetti.
    Celebration(c, {60, 880, 600, 220}, 31);
    c.Glow(360, 990, 130, Hex(0xff8aa0, 0.35));
    c.Symbol(Shape::Heart, 360, 990, 120, Hex(0xff6b8a), pal::kWhite, 5);
    // Beside the information button in the top right corner, not under it: a
    // menu's lines and an arrow to the button.
    Box menu{470, 36, 64, 50};
    c.Rounded(menu, 8, {1, 1, 1, 0.15}, {1, 1, 1, 0.8}, 3);
    for (int i = 0; i < 3; ++i) c.Line(menu.x + 14, menu.y + 13 + i * 12, menu.r() - 14, menu.y + 13 + i * 12, {1, 1, 1, 0.8}, 4);
    c.Arrow(menu.r() + 28, menu.cy(), 34, Dir::Right, {1, 1, 1, 0.8});
  } else return false;
  return true;
}

}  // namespace art
