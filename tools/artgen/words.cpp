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
      {"GETKEY", {{"箱の横に赤い鍵があります。\nタップして手に入れましょう。", "A red key lies by the box.\nTap it to take it."}, 545, 400, Dir::Down}},
      {"SELECTKEY", {{"下のアイテム欄の赤い鍵を\nタップして選びましょう。", "Tap the red key in the item\nboxes below to select it."}, 57, 850, Dir::Down}},
      {"BOXOPEN", {{"鍵を選んだまま、\n箱をタップしましょう。", "With the key selected,\ntap the box."}, 360, 420, Dir::Down}},
      {"GETEGG", {{"箱が開きました。\n卵をタップして手に入れましょう。", "The box is open.\nTap the egg to take it."}, 360, 420, Dir::Down}},
      {"ENLARGE", {{"アイテム欄の卵を2回タップしましょう。\n1回目で選び、2回目で大きく見られます。", "Tap the egg below twice: once to\nselect it, again to look at it closely."}, 57, 850, Dir::Down}},
      {"ITEMMODE", {{"ここではアイテムを\n調べたり、組み合わせたりできます。\n戻るボタンで戻りましょう。", "Here you can examine items\nand combine them.\nPress the back button to return."}, 360, 850, Dir::Down}},
      {"HINT", {{"困ったときは ? ボタンでヒントが見られます。\n画面をタップして進みましょう。", "Stuck? The ? button shows a hint.\nPress the back button to go on."}, 500, 850, Dir::Down}},
      {"BACK", {{"戻るボタンを押しましょう。", "Press the back button."}, 360, 850, Dir::Down}},
  };
  return steps;
}

struct Hint {
  Text text;
  int diagram = 0;  // which drawing accompanies it
};

// Each hint says how to get past the stage its rung of the hint ladder stands
// for; a line break starts a paragraph, the lines wrap by themselves.
const std::map<std::string, Hint>& Hints() {
  static const std::map<std::string, Hint> hints = {
      {"1", {{"虫眼鏡は、西の壁にあるチェストの上の引き出しに入っています。\nベッドの枕をめくると、ダイヤルの数字のメモがあります。上が 6、下が 4 です。\nチェストのダイヤルは、タップするたびに1つずつ進みます。",
              "The magnifying glass is in the upper drawer of the chest on the west wall.\nLift the pillow on the bed: the note under it gives the dials, upper 6 and lower 4.\nEach tap on a dial of the chest turns it one step."}, 1}},
      {"2", {{"鍵のもう半分は、チェストの下の引き出しに入っています。\n西の壁のフロアランプをよく見ましょう。札に 上 5・下 8 と書いてあります。",
              "The other half of the key is in the lower drawer of the chest.\nLook closely at the floor lamp on the west wall: its tag gives upper 5, lower 8."}, 2}},
      {"3", {{"虫眼鏡を選んでおきます。\nチェストの上の写真立てを開き、写真の右側にある小さな模様をタップすると、虫眼鏡で大きく見えます。",
              "Select the magnifying glass.\nOn top of the chest, open the photo frame and tap the tiny pattern at the right of the photo: the glass shows it large."}, 0}},
      {"4", {{"ボタンの付いた鍵の半分を拡大し、写真と同じように 右上・下・左上 を光らせます。\nボタン1つで複数の光が切り替わり、いちばん上のボタンで全部消えます。全部消えた状態から 右上 → 下 → 左下 の順にタップしましょう。\nそのあと鍵のもう半分を選んで鍵をタップすると、鍵が完成します。",
              "Enlarge the key half with the buttons and light it as in the photo: upper right, bottom, upper left.\nA button switches more than one light; the top one turns all off. From all off, tap upper right, bottom, lower left.\nThen select the other half and tap the key: it becomes whole."}, 3}},
      {"5", {{"完成した鍵を選んで北のドアをタップすると、鍵が開きます。\nもう一度タップしてドアを大きく開け、ドアの裏の札をタップして見ましょう。",
              "Select the finished key and tap the north door to unlock it.\nTap the door again to open it wide, then tap the sign on the back of the door."}, 0}},
      {"6", {{"北のドアの裏の札は、南の壁にある戸棚の引き出しを開ける順番です。\n札の順に8回、引き出しを開けては閉じます。途中でほかの引き出しを開けると、最初からやり直しです。\n北のドアは大きく開けたままにしておきましょう。",
              "The sign on the back of the north door gives the order for the drawers of the cabinet on the south wall.\nOpen and close the drawers in that order, eight times. Any other drawer in between starts the count again.\nThe north door must stay wide open."}, 0}},
      {"6_2", {{"LL2 → LR1 → UR2 → LL2 → LR1 → UR2 → LR1 → UR2\n1つ開けたら閉じて、次を開けます。8回目で戸棚が動きます。",
                "LL2 → LR1 → UR2 → LL2 → LR1 → UR2 → LR1 → UR2\nOpen one, close it, open the next. At the eighth the cabinet moves aside."}, 6}},
      {"7", {{"戸棚の後ろの穴をタップすると、2つ目の部屋へ行けます。\n北の壁のドームをタップし、卵を選んで台座のくぼみをタップしましょう。",
              "Tap the hole behind the cabinet to go to the second room.\nThere, tap the dome on the north wall, select the egg and tap the hollow in its base."}, 0}},
      {"8", {{"戻るとドームが閉じ、東の壁の石板が変わります。石板に描かれているのは、3つのドアをタップする順番です。\n南・南・東・南・西・南 の順にドアをタップしましょう。",
              "Go back and the dome closes; the stone on the east wall changes. It gives the order for tapping the three doors.\nTap the doors S, S, E, S, W, S (south, south, east, south, west, south)."}, 8}},
      {"9", {{"南の機械：7つのボタンで水の量が決まり、レバーを引くと表示されます。目標はレバーの横の 45 です。\n決まりは機械の下側にあります。水 = A + B。A はボタン 1・2・3・6・7 でそれぞれ 12・16・26・12・10 増え、4 が押されていないと 0、5 で半分になります。\nB はボタン6で 12 か 24、ボタン7で 10 か 20 を足した数です。",
              "South machine: the seven buttons set the amount of water; pulling the lever shows it. The target, 45, is beside the lever.\nThe underside gives the rule: water = A + B. Buttons 1, 2, 3, 6, 7 add 12, 16, 26, 12, 10 to A; A is 0 unless 4 is in; 5 halves A.\nB is 12 or 24 (button 6) plus 10 or 20 (button 7)."}, 0}},
      {"9_2", {{"ボタン 1・4・5・7 だけを押した状態にして（ほかは戻します）、レバーを引きましょう。\nA = (12 + 10) ÷ 2 = 11、B = 24 + 10 = 34、11 + 34 = 45。",
                "Have only buttons 1, 4, 5 and 7 pressed in (the others out), then pull the lever.\nA = (12 + 10) ÷ 2 = 11, B = 24 + 10 = 34, 11 + 34 = 45."}, 9}},
      {"10", {{"南の機械のボタン面の真ん中から、丸い駒を取りましょう。\n機械の下側の右に、東のドアの順番があります。東・西・西・東・東・西・東。",
               "Take the circle from the middle of the south machine's button face.\nThe right of the machine's underside gives the east door's order: E, W, W, E, E, W, E."}, 10}},
      {"11", {{"東の機械：パネルをタップし、真ん中のレバーを引きます。ボタンが順に光るので、同じ順番で押しましょう。\nだんだん長くなる5問に続けて正解すると解けます。間違えると1問目からやり直しです。",
               "East machine: tap its panel and pull the lever in the middle. Buttons light up one after another: press them in the same order.\nAnswer five ever longer rounds in a row. A wrong press starts again from the first round."}, 11}},
      {"12", {{"東の機械のレバーの上から、三角の駒を取りましょう。\nすると東の機械に、西のドアの順番が現れます。西・西・南・東・西・西。",
               "Take the triangle from above the lever of the east machine.\nThe machine then shows the west door's order: W, W, S, E, W, W."}, 12}},
      {"13", {{"西の機械：マス目をタップし、左上（列1・行1）の四角を取ります。駒を選んでマスをタップすると置けます。メーターは駒と目標のマスとの距離です（0 で正解）。\n三角は 列4・行3、丸は 列2・行2、四角は 列5・行4。",
               "West machine: tap the grid and take the square from column 1, row 1. Select a piece and tap a cell to place it; each meter shows its piece's distance to the target (0 = right).\nTriangle column 4, row 3; circle column 2, row 2; square column 5, row 4."}, 13}},
      {"14", {{"部屋の画面に戻ると、ドームのランプがすべて灯り、液体で満たされます。\nドームの横の制御台のレバーを 1・3・2・1・2・3・1 の順に引きます（東の機械の最後の光り方を、レバーの印で読んだ順番です）。\nドームをタップして開け、もう一度タップすれば脱出です！",
               "Go back to a room view: the dome's lamps light up and it fills with liquid.\nPull the levers of the console beside the dome 1, 3, 2, 1, 2, 3, 1 (the east machine's last sequence, read by the lever symbols).\nTap the dome to open it, and again to escape!"}, 14}},
      {"15", {{"鍵の半分は、南の壁にある戸棚の中です。\n右の列の上から2段目の引き出し（UR2）を開けましょう。",
               "The first half of the key is in the cabinet on the south wall.\nOpen drawer UR2: the right column, second from the top."}, 15}},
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
  Box text = h.diagram ? Box{card.x + 24, card.y + 20, card.w - 48, 410} : card.Inset(24, 30);
  c.Label(en ? h.text.second : h.text.first, text, 36, pal::kInk, Align::Left, false, !en, false);
  if (h.diagram) {
    Box d{card.x + 30, card.y + 450, card.w - 60, card.h - 470};
    c.Rounded(d.Inset(-8), 12, Hex(0xf1e8d4), Hex(0xd8c8a8), 2);
    Diagram(c, h.diagram, d);
  }
  if (key == "6" || key == "9") {
    Box next = Ref(160, 180, 560, 280);
    c.Rounded(next, 24, Hex(0xffb020), pal::kInk, 4);
    c.Label(en ? "Next page ▶" : "次のページへ ▶", next.Inset(10), 44, pal::kInk, Align::Center, true, !en);
  }
  return true;
}

}  // namespace art
