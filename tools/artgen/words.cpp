// Tutorial instructions (layer 11 of the main screen) and the hint pages, in
// Japanese (no suffix) and English ("_E").
#include <map>
#include <string>
#include <utility>

#include "artgen/furniture.h"
#include "artgen/pictures.h"
#include "artgen/things.h"

namespace art {

namespace {

using Text = std::pair<const char*, const char*>;  // Japanese, English

bool English(std::string& name) {
  if (name.size() > 2 && name.compare(name.size() - 2, 2, "_E") == 0) {
    name.resize(name.size() - 2);
    return true;
  }
  return false;
}

struct Step {
  Text text;
  double arrowX, arrowY;  // where the arrow points, pixels of the layer; x < 0: none
  Dir dir;
};

const std::map<std::string, Step>& Steps() {
  static const std::map<std::string, Step> steps = {
      {"LEFTRIGHT", {{"下の矢印ボタンで向きを変えられます。\nベッドのある壁を探しましょう。", "Turn with the arrow buttons below.\nFind the wall with the bed."}, -2, 0, Dir::Down}},
      {"GOBED", {{"ベッドをタップしてみましょう。", "Tap the bed."}, 360, 420, Dir::Down}},
      {"GETKEY", {{"箱の横に赤い鍵があります。\nタップして手に入れましょう。", "A red key lies beside the box.\nTap it to take it."}, 545, 400, Dir::Down}},
      {"SELECTKEY", {{"下のアイテム欄の赤い鍵を\nタップして選びましょう。", "Tap the red key in the item\nboxes below to select it."}, 57, 850, Dir::Down}},
      {"BOXOPEN", {{"鍵を選んだまま、\n箱をタップしましょう。", "With the key selected,\ntap the box."}, 360, 420, Dir::Down}},
      {"GETEGG", {{"箱が開きました。\n卵をタップして手に入れましょう。", "The box is open.\nTap the egg to take it."}, 360, 420, Dir::Down}},
      {"ENLARGE", {{"選んだアイテムをもう一度タップすると、\n大きく表示されます。", "Tap a selected item once more\nto look at it closely."}, 57, 850, Dir::Down}},
      {"ITEMMODE", {{"ここではアイテムを調べたり、\n組み合わせたりできます。", "Here you can examine items\nand combine them."}, 360, 850, Dir::Down}},
      {"HINT", {{"困ったときは ? ボタンでヒントが見られます。\n画面をタップして進みましょう。", "Stuck? The ? button shows a hint.\nPress the back button to go on."}, 500, 850, Dir::Down}},
      {"BACK", {{"戻るボタンを押しましょう。", "Press the back button."}, 360, 850, Dir::Down}},
  };
  return steps;
}

struct Hint {
  Text text;
  int diagram = 0;  // which drawing accompanies it
};

const std::map<std::string, Hint>& Hints() {
  static const std::map<std::string, Hint> hints = {
      {"1", {{"虫眼鏡はチェスト（西の壁）の上の引き出しの中です。\nベッドの枕をめくるとメモがあります。\nダイヤルを 上 6・下 4 に合わせましょう。",
              "The magnifying glass is in the upper drawer of the chest (west wall).\nLift the pillow on the bed: the note says\nupper dial 6, lower dial 4."}, 1}},
      {"2", {{"鍵のもう半分はチェストの下の引き出しの中です。\nフロアランプの札を見ましょう。\nダイヤルを 上 5・下 8 に合わせます。",
              "The other key half is in the lower drawer of the chest.\nLook at the tag on the floor lamp:\nupper dial 5, lower dial 8."}, 2}},
      {"3", {{"虫眼鏡を選んでから、チェストの上の写真立てを開き、\n写真の右側の小さな模様をタップしましょう。",
              "Select the magnifying glass, open the photo frame on top of\nthe chest, and tap the tiny pattern on the right of the photo."}, 0}},
      {"4", {{"ボタン付きの鍵の半分を拡大し、写真と同じ形に光らせます。\n全部消えた状態から 右上 → 下 → 左下 の順にタップ。\n次にもう半分を選んで、鍵をタップすると合わさります。",
              "Enlarge the key half with buttons and light it like the photo:\nfrom all dark, tap upper right, bottom, lower left.\nThen select the other half and tap the key to join them."}, 3}},
      {"5", {{"完成した鍵を選んで北のドアをタップします。\nもう一度タップして大きく開け、ドアの裏の札を見ましょう。",
              "Select the key and tap the north door.\nTap it again to open it wide, and look at the sign on its back."}, 0}},
      {"6", {{"ドアの札は、南の戸棚の引き出しを開ける順番です。\n8回、間に別の引き出しをはさまずに開けます。\n（先にドアを大きく開けておくこと）",
              "The door's sign gives the order for the drawers of the\ncabinet on the south wall: eight openings, nothing in between.\n(The north door must be wide open.)"}, 0}},
      {"6_2", {{"LL2 → LR1 → UR2 → LL2 → LR1 → UR2 → LR1 → UR2\n開けては閉じて、次の引き出しへ。",
                "LL2 → LR1 → UR2 → LL2 → LR1 → UR2 → LR1 → UR2\nOpen, close, then open the next one."}, 6}},
      {"7", {{"2つ目の部屋で北のドームをタップします。\n卵を選んで、台座のくぼみをタップしましょう。",
              "In the second room, tap the dome on the north wall.\nSelect the egg and tap the hollow of the base."}, 0}},
      {"8", {{"戻るとドームが閉じます。東の壁の石板が変わりました。\nドアを 南・南・東・南・西・南 の順にタップします。",
              "Go back and the dome closes. The stone on the east wall changed:\ntap the doors S, S, E, S, W, S."}, 8}},
      {"9", {{"南の機械：7つのボタンで水の量が決まり、レバーで表示されます。\n機械の下側に決まりが書いてあります：\nA（1・2・3・6・7の量、4が押されていないと0、5で半分）＋ B（6・7）。",
              "South machine: the seven buttons set the water, the lever shows it.\nThe underside tells the rule: A (what 1, 2, 3, 6, 7 add;\n0 unless 4 is pressed; 5 halves it) plus B (set by 6 and 7)."}, 0}},
      {"9_2", {{"目標は 45。ボタン 1・4・5・7 だけを押してレバーを引きます。\nA = (12 + 10) ÷ 2 = 11、B = 24 + 10 = 34、11 + 34 = 45。",
                "The target is 45. Press only buttons 1, 4, 5 and 7, then pull the lever.\nA = (12 + 10) ÷ 2 = 11, B = 24 + 10 = 34, 11 + 34 = 45."}, 9}},
      {"10", {{"南の機械の丸を取りましょう。機械の下側の右に東のドアの順番があります：\n東・西・西・東・東・西・東。",
               "Take the circle from the south machine. The right of its underside\nshows the east door's order: E, W, W, E, E, W, E."}, 10}},
      {"11", {{"東の機械：レバーを引き、光ったボタンを同じ順に押します。5回続けて正解すると解けます。",
               "East machine: pull the lever, then press the lit buttons in the same order.\nFive rounds in a row solve it."}, 11}},
      {"12", {{"東の機械の三角を取りましょう。空いた穴に西のドアの順番があります：\n西・西・南・東・西・西。",
               "Take the triangle from the east machine. The empty socket shows\nthe west door's order: W, W, S, E, W, W."}, 12}},
      {"13", {{"西の機械：駒をマスに置きます。メーターは目標までの距離（0で正解）。\n三角は 列4・行3、丸は 列2・行2、四角は 列5・行4。",
               "West machine: place the pieces. Each meter shows the distance to\nthe target (0 = right). Triangle column 4 row 3, circle column 2\nrow 2, square column 5 row 4."}, 13}},
      {"14", {{"部屋に戻るとドームのランプが灯り、液体で満たされます。\nそのあと制御台のレバーを 1・3・2・1・2・3・1 の順に引きます。\nドームをタップして開け、もう一度タップして脱出！",
               "Return to a room view: the dome's lamps light and it fills.\nThen pull the console levers 1, 3, 2, 1, 2, 3, 1.\nTap the dome to open it, and again to escape!"}, 14}},
      {"15", {{"鍵の半分は南の壁の戸棚の中です。\n右の列の上から2番目の引き出し（UR2）を開けましょう。",
               "The first key half is in the cabinet on the south wall:\nopen drawer UR2 (right column, second from the top)."}, 15}},
  };
  return hints;
}

void Diagram(Canvas& c, int which, const Box& b) {
  switch (which) {
    case 1: ChestNote(c, b, true, 6, 4); break;
    case 2: ChestNote(c, b, false, 5, 8); break;
    case 3: {
      bool lit[6] = {false, true, false, true, false, true};
      KeyHalf(c, b.cx(), b.cy(), b.h * 0.95, true);
      KeyButtonRing(c, b.cx(), b.cy(), b.h * 0.95 * 0.27, lit, b.h * 0.95 * 0.12);
      break;
    }
    case 6: {
      constexpr int kOrder[8] = {3, 6, 5, 3, 6, 5, 6, 5};
      for (int i = 0; i < 8; ++i) MiniCabinet(c, {b.x + 10 + i * (b.w / 8), b.y + 30, b.w / 8 - 16, b.h - 60}, kOrder[i]);
      break;
    }
    case 8: case 10: case 12: {
      const char* order = which == 8 ? "SSESWS" : which == 10 ? "EWWEEWE" : "WWSEWW";
      int n = int(std::string(order).size());
      for (int i = 0; i < n; ++i) DoorTile(c, order[i], b.x + b.w * (i + 0.5) / n, b.cy(), std::min(b.h, b.w / n * 1.3), i + 1);
      break;
    }
    case 9: {
      for (int k = 1; k <= 7; ++k) {
        bool on = k == 1 || k == 4 || k == 5 || k == 7;
        c.PushButton({b.x + (k - 1) * b.w / 7 + 6, b.cy() - 40, b.w / 7 - 12, 80}, on ? Hex(0xffd84a) : Hex(0xd0d4d8), on, std::to_string(k));
      }
      break;
    }
    case 11: {
      const char* rounds[5] = {"13113", "363625", "6532441", "52521313464", "661234543266"};
      double size = b.h / 7.5;
      for (int n = 1; n <= 6; ++n) {  // legend: button number and its symbol
        c.Symbol(EastShape(n), b.x + 30 + (n - 1) * 100, b.y + 20, size * 0.8, EastColor(n), pal::kInk, 2);
        c.Label(std::to_string(n), {b.x + 50 + (n - 1) * 100, b.y, 40, 40}, 26, pal::kInk, Align::Left, true);
      }
      for (int r = 0; r < 5; ++r) {
        std::string s = rounds[r];
        for (size_t i = 0; i < s.size(); ++i)
          c.Symbol(EastShape(s[i] - '0'), b.x + 30 + i * (b.w - 40) / 12, b.y + 80 + r * size * 1.1, size * 0.8,
                   EastColor(s[i] - '0'), pal::kInk, 2);
      }
      break;
    }
    case 13: {
      double cell = std::min(b.w, b.h) / 5.5, x0 = b.cx() - cell * 2.5, y0 = b.y + 10;
      for (int r = 0; r < 5; ++r)
        for (int k = 0; k < 5; ++k) c.Rounded({x0 + k * cell + 2, y0 + r * cell + 2, cell - 4, cell - 4}, 4, Hex(0xd6d0c0), pal::kInk, 1.5);
      Piece(c, Shape::Triangle, x0 + 3.5 * cell, y0 + 2.5 * cell, cell * 0.7);
      Piece(c, Shape::Circle, x0 + 1.5 * cell, y0 + 1.5 * cell, cell * 0.7);
      Piece(c, Shape::Square, x0 + 4.5 * cell, y0 + 3.5 * cell, cell * 0.7);
      break;
    }
    case 14: {
      int order[7] = {1, 3, 2, 1, 2, 3, 1};
      int button[4] = {0, 4, 2, 3};
      for (int i = 0; i < 7; ++i) {
        double x = b.x + b.w * (i + 0.5) / 7;
        c.Circle(x, b.cy(), 36, EastColor(button[order[i]]), pal::kInk, 3);
        c.Label(std::to_string(order[i]), {x - 30, b.cy() - 30, 60, 60}, 36, pal::kWhite, Align::Center, true);
      }
      break;
    }
    case 15: MiniCabinet(c, {b.cx() - b.h * 0.3, b.y, b.h * 0.6, b.h}, 5); break;
    default: break;
  }
}

void Page(Canvas& c) {
  c.VGradient(c.All(), Hex(0x2a4d8a), Hex(0x0f1f40));
}

}  // namespace

bool DrawTutorial(const std::string& full, Canvas& c) {
  std::string name = full;
  bool en = English(name);
  if (name.rfind("TUTORIAL_", 0) != 0) return false;
  auto it = Steps().find(name.substr(9));
  if (it == Steps().end()) return false;
  const Step& s = it->second;
  Box panel{30, 24, 660, 190};
  c.Panel(panel, Hex(0xfffaf0, 0.95), Hex(0xd08a2a));
  c.Label(en ? s.text.second : s.text.first, panel.Inset(24, 16), 40, pal::kInk, Align::Center, true, !en);
  Color arrow = Hex(0xffb020);
  if (s.arrowX == -2) {  // both turn buttons
    c.Arrow(76, 820, 90, Dir::Down, arrow);
    c.Arrow(644, 820, 90, Dir::Down, arrow);
  } else if (s.arrowX >= 0) {
    c.Arrow(s.arrowX, s.arrowY - 20, 90, s.dir, arrow);
  }
  return true;
}

bool DrawTips(const std::string& full, Canvas& c) {
  std::string name = full;
  bool en = English(name);
  if (name.rfind("TIPS", 0) != 0) return false;
  std::string key = name.substr(4);
  Page(c);
  if (key == "0") {
    c.Label(en ? "Hint" : "ヒント", Ref(60, 900, 660, 1100), 100, Hex(0xfff0c0), Align::Center, true, !en);
    Box show = Ref(140, 560, 580, 750);
    c.Rounded(show, 30, Hex(0xffb020), pal::kInk, 5);
    c.Label(en ? "Tap to see the hint" : "タップしてヒントを見る", show.Inset(20), 46, pal::kInk, Align::Center, true, !en);
    return true;
  }
  auto it = Hints().find(key);
  if (it == Hints().end()) return false;
  std::string number = key.substr(0, key.find('_'));
  bool second = key.find("_2") != std::string::npos;
  c.Label((en ? "Hint " : "ヒント ") + number + (second ? " (2/2)" : (key == "6" || key == "9") ? " (1/2)" : ""),
          Ref(40, 1040, 680, 1150), 60, Hex(0xfff0c0), Align::Center, true, !en);
  Box card = Ref(30, 300, 690, 1030);
  c.Panel(card, Hex(0xfffaf0), Hex(0xd08a2a));
  const Hint& h = it->second;
  Box text = h.diagram ? Box{card.x + 24, card.y + 20, card.w - 48, 330} : card.Inset(24, 30);
  c.Label(en ? h.text.second : h.text.first, text, 36, pal::kInk, Align::Left, false, !en);
  if (h.diagram) Diagram(c, h.diagram, {card.x + 30, card.y + 370, card.w - 60, card.h - 400});
  if (key == "6" || key == "9") {
    Box next = Ref(160, 180, 560, 280);
    c.Rounded(next, 24, Hex(0xffb020), pal::kInk, 4);
    c.Label(en ? "Next page ▶" : "次のページへ ▶", next.Inset(10), 44, pal::kInk, Align::Center, true, !en);
  }
  return true;
}

}  // namespace art
