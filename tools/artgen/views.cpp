/*
 * Pairs stacks of pictures with the touch regions that apply to them, then composes, measures or
 * annotates the result. The list of views is built once, with region names looked up in the region
 * table for a given progress. ComposeView paints a view's layers in order, and DrawReview adds the
 * region outlines on top. DrawnMask instead renders each layer by itself, because the composed
 * picture no longer tells drawing from backdrop. A layer path without a drawing ends in an
 * exception.
 */
#include "artgen/views.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "artgen/pictures.h"
#include "main_screen/core/touch_regions.h"

namespace art {

namespace {

// A view of the main screen drawn from these pictures, at this progress: its
// regions are the region table's for that view.
View Of(const std::string& name, std::vector<std::string> layers, const std::string& tableView,
        dome::RegionProgress progress = {}) {
  // Filled by position, so the order must match View's fields; the regions start empty and keep
  // the table's order.
  View v{name, std::move(layers), {}, tableView};
  for (const dome::RegionEntry* r : dome::RegionsOfView(tableView, progress)) v.regions.push_back(r->name);
  return v;
}

std::vector<View> Build() {
  const std::string R = "Room/", C = "CloseUp/";
  // These set the first two fields of RegionProgress by position, so reordering that struct would
  // change their meaning. cabinetMoved sets the first flag too.
  const dome::RegionProgress doorWideOpen{true, false}, cabinetMoved{true, true};
  dome::RegionProgress eggInBoxes;
  eggInBoxes.domeActs = true;
  // Several entries may share a table view, as BED and BED_UP do, but each needs its own name for
  // its review picture. Layers go base first: DrawnMask compares only the first with a backdrop.
  std::vector<View> v = {
      Of("1N", {R + "1N"}, "1N"),
      Of("1N_FULLOPEN", {R + "1N_FULLOPEN"}, "1N", doorWideOpen),
      Of("1E", {R + "1E"}, "1E"),
      Of("1W", {R + "1W"}, "1W"),
      Of("1S", {R + "1S"}, "1S"),
      Of("1S_HOLE", {R + "1S_MOVE20"}, "1S", cabinetMoved),
      Of("2N", {R + "2N"}, "2N", eggInBoxes),
      Of("2E", {R + "2E", R + "2E_PRE"}, "2E"),
      Of("2S", {R + "2S"}, "2S"),
      Of("2W", {R + "2W"}, "2W"),
      Of("BOX", {C + "BOX_REDKEY"}, "BOX"),
      Of("BOX_OPEN_EGG", {C + "BOX_OPEN_EGG"}, "BOX", {.redKeyTaken = true}),
      Of("BED", {C + "BED"}, "BED"),
      Of("BED_UP", {C + "BED_UP"}, "BED"),
      Of("CABINET", {C + "CABINET"}, "CABINET"),
      Of("CABINETOPEN_UL1", {C + "CABINETOPEN_UL1"}, "CABINETOPEN_UL1"),
      Of("CABINETOPEN_LL2", {C + "CABINETOPEN_LL2"}, "CABINETOPEN_LL2"),
      Of("CABINETOPEN_UR2", {C + "CABINETOPEN_UR2_KEY"}, "CABINETOPEN_UR2"),
      Of("CHEST", {C + "CHEST", C + "CHEST_U0", C + "CHEST_L0"}, "CHEST"),
      Of("CHEST_UPPER", {C + "CHEST_UPPER", C + "CHEST_UPPER0"}, "CHEST_UPPER"),
      Of("CHEST_LOWER", {C + "CHEST_LOWER", C + "CHEST_LOWER0"}, "CHEST_LOWER"),
      Of("UNDERCHEST", {C + "UNDERCHEST", C + "UNDERCHEST_U0"}, "UNDERCHEST"),
      Of("CHEST_TOP", {C + "CHEST_TOP", C + "CHEST_TOP_U0"}, "CHEST_TOP"),
      Of("PHOTOFRAME", {C + "PHOTOFRAME"}, "PHOTOFRAME"),
      Of("CHESTOPEN_UPPER", {C + "CHESTOPEN_UPPER_GLASS"}, "CHESTOPEN_UPPER"),
      Of("CHESTOPEN_LOWER", {C + "CHESTOPEN_LOWER_KEY"}, "CHESTOPEN_LOWER"),
      Of("DOMEBASE", {C + "DOMEBASE"}, "DOMEBASE"),
      Of("CONSOLE", {C + "CONSOLE", C + "CONSOLE_LUMP0"}, "CONSOLE"),
      Of("SOUTHMACHINE", {C + "SOUTHMACHINE_CIR"}, "SOUTHMACHINE"),
      Of("SOUTHBUTTON", {C + "SOUTHBUTTON_CIR"}, "SOUTHBUTTON"),
      Of("SOUTHLEVER", {C + "SOUTHLEVER", C + "SOUTHLEVER_NUM_BASIC"}, "SOUTHLEVER"),
      Of("SOUTHBOTTOM", {C + "SOUTHBOTTOM"}, "SOUTHBOTTOM"),
      Of("SOUTHBOTTOM_L", {C + "SOUTHBOTTOM_L"}, "SOUTHBOTTOM_L"),
      Of("SOUTHBOTTOM_R", {C + "SOUTHBOTTOM_R"}, "SOUTHBOTTOM_R"),
      Of("EASTMACHINE", {C + "EASTMACHINE_TRI"}, "EASTMACHINE"),
      Of("EASTBUTTON", {C + "EASTBUTTON", C + "EASTBUTTON_TRI"}, "EASTBUTTON"),
      Of("WESTMACHINE", {C + "WESTMACHINE", C + "WESTMACHINE_SQU11"}, "WESTMACHINE"),
      Of("MATRIX", {C + "MATRIX", C + "MATRIX_SQU11"}, "MATRIX"),
      Of("KEY1", {"Item/KEY1"}, "KEY1"),
  };
  return v;
}

// Draws the picture on a canvas of its own, then lays it over the target, so its transparent parts
// let earlier layers show. cairo_get_target lends the surface without a new reference, so nothing
// is released here.
void Paint(Canvas& onto, const std::string& path) {
  Canvas layer(onto.W(), onto.H());
  if (!DrawPicture(path, layer)) throw std::runtime_error("no drawing for " + path);
  cairo_surface_t* s = cairo_get_target(layer.cr());
  cairo_set_source_surface(onto.cr(), s, 0, 0);
  cairo_paint(onto.cr());
}

}  // namespace

// Built on the first call; the reference stays valid for the rest of the program.
const std::vector<View>& Views() {
  static const std::vector<View> views = Build();
  return views;
}

void ComposeView(const View& v, Canvas& c) {
  c.Fill(c.All(), Hex(0x000000));
  for (const std::string& p : v.layers) Paint(c, p);
}

std::vector<bool> DrawnMask(const View& v) {
  const int w = 720, h = 880;
  std::vector<bool> drawn(size_t(w) * h, false);
  for (size_t i = 0; i < v.layers.size(); ++i) {
    Canvas layer(w, h);
    if (!DrawPicture(v.layers[i], layer)) throw std::runtime_error("no drawing for " + v.layers[i]);
    std::vector<uint32_t> px = layer.Pixels();
    const std::vector<uint32_t>& back = layer.BackdropPixels();
    for (size_t k = 0; k < px.size(); ++k) {
      uint32_t p = px[k];
      // Overlays, and a base without a backdrop, count where alpha exceeds 40 of 255. Results are
      // combined with or, so a later layer can add pixels but not clear them.
      if (i > 0 || back.empty()) {
        drawn[k] = drawn[k] || (p >> 24) > 40;
        continue;
      }
      uint32_t q = back[k];
      int diff = 0;
      // The largest difference over the four channels. The casts to int matter, as unsigned
      // subtraction would wrap. A channel at 100 against 124 still counts as backdrop, against 125
      // as drawn.
      for (int shift = 0; shift < 32; shift += 8) diff = std::max(diff, std::abs(int((p >> shift) & 0xff) - int((q >> shift) & 0xff)));
      drawn[k] = drawn[k] || diff > 24;
    }
  }
  return drawn;
}

void DrawReview(const View& v, Canvas& c) {
  ComposeView(v, c);
  c.Fill(c.All(), {0, 0, 0, 0.15});
  const unsigned kColors[6] = {0xffe14d, 0x4df0ff, 0xff6bd6, 0x7dff6b, 0xffa34d, 0xb08cff};
  for (size_t i = 0; i < v.regions.size(); ++i) {
    Box r = Region(v.regions[i]);
    Color col = Hex(kColors[i % 6]);
    c.Rounded(r.Inset(2), 0, col.Alpha(0.12), col, 4);
    // The tag keeps 6 units from both sides of its region, up to a width of 260: a region 100 wide
    // gets a tag of 88.
    Box tag{r.x + 6, r.y + 6, std::min(r.w - 12, 260.0), 30};
    c.Rounded(tag, 6, {0, 0, 0, 0.7});
    c.Label(v.regions[i], tag.Inset(4, 2), 22, col, Align::Left, true);
  }
}

}  // namespace art
