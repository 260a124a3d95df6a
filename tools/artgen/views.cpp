#include "artgen/views.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "artgen/pictures.h"

namespace art {

namespace {

std::vector<std::string> Numbered(const std::string& prefix, int from, int to, const std::string& suffix = "Pos") {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(prefix + std::to_string(i) + suffix);
  return out;
}

std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<View> Build() {
  const std::string R = "Room/", C = "CloseUp/";
  std::vector<View> v = {
      {"1N", {R + "1N"}, {"doorPos", "planterPos"}},
      {"1N_FULLOPEN", {R + "1N_FULLOPEN"}, {"doorPos", "planterPos", "doorSignPos"}},
      {"1E", {R + "1E"}, {"bedPos"}},
      {"1W", {R + "1W"}, {"sofaPos", "underSofaPos", "lumpPos", "chestPos", "underChestPos"}},
      {"1S", {R + "1S"}, {"cabinetPos", "underCabinetPos", "plantsPos"}},
      {"1S_HOLE", {R + "1S_MOVE20"}, {"holePos"}},
      {"2N", {R + "2N"}, {"domePos", "consolePos"}},
      {"2E", {R + "2E", R + "2E_PRE"}, {"symbolDoorPos", "signStonePos"}},
      {"2S", {R + "2S"}, {"symbolDoorPos"}},
      {"2W", {R + "2W"}, {"symbolDoorPos"}},
      {"BOX", {C + "BOX_REDKEY"}, {"boxPos", "redkeyPos"}},
      {"BOX_OPEN_EGG", {C + "BOX_OPEN_EGG"}, {"boxPos"}},
      {"BED", {C + "BED"}, {"pillowUpPos"}},
      {"BED_UP", {C + "BED_UP"}, {"pillowUpPos"}},
      {"CABINET", {C + "CABINET"}, Join(Numbered("cabinet", 1, 8), {"cabinetPlantsPos", "cabinetUnderPos"})},
      {"CABINETOPEN_UL1", {C + "CABINETOPEN_UL1"}, {"upperClosePos"}},
      {"CABINETOPEN_LL2", {C + "CABINETOPEN_LL2"}, {"lowerClosePos"}},
      {"CABINETOPEN_UR2", {C + "CABINETOPEN_UR2_KEY"}, {"lowerClosePos", "key1GetPos"}},
      {"CHEST", {C + "CHEST", C + "CHEST_U0", C + "CHEST_L0"},
       {"chestUpperPos", "chestLowerPos", "chestUnderPos", "chestTopPos"}},
      {"CHEST_UPPER", {C + "CHEST_UPPER", C + "CHEST_UPPER0"}, {"chestKnobPos", "toLowerPos"}},
      {"CHEST_LOWER", {C + "CHEST_LOWER", C + "CHEST_LOWER0"}, {"chestKnobPos", "toUpperPos"}},
      {"UNDERCHEST", {C + "UNDERCHEST", C + "UNDERCHEST_U0"}, {"fromUnderChestPos"}},
      {"CHEST_TOP", {C + "CHEST_TOP", C + "CHEST_TOP_U0"}, {"photoPos", "toChestUpperPos"}},
      {"PHOTOFRAME", {C + "PHOTOFRAME"}, {"photoUpPos"}},
      {"CHESTOPEN_UPPER", {C + "CHESTOPEN_UPPER_GLASS"}, {"chestUpperGetPos", "chestUpperClosePos"}},
      {"CHESTOPEN_LOWER", {C + "CHESTOPEN_LOWER_KEY"}, {"chestlowerGetPos", "chestLowerClosePos"}},
      {"DOMEBASE", {C + "DOMEBASE"}, {"eggPointPos"}},
      {"CONSOLE", {C + "CONSOLE", C + "CONSOLE_LUMP0"}, Numbered("lever", 1, 3)},
      {"SOUTHMACHINE", {C + "SOUTHMACHINE_CIR"},
       {"southButtonPos", "southLeverPos", "southBottomPos", "southBottomRightPos", "southBottomLeftPos"}},
      {"SOUTHBUTTON", {C + "SOUTHBUTTON_CIR"},
       Join(Numbered("southButton", 1, 7), {"southSocketPos", "southBtnLeverPos", "southButtonBottomPos"})},
      {"SOUTHLEVER", {C + "SOUTHLEVER", C + "SOUTHLEVER_NUM_BASIC"}, {"southLeverOnPos", "southLeverBtnPos"}},
      {"SOUTHBOTTOM", {C + "SOUTHBOTTOM"}, {"southBtmBtnPos", "southLeftPos", "southRightPos"}},
      {"SOUTHBOTTOM_L", {C + "SOUTHBOTTOM_L"}, {"southRightPos"}},
      {"SOUTHBOTTOM_R", {C + "SOUTHBOTTOM_R"}, {"southLeftPos"}},
      {"EASTMACHINE", {C + "EASTMACHINE_TRI"}, {"eastButtonPos"}},
      {"EASTBUTTON", {C + "EASTBUTTON", C + "EASTBUTTON_TRI"},
       Join(Join(Numbered("eastButton", 1, 6), Numbered("eastButton", 1, 6, "_2Pos")), {"eastLeverPos", "eastSocketPos"})},
      {"WESTMACHINE", {C + "WESTMACHINE", C + "WESTMACHINE_SQU11"}, {"matrixPos"}},
      {"MATRIX", {C + "MATRIX", C + "MATRIX_SQU11"},
       Join(Join(Numbered("matrixY", 1, 5), Numbered("matrixT", 1, 5)), Join(Numbered("meter", 1, 3), {"allMatrixPos"}))},
      {"KEY1", {"Item/KEY1"}, Numbered("keyBtn", 0, 5)},
  };
  return v;
}

void Paint(Canvas& onto, const std::string& path) {
  Canvas layer(onto.W(), onto.H());
  if (!DrawPicture(path, layer)) throw std::runtime_error("no drawing for " + path);
  cairo_surface_t* s = cairo_get_target(layer.cr());
  cairo_set_source_surface(onto.cr(), s, 0, 0);
  cairo_paint(onto.cr());
}

}  // namespace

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
      if (i > 0 || back.empty()) {
        drawn[k] = drawn[k] || (p >> 24) > 40;
        continue;
      }
      uint32_t q = back[k];
      int diff = 0;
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
    Box tag{r.x + 6, r.y + 6, std::min(r.w - 12, 260.0), 30};
    c.Rounded(tag, 6, {0, 0, 0, 0.7});
    c.Label(v.regions[i], tag.Inset(4, 2), 22, col, Align::Left, true);
  }
}

}  // namespace art
