// The words of the game, Japanese and English. Only words live here; the
// drawing code asks for them by id.
//
// How the words are written:
// - "\n" starts a new line (in the hints, a new paragraph); lines also wrap
//   by themselves to fit their box.
// - Japanese wraps only between phrases. Mark every phrase boundary inside a
//   sentence with "|" (never drawn). A line may also end after 、。：！？」）,
//   before （「 and at a space. English wraps at spaces only.
// - Japanese running text has no spaces beside numbers or Latin letters
//   ("上は6、下は4"); sequences and formulas have spaces around their signs
//   in both languages ("1 → 3 → 2", "A = (12 + 10) ÷ 2").
// - {NAME} stands for a mark that the shared pictures draw (a drawer plate, a
//   panel symbol, a token on the south machine's cards); MarkList() below
//   holds its words, one place per mark.
// - Things are named as the player sees them, by the same words everywhere:
//   サイドテーブル / side table (two drawers with dials, by the sofa),
//   たんす / chest of drawers (eight drawers, the plant on top), ドア / door
//   (room 1), パネル / panel (the three of room 2), 赤い玉 / red ball,
//   ↓ボタン / ↓ button (back), 「？」ボタン / "?" button (hints).
#include "artgen/word_lists.h"

namespace art {

namespace {

// The marks of the shared pictures, named by what they show. When a
// picture's mark changes, change its words here only.
constexpr Words kMarks[] = {
    // The plates of the eight drawers of the chest of drawers, which the door
    // sign shows too: left column from the top UL1, UL2, LL1, LL2; right column
    // UR1, UR2, LR1, LR2.
    {"UL1", "紫の月", "purple moon"},
    {"UL2", "緑の十字", "green cross"},
    {"LL1", "オレンジの|ひし形", "orange diamond"},
    {"LL2", "赤い|ハート", "red heart"},
    {"UR1", "青緑の三角", "teal triangle"},
    {"UR2", "黄色い星", "yellow star"},
    {"LR1", "青い|しずく", "blue drop"},
    {"LR2", "白い丸", "white circle"},
    // The plates of the door sign's order by their shapes alone, for a row.
    {"LL2.shape", "ハート", "heart"},
    {"LR1.shape", "しずく", "drop"},
    {"UR2.shape", "星", "star"},
    // The symbol of the panel of each wall of room 2 (south, east, west), as
    // the panels, the plaques above them, the sign stone and the order cards
    // show it; by shape alone for the orders of taps.
    {"S", "赤い丸", "red circle"},
    {"E", "黄色い三角", "yellow triangle"},
    {"W", "青い四角", "blue square"},
    {"S.shape", "丸", "circle"},
    {"E.shape", "三角", "triangle"},
    {"W.shape", "四角", "square"},
    // The two parts of the south machine's water on its rule cards.
    {"wheel", "赤い|バルブ", "red wheel"},
    {"tank", "青い|タンク", "blue tank"},
};

constexpr Words kWords[] = {
    // --- Tutorial: the instruction at the top of the main screen ---
    {"tutorial.LEFTRIGHT", "下の|← →ボタンで|向きを|変えられます。\nベッドの|ある|壁を|探しましょう。",
     "Turn with the buttons ← and → below.\nFind the wall with the bed."},
    {"tutorial.GOBED", "ベッドを|タップして|みましょう。", "Tap the bed."},
    {"tutorial.GETKEY", "箱の|横に|赤い鍵が|あります。\nタップして|手に|入れましょう。",
     "A red key lies by the box.\nTap it to take it."},
    {"tutorial.SELECTKEY", "下の|アイテム欄の|赤い鍵を|タップして|選びましょう。",
     "Tap the red key in the item boxes below to select it."},
    {"tutorial.BOXOPEN", "赤い鍵を|選んだ|状態で、|箱を|タップしましょう。", "With the red key selected, tap the box."},
    {"tutorial.GETEGG", "箱が|開きました。\n卵を|タップして|手に|入れましょう。", "The box is open.\nTap the egg to take it."},
    {"tutorial.ENLARGE", "アイテム欄の|卵を|2回|タップしましょう。\n1回目で|選び、|2回目で|大きく|見られます。",
     "Tap the egg below twice: once to select it, again to look at it closely."},
    {"tutorial.ITEMMODE", "ここでは|アイテムを|調べたり、|組み合わせたり|できます。\n↓ボタンで|戻りましょう。",
     "Here you can examine items and combine them.\nPress the ↓ button to go back."},
    {"tutorial.HINT", "困ったときは|「？」ボタンで|ヒントが|見られます。\n画面を|タップして|進みましょう。",
     "Stuck? The “?” button shows a hint.\nPress the ↓ button to go on."},
    {"tutorial.BACK", "↓ボタンを|押しましょう。", "Press the ↓ button."},

    // --- Hints screen ---
    {"hints.cover.title", "ヒント", "Hint"},
    {"hints.cover.show", "タップして|ヒントを|見る", "Tap to see the hint"},
    {"hints.next", "次の|ページへ ▶", "Next page ▶"},

    // --- Hints: each says how to get past its stage ---
    {"hint.1.title", "虫眼鏡", "Magnifying glass"},
    {"hint.1",
     "虫眼鏡は、|ソファの|横の|サイドテーブルの|上段の|引き出しに|入っています。\n"
     "ベッドの|枕を|タップして|めくると、|メモが|あります。|星印は|開く|引き出し、|数字は|ダイヤルです"
     "（上段6、|下段4）。\n"
     "引き出しを|タップすると|ダイヤルが|見えます（上の|小さな|絵で|光る|段が|その|引き出し）。|タップする|たびに|"
     "1つずつ|進み（11の|次は0）、|矢印で|もう|一方へ|移れます。",
     "The magnifying glass is in the upper drawer of the side table by the sofa.\n"
     "Tap the pillow on the bed to lift it. On the note, the star marks the drawer that opens and the numbers give "
     "the dials: upper 6, lower 4.\n"
     "Tap a drawer to see its dial; the small sign above it has that drawer lit. Each tap turns the dial one step "
     "(after 11 comes 0); the arrow leads to the other dial."},

    {"hint.2.title", "鍵の|先の|半分", "Blade half of the key"},
    {"hint.2",
     "鍵の|先の|半分は、|サイドテーブルの|下段の|引き出しに|入っています。\n"
     "フロアランプを|タップして、|よく|見ましょう。|下がっている|札に、|ダイヤルの|数字が|あります。|上段を5、|下段を8に|"
     "すると、|下段の|引き出しが|開きます。",
     "The blade half of the key is in the lower drawer of the side table.\n"
     "Tap the floor lamp and look closely: the tag hanging from it gives the dials. Set the upper one to 5 and the "
     "lower one to 8, and the lower drawer opens."},

    {"hint.15.title", "ボタンの|付いた|鍵の|半分", "Key half with buttons"},
    {"hint.15",
     "ボタンの|付いた|鍵の|半分は、|植木鉢の|載った|たんすの|引き出しに|入っています。\n"
     "{UR2}の|札の|引き出し（右の|列の、|上から|2番目）を|タップして|開け、|中の|鍵を|取りましょう。",
     "The key half with the buttons is in the chest of drawers with the plant on top.\n"
     "Open the drawer with the {UR2} plate (right column, second from the top) and take the key half inside."},

    {"hint.3.title", "写真", "Photo"},
    {"hint.3",
     "サイドテーブルの|上の|写真立てを、|写真が|大きく|見えるまで|タップします。\n"
     "アイテム欄の|虫眼鏡を|タップして|選んだ|状態で、|写真の|右側の|小さな|模様を|タップしましょう。|虫眼鏡で|"
     "大きく|見えます。",
     "Tap the photo frame on the side table until you see the photo up close.\n"
     "Tap the magnifying glass in the item boxes to select it, then tap the tiny pattern at the right of the photo: "
     "the glass shows it large."},

    {"hint.4.title", "鍵を|完成させる", "Making the key"},
    {"hint.4",
     "ボタンの|付いた|鍵の|半分を|アイテム欄で|2回|タップして|大きく|見ます。|写真と|同じ|左上・右上・下の|3つを|"
     "光らせましょう。\n"
     "ボタンを|押すと|ほかの|光も|切り替わります。|丸い|矢印の|付いた|いちばん|上の|ボタンで|全部|消してから、|"
     "右上 → 下 → 左下の|順に|押します。\n"
     "そのまま|アイテム欄で|鍵の|先の|半分を|選び、|大きく|見ている|鍵を|タップすると|完成です。",
     "Tap the key half with the buttons twice in the item boxes to look at it closely, and light the same three as "
     "in the photo: upper left, upper right, bottom.\n"
     "A press switches other lights too. Turn them all off with the top button (the circular arrow), then press "
     "upper right → bottom → lower left.\n"
     "Without leaving, select the blade half in the item boxes and tap the key half: the key is whole."},

    {"hint.5.title", "ドア", "Door"},
    {"hint.5",
     "完成した|鍵を|アイテム欄で|選び、|ドアを|タップすると、|鍵が|開きます。\n"
     "もう|一度|ドアを|タップして|大きく|開けたら、|ドアの|裏の|札を|タップして|見ましょう。",
     "Select the finished key in the item boxes and tap the door: it unlocks.\n"
     "Tap the door again to open it wide, then tap the sign on the back of the door."},

    {"hint.6.title", "たんすの|引き出し", "Drawers"},
    {"hint.6",
     "ドアの|裏の|札は、|植木鉢の|載った|たんすの|引き出しを|開ける|順番です。|8つの|絵の|それぞれで、|光っている|"
     "引き出しと、|その|下に|その|引き出しの|札の|印が|あります。\n"
     "札の|順に|8回、|引き出しを|開けます。|1つ|開けたら、|引き出しを|タップして|閉じてから|次を|開けます。|"
     "途中で|ほかの|引き出しを|開けたり、|たんすから|離れたり|すると、|最初から|やり直しです。\n"
     "ドアは|先に|大きく|開けておきます（鍵を|開けた|あと、|もう|一度|タップ）。",
     "The sign on the back of the door gives the order for opening the drawers of the chest of drawers with the "
     "plant on top: each of its eight steps shows one drawer lit, with that drawer's plate below.\n"
     "Open drawers in that order, eight times: open one, tap it to close it, then open the next. Any other drawer "
     "in between, or leaving the chest of drawers, starts the count again.\n"
     "The door must be wide open first (after unlocking it, tap it once more)."},
    {"hint.6_2",
     "使う|引き出しは|3つです。|{LL2}（左の|列の|いちばん|下）、|{LR1}（右の|列の|下から|2番目）、|{UR2}"
     "（右の|列の|上から|2番目）。\n"
     "{LL2.shape} → {LR1.shape} → {UR2.shape} → {LL2.shape} → {LR1.shape} → {UR2.shape} → {LR1.shape} → "
     "{UR2.shape}\n"
     "8回目で|たんすが|動きます。",
     "Three drawers are used: the {LL2} (left column, bottom), the {LR1} (right column, second from the bottom) "
     "and the {UR2} (right column, second from the top).\n"
     "{LL2.shape} → {LR1.shape} → {UR2.shape} → {LL2.shape} → {LR1.shape} → {UR2.shape} → {LR1.shape} → "
     "{UR2.shape}\n"
     "At the eighth, the chest of drawers moves aside."},

    {"hint.7.title", "2つ目の|部屋へ", "On to the second room"},
    {"hint.7",
     "たんすが|動いた|あとの|穴を|タップすると、|2つ目の|部屋へ|行けます。\n"
     "2つ目の|部屋では、|ガラスの|ドームを|タップし、|アイテム欄で|卵を|選んで、|台座の|真ん中の|くぼみを|"
     "タップしましょう。",
     "Tap the hole where the chest of drawers stood to go to the second room.\n"
     "There, tap the glass dome, select the egg in the item boxes and tap the hollow in the middle of the base."},

    {"hint.8.title", "3つの|パネル", "Three panels"},
    {"hint.8",
     "卵を|置くと、|{E}の|パネルの|横の|石板が|変わります。|石板は、|パネルを|タップする|順番です。|パネルの|印は、|"
     "パネルと|その|上の|札に|あります。\n"
     "左右の|矢印ボタンで|向きを|変えながら、|この|順に|パネルを|タップしましょう。|正しく|タップする|たびに、|"
     "その|パネルの|窓が|1つ|光ります。|間違えると|最初からです。\n"
     "{S.shape} → {S.shape} → {E.shape} → {S.shape} → {W.shape} → {S.shape}",
     "With the egg laid, the stone tablet beside the {E} panel changes: it gives the order for tapping the "
     "panels. Each panel has its symbol on it and on the plaque above it.\n"
     "Turn with the ← and → buttons and tap the panels in that order. Each right tap lights one more window of "
     "that panel; a wrong panel starts again.\n"
     "{S.shape} → {S.shape} → {E.shape} → {S.shape} → {W.shape} → {S.shape}"},

    {"hint.9.title", "{S}の|機械", "{S} machine"},
    {"hint.9",
     "{S}の|パネルの|奥の|機械は、|7つの|ボタンで|水の|量を|決めます。|上の|矢印の|先の|レバーを|引くと|"
     "量が|出ます。|目標は|その|横の|45です。\n"
     "決まりは|下の|矢印の|先の、|真ん中と|左の|カードです。|黄色く|光る|ボタンが|オン、|灰色が|オフです。\n"
     "{wheel}：|ボタン4が|オフなら|0。|オンなら|オンの|ボタンの|値を|足し（1は12、|2は16、|3は26、|6は12、|"
     "7は10）、|ボタン5も|オンなら|半分に|します。\n"
     "{tank} = (ボタン6が|オンなら|12、|オフなら|24) + (ボタン7が|オンなら|10、|オフなら|20)",
     "The machine behind the {S} panel sets an amount of water with its seven buttons; the up arrow above them "
     "leads to the lever, which shows the amount. The target is the 45 beside it.\n"
     "The rule is on the cards under the machine (the down arrow), in the middle and on the left. A button lit "
     "yellow is on, grey is off.\n"
     "The {wheel} is 0 while button 4 is off. Otherwise add 12 for button 1, 16 for 2, 26 for 3, 12 for 6 and 10 "
     "for 7, for each one that is on; halve it if button 5 is on.\n"
     "The {tank} is (12 if button 6 is on, 24 if off) + (10 if button 7 is on, 20 if off)."},
    {"hint.9_2",
     "ボタン1・4・5・7だけを|オンに|して（ほかは|オフ）、|レバーを|引きましょう。\n"
     "{wheel} = (12 + 10) ÷ 2 = 11\n"
     "{tank} = 24 + 10 = 34\n"
     "水 = 11 + 34 = 45\n"
     "45に|なると、|機械の|上の|赤い|ランプが|灯り、|ボタン面の|真ん中の|赤い玉が|取れるように|なります。",
     "Turn on only buttons 1, 4, 5 and 7 (the others off), then pull the lever.\n"
     "{wheel} = (12 + 10) ÷ 2 = 11\n"
     "{tank} = 24 + 10 = 34\n"
     "water = 11 + 34 = 45\n"
     "At 45 the red lamp on top of the machine lights, and the red ball in the middle of the buttons comes free."},

    {"hint.10.title", "{E}の|パネル", "{E} panel"},
    {"hint.10",
     "{S}の|機械の|ボタン面の|真ん中から、|赤い玉を|取りましょう。\n"
     "機械の|下側の|右の|カードが、|パネルを|タップする|次の|順番です。|この|順に|タップすると、|{E}の|パネルが|"
     "開きます。\n"
     "{E.shape} → {W.shape} → {W.shape} → {E.shape} → {E.shape} → {W.shape} → {E.shape}",
     "Take the red ball from the middle of the {S} machine's buttons.\n"
     "The right-hand card under the machine gives the next order for tapping the panels; tap them in that order "
     "and the {E} panel opens.\n"
     "{E.shape} → {W.shape} → {W.shape} → {E.shape} → {E.shape} → {W.shape} → {E.shape}"},

    {"hint.11.title", "{E}の|機械", "{E} machine"},
    {"hint.11",
     "{E}の|パネルの|奥の|機械の|ボタン盤を|タップし、|真ん中の|赤い|レバーを|タップします。|ボタンが|順に|"
     "光るので、|同じ|順番で|押しましょう。\n"
     "正解したら、|もう|一度|レバーで|次の|問題です。|だんだん|長くなる|5問に|続けて|正解すると|解けます。|"
     "間違えると|1問目からです。|下の|図が|5問の|答えです。",
     "Tap the button board of the machine behind the {E} panel, then the red lever in its middle. Buttons light up "
     "one after another: press them in the same order.\n"
     "After a right answer, pull the lever again for the next round. Five ever longer rounds in a row solve it; a "
     "wrong press starts again from the first. Below: the five answers."},

    {"hint.12.title", "{W}の|パネル", "{W} panel"},
    {"hint.12",
     "{E}の|機械の|ボタン盤で、|真ん中の|くぼみ（赤い|レバーの|上）に|ある|黄色い三角を|取りましょう。\n"
     "すると|機械の|下の|窓に|カードが|出ます。|パネルを|タップする|次の|順番です。|この|順に|タップすると、|"
     "{W}の|パネルが|開きます。\n"
     "{W.shape} → {W.shape} → {S.shape} → {E.shape} → {W.shape} → {W.shape}",
     "On the {E} machine's button board, take the yellow triangle from the socket in the middle, above the red "
     "lever.\n"
     "A card then shows in the lower window of the machine: the next order for tapping the panels. Tap them in that "
     "order and the {W} panel opens.\n"
     "{W.shape} → {W.shape} → {S.shape} → {E.shape} → {W.shape} → {W.shape}"},

    {"hint.13.title", "{W}の|機械", "{W} machine"},
    {"hint.13",
     "{W}の|パネルの|奥の|マス目を|タップし、|左上の|マスの|青い四角を|タップして|取ります。\n"
     "赤い玉・黄色い三角・青い四角は、|アイテム欄で|選んで|マスを|タップすると|置け、|何も|選ばずに|タップすると|"
     "戻ります。|メーターは、|同じ|印の|ものと|目標との|距離です（0で|正解。|赤い|7+は|7以上か、|マス目の|外）。\n"
     "目標の|マス（左から・上から）：|黄色い三角|4・3、|赤い玉|2・2、|青い四角|5・4。",
     "Tap the grid behind the {W} panel and take the blue square from its top left cell.\n"
     "Select a piece in the item boxes and tap a cell to place it; tap it with nothing selected to take it back. "
     "Each meter shows how far its piece is from the target: 0 is right, a red 7+ is far or off the grid.\n"
     "Targets (column from the left, row from the top): yellow triangle 4, 3; red ball 2, 2; blue square 5, 4."},

    {"hint.14.title", "ドーム", "Dome"},
    {"hint.14",
     "部屋の|画面に|戻る|たびに、|解いた|機械の|数まで、|ドームの|ランプが|1つずつ|灯ります。|3つ目が|灯ると、|"
     "ドームが|液体で|満たされます。\n"
     "ドームの|左下の|制御盤で、|次の|順に|レバーを|引きます（1は|緑の十字、|2は|青い月、|3は|紫のひし形）。|"
     "{E}の|機械の|レバーが|いま|光らせる|順番です。\n"
     "1 → 3 → 2 → 1 → 2 → 3 → 1\n"
     "液体が|抜けたら|ドームを|タップして|開け、|もう|一度|タップすれば|脱出です！",
     "Each time you go back to a room view, the dome lights one more lamp, up to one per solved machine; the third "
     "fills it with liquid.\n"
     "On the console at the lower left of the dome, pull the levers in this order (1 green cross, 2 blue moon, 3 "
     "purple diamond), the order the {E} machine's lever now lights:\n"
     "1 → 3 → 2 → 1 → 2 → 3 → 1\n"
     "When the liquid has drained, tap the dome to open it, and again to escape!"},

    // --- Title and language panel (both languages on one picture) ---
    {"title.name", "ドームからの|脱出", "DOME ESCAPE"},
    {"title.start", "タップして|スタート", "Tap to start"},
    {"title.copyright", "© Dome Escape developers", "© Dome Escape developers"},
    {"language.choose", "言語を|選んでください", "Choose a language"},
    // The two buttons name each language in its own words.
    {"language.japanese", "日本語", "日本語"},
    {"language.english", "English", "English"},

    // --- Menu (information screen) ---
    {"menu.title", "メニュー", "Menu"},
    {"menu.reset", "ゲームを|リセット", "Reset the game"},
    // The switch names the other language in its own words, with a gloss.
    {"menu.language", "English（英語）", "日本語 (Japanese)"},
    {"menu.privacy", "プライバシー|ポリシー", "Privacy policy"},

    // --- Dialogs and notices ---
    {"dialog.reset", "ゲームを|リセットしますか？\nこれまでの|進行状況は|消えます。", "Reset the game?\nAll progress will be lost."},
    {"dialog.hint", "短い|動画を|見て、\nヒントを|表示しますか？", "Watch a short video\nto see a hint?"},
    {"dialog.hint_error", "いまは|動画を|再生できません。\nしばらく|してから|お試しください。",
     "No video is available now.\nPlease try again later."},
    {"dialog.hint_error.close", "下を|タップして|閉じる", "Tap below to close"},
    {"dialog.yes", "はい", "Yes"},
    {"dialog.no", "いいえ", "No"},
    {"notice.save_error", "進行状況を|保存できませんでした。\nゲームは|このまま|続けられます。",
     "Progress could not be saved.\nYou can keep playing."},

    // --- Ending (both languages on one picture) ---
    {"ending.congrats", "おめでとうございます！", "Congratulations!"},
    {"ending.thanks", "ドームから|脱出しました。\n遊んでいただき、|ありがとうございました！",
     "You escaped through the dome.\nThank you for playing!"},
    {"ending.menu", "メニュー", "menu"},
};

}  // namespace

std::span<const Words> WordList() { return kWords; }
std::span<const Words> MarkList() { return kMarks; }

}  // namespace art
