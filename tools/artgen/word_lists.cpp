// The words of the game, Japanese and English. Only words live here; the
// drawing code asks for them by id.
//
// How the words are written:
// - "\n" starts a new line (in the hints, a new paragraph); lines also wrap
//   by themselves to fit their box.
// - Japanese wraps only between phrases. Mark every phrase boundary inside a
//   sentence with "|" (never drawn). A line may also end after 、。：！？,
//   before （「 and at a space, but after 」） only where marked. English
//   wraps at spaces only.
// - Japanese running text has no spaces beside numbers or Latin letters
//   ("上は6、下は4"), and writes a sequence without spaces ("丸→|丸→|三角",
//   marked where a line may break). English sequences and the formulas of
//   both languages have spaces around their signs ("1 → 3 → 2",
//   "A = (12 + 10) ÷ 2"). A no-break space (\u00a0) keeps two words on one line.
// - {NAME} stands for a mark that the shared pictures draw (a drawer plate, a
//   panel symbol, a token on the south machine's cards); MarkList() below
//   holds its words, one place per mark.
// - Things are named as the player sees them, by the same words everywhere:
//   サイドテーブル / side table (two drawers with dials, by the armchair),
//   たんす / chest of drawers (eight drawers, the plant on top), 印 / plate
//   (the mark on a drawer), 札 / tag (only what hangs: the lamp's), 貼り紙 /
//   sign (on the back of the door), プレート / plaque (above a panel),
//   ドア / door (room 1), パネル / panel (the three of room 2), 鍵の持ち手 /
//   button half and 鍵の先端 / blade half (of the key), ボタン盤 / button
//   board (of a machine), 赤い玉 / red ball, レバーを引く / pull a lever,
//   「↓」ボタン / ↓ button (back), 「？」ボタン / "?" button (hints). The
//   tutorial says タップ / tap for every button.
#include "artgen/word_lists.h"

#include "backends/sdl/desktop_texts.h"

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
    {"tutorial.LEFTRIGHT", "いちばん|下の|「←」「→」ボタンで|向きを|変えられます。\nベッドの|ある|壁を|探しましょう。",
     "Use the ←\u00a0and\u00a0→ buttons at the very bottom to turn.\nFind the wall with the bed."},
    {"tutorial.GOBED", "ベッドを|タップして|みましょう。", "Tap the bed."},
    {"tutorial.GETKEY", "箱の|横に|赤い鍵が|あります。\nタップして|手に|入れましょう。",
     "A red key lies by the box.\nTap the key to pick it up."},
    {"tutorial.SELECTKEY", "下の|アイテム欄で\n赤い鍵を|タップして|選びましょう。",
     "In the item boxes below,\ntap the red key to select it."},
    {"tutorial.BOXOPEN", "赤い鍵を|選んだら、\n箱を|タップして|開けましょう。", "With the red key selected,\ntap the box."},
    {"tutorial.GETEGG", "箱が|開きました。\n卵を|タップして|手に|入れましょう。", "The box is open.\nTap the egg to take it."},
    {"tutorial.ENLARGE", "下の|卵を|2回タップしましょう。|1回目で選び、|2回目で|大きく見られます。",
     "Tap the egg below twice: once to select it, and again to take a closer look."},
    {"tutorial.ITEMMODE", "ここでは|アイテムを|調べたり、|組み合わせたり|できます。\n「↓」ボタンで|戻りましょう。",
     "Here you can examine items and combine them.\nTap the ↓ button to go back."},
    {"tutorial.HINT", "困ったときは、|電球の|「？」ボタンで|ヒントが|見られます。\n「↓」ボタンを|タップしましょう。",
     "Stuck? The light bulb “?”\u00a0button shows a hint.\nThen tap the ↓ button."},
    {"tutorial.BACK", "「↓」ボタンを|タップして|戻りましょう。", "Tap the ↓ button to go back."},
    {"tutorial.COMBINE",
     "別の|アイテムを|選んだまま、|大きく|見ている|アイテムを|タップすると、|組み合わせられます。",
     "With another item selected below, tap the item shown large to combine the two."},

    // --- Hints screen ---
    {"hints.cover.title", "ヒント", "Hint"},
    {"hints.cover.show", "タップして|ヒントを|見る", "Tap to see the hint"},
    {"hints.next", "次の|ページへ ▶", "Next page ▶"},
    // The page of a hint of two pages, after its title.
    {"hints.page1", "（1/2）", "(1/2)"},
    {"hints.page2", "（2/2）", "(2/2)"},

    // --- Hints: each says how to get past its stage ---
    {"hint.1.title", "虫眼鏡", "Magnifying glass"},
    {"hint.1",
     "虫眼鏡は、|ひじ掛け椅子の|横の|サイドテーブルの|上段の|引き出しに|入っています。\n"
     "ベッドを|タップし、|枕を|タップして|めくると、|メモが|あります。|星印は|開く引き出し、|数字は|各段の|"
     "ダイヤルに合わせる数です（上段6、|下段4）。\n"
     "引き出しを|タップすると|ダイヤルが|見え、|タップで|1つずつ|進みます。|"
     "サイドテーブルの絵の付いた矢印で、|もう一方の|ダイヤルに|切り替えられます。",
     "The magnifying glass is in the upper drawer of the side table next to the armchair.\n"
     "Tap the bed, then the pillow to lift it: a note lies underneath. Its star marks the drawer that opens, and "
     "its numbers are the dial settings: upper\u00a06, lower\u00a04.\n"
     "Tap a drawer to see its dial; each tap turns it one step (after 11 comes 0). The arrow with the picture of the side "
     "table switches to the other dial."},

    {"hint.2.title", "鍵の先端", "The blade half"},
    {"hint.2",
     "鍵の先端は、|サイドテーブルの|下段の|引き出しに|入っています。\n"
     "フロアランプを|タップして、|よく見ましょう。|ランプから|下がっている|札に、|ダイヤルの|数字が|"
     "書いてあります。\n"
     "上段の|ダイヤルを5、|下段の|ダイヤルを8に|すると、|下段の|引き出しが|開きます。",
     "The blade half of the key is in the lower drawer of the side table.\n"
     "Tap the floor lamp and look closely: the tag hanging from it shows the dial settings.\n"
     "Set the upper dial to 5 and the lower dial to 8, and the lower drawer opens."},

    {"hint.15.title", "鍵の持ち手", "The button half"},
    {"hint.15",
     "鍵の持ち手は、|植木鉢の|載った|たんすの|引き出しに|入っています。\n"
     "{UR2}の|印の|引き出し（右の列の上から2番目）を|タップして|開け、|中の|鍵の持ち手を|取りましょう。",
     "The button half of the key is in the chest of drawers with the plant on top.\n"
     "Open the drawer with the {UR2} plate (right column, second from the top) and take the button half."},

    {"hint.3.title", "写真", "Photo"},
    {"hint.3",
     "サイドテーブルを|タップし、|上の写真立てを、|写真が|大きく|表示されるまで|タップしましょう。\n"
     "アイテム欄の|虫眼鏡を|選んだ|状態で、|写真の|右側で|光っている|小さな|鍵の|頭を|タップすると、|"
     "大きく|見えます。",
     "Tap the side table, then tap the photo frame on it until you see the photo up close.\n"
     "Select the magnifying glass in the item boxes, then tap the tiny key head that glints on the right of the "
     "photo to magnify it."},

    {"hint.4.title", "鍵を|完成させる", "Making the key"},
    {"hint.4",
     "2つの|半分は、|写真の|鍵の|頭を|虫眼鏡で|見たあとでないと|組み合わせられません。|まだなら、|先に|"
     "見ましょう。\n"
     "アイテム欄の|鍵の持ち手を|2回|タップして|大きく|表示し、|写真と|同じように|左上・右上・下の|3つを|"
     "光らせます。|ボタンを|押すと|ほかの|光も|切り替わるので、|いちばん上の|四角い|ボタンで|"
     "全部消してから、|右上→下→左下の|順に|押します。\n"
     "そのまま|アイテム欄で|鍵の先端を|選び、|表示している|鍵を|タップすると|完成です。",
     "The halves only join after you have looked at the key head in the photo through the magnifying glass.\n"
     "In the item boxes, tap the button half twice to look at it closely. Light the same three as in the photo: "
     "upper left, upper right, bottom. Each press also switches other lights: first turn them all off with the "
     "square top button, then press upper right → bottom → lower left.\n"
     "Without leaving this view, select the blade half in the item boxes and tap the key on screen: the halves "
     "join."},

    {"hint.5.title", "ドア", "Door"},
    {"hint.5",
     "完成した|鍵を|アイテム欄で|選び、|ドアを|タップすると、|ドアの|鍵が|開きます。\n"
     "もう一度|ドアを|タップして|大きく開けたら、|ドアの|裏の|貼り紙を|タップして|見ましょう。",
     "Select the finished key in the item boxes and tap the door to unlock it.\n"
     "Tap the door again to open it wide, then tap the sign on the back of the door."},

    {"hint.6.title", "たんすの|引き出し", "Drawers"},
    {"hint.6",
     "先に|ドアを|大きく|開けておきましょう（鍵を|開けたあと、|もう一度|タップ）。\n"
     "手がかりは|ドアの|裏の|貼り紙です。|8つの|絵が、|植木鉢の|載った|たんすの|引き出しを|開ける|"
     "順番です。|どの絵も、|光っている|引き出しと、|その下の|印で、|1つの|引き出しを|示しています。\n"
     "1つ開けたら、|その|引き出しを|タップして|閉じてから、|次を|開けます。|途中で|ほかの|引き出しを|"
     "開けたり、|たんすから|離れたり|すると、|やり直しです。\n"
     "答えは|次の|ページです。",
     "First, the door must be wide open (after unlocking it, tap it once more).\n"
     "The clue is the sign on the back of the door: its eight pictures are the order for opening the drawers "
     "of the chest with the plant on top. Each shows one drawer lit, with that drawer's plate below.\n"
     "Open one, tap it to close it, then open the next. Opening any other drawer in between, or leaving this "
     "close-up, starts the count over.\n"
     "The next page gives the answer."},
    {"hint.6_2",
     "使う|引き出しは|3つです。\n"
     "・{LL2}（左の列のいちばん下）\n"
     "・{LR1}（右の列の下から2番目）\n"
     "・{UR2}（右の列の上から2番目）\n"
     "{LL2.shape}→|{LR1.shape}→|{UR2.shape}→|{LL2.shape}→|{LR1.shape}→|{UR2.shape}→|{LR1.shape}→|{UR2.shape}\n"
     "8回目の|あと、|たんすが|横に|動きます。",
     "Three drawers are used:\n"
     "• the {LL2} (left column, bottom)\n"
     "• the {LR1} (right column, second from the bottom)\n"
     "• the {UR2} (right column, second from the top)\n"
     "{LL2.shape} → {LR1.shape} → {UR2.shape} → {LL2.shape} → {LR1.shape} → {UR2.shape} → {LR1.shape} → "
     "{UR2.shape}\n"
     "After the eighth, the chest of drawers slides aside."},

    {"hint.7.title", "2つ目の|部屋へ", "On to the second room"},
    {"hint.7",
     "たんすが|動いた|あとの|穴を|タップすると、|2つ目の|部屋へ|行けます。\n"
     "2つ目の|部屋では、|ガラスの|ドームを|タップし、|アイテム欄で|卵を|選んで、|台座の|真ん中の|くぼみを|"
     "タップしましょう。",
     "Tap the hole where the chest of drawers stood to go to the second room.\n"
     "There, tap the glass dome, select the egg in the item boxes and tap the hollow in the middle of the dome's "
     "base."},

    {"hint.8.title", "3つの|パネル", "Three panels"},
    {"hint.8",
     "卵を|置くと、|{E}の|パネルの|横の|石板が|変わります。|石板には、|パネルを|タップする|順番が|"
     "示されています。|パネルの|印は、|パネルと|その上のプレートに|描かれています。\n"
     "左右の|矢印ボタンで|向きを|変えながら、|次の順に|パネルを|タップしましょう。|正しく|タップする|"
     "たびに、|その|パネルの|窓が|1つ|光ります。|間違えると|最初から|やり直しです。\n"
     "{S.shape}→|{S.shape}→|{E.shape}→|{S.shape}→|{W.shape}→|{S.shape}",
     "Once the egg is in place, the stone tablet beside the {E} panel changes: it gives the order for tapping "
     "the panels. Each panel has its symbol on it and on the plaque above it.\n"
     "Turn with the ← and → buttons and tap the panels in this order. Each correct tap lights one more window "
     "on that panel; a wrong tap starts the sequence over.\n"
     "{S.shape} → {S.shape} → {E.shape} → {S.shape} → {W.shape} → {S.shape}"},

    {"hint.9.title", "{S}の|機械", "{S} machine"},
    {"hint.9",
     "{S}の|機械は、|7つのボタンで|水の量を|決めます。|ボタンの|面の|上の矢印から、|レバーと|量の表示の|"
     "ある面へ|行けます。|表示の|横の|カードが、|目指す|量です。\n"
     "下の矢印の|先に、|計算の|決まりを|描いた|カードが|あります（真ん中と左）。|黄色い|ボタンが|オン、|"
     "灰色が|オフです。|真ん中の|カードは、|水の量が|{wheel}と|{tank}の|合計だと|示しています。\n"
     "答えは|次の|ページです。",
     "The machine behind the {S} panel sets an amount of water with its seven buttons. The up arrow leads to "
     "the lever and the display of the amount; the card beside it gives the amount to reach.\n"
     "The rules are on the middle and left cards under the machine (the down arrow). Yellow buttons are on, grey "
     "ones off. The middle card says the water is the {wheel} plus the {tank}.\n"
     "The next page gives the answer."},
    {"hint.9_2",
     "{wheel}：|ボタン4が|オフなら|0です。\n"
     "オンなら、|オンに|なっている|ボタンの|量を|足します（1は12、|2は16、|3は26、|6は12、|7は10）。\n"
     "ボタン5も|オンなら、|その|半分です。\n"
     "{tank}：|ボタン6が|オンなら|12、|オフなら|24。|ボタン7は|オンで|+10、|オフで|+20。\n"
     "ボタン1・4・5・7だけを|オンにします。\n"
     "{wheel} = (12 + 10) ÷ 2 = 11\n"
     "{tank} = 24 + 10 = 34\n"
     "レバーを|引くと|45に|なり、|ボタン盤の|真ん中に|赤い玉が|落ちてきます。",
     "The {wheel} is 0 while button 4 is off. Otherwise, add the amount of each button that is on "
     "(1 = 12, 2 = 16, 3 = 26, 6 = 12, 7 = 10). If button 5 is on, halve the total.\n"
     "The {tank} is 12 if button 6 is on, else 24; add 10 if button 7 is on, else 20.\n"
     "Turn on only buttons 1, 4, 5 and 7 (the others off), then pull the lever.\n"
     "{wheel} = (12 + 10) ÷ 2 = 11\n"
     "{tank} = 24 + 10 = 34\n"
     "At 11 + 34 = 45, a red ball drops into the socket in the middle of the buttons."},

    {"hint.10.title", "{E}の|パネル", "{E} panel"},
    {"hint.10",
     "{S}の|機械の|ボタン盤の|真ん中から、|赤い玉を|取りましょう。\n"
     "機械の|下側の|右の|カードに、|次に|パネルを|タップする|順番が|描かれています。|この順に|タップすると、|"
     "{E}の|パネルが|開きます。\n"
     "{E.shape}→|{W.shape}→|{W.shape}→|{E.shape}→|{E.shape}→|{W.shape}→|{E.shape}",
     "Take the red ball from the middle of the {S} machine's buttons.\n"
     "The right-hand card under the machine shows the next sequence for tapping the panels; tap them in this "
     "order and the {E} panel opens.\n"
     "{E.shape} → {W.shape} → {W.shape} → {E.shape} → {E.shape} → {W.shape} → {E.shape}"},

    {"hint.11.title", "{E}の|機械", "{E} machine"},
    {"hint.11",
     "{E}の|パネルの|奥の|機械の|ボタン盤を|タップし、|真ん中の|赤い|レバーを|引きます。|ボタンが|順に|"
     "光るので、|同じ|順番で|押しましょう。\n"
     "正解したら、|もう一度|レバーを|引くと|次の|問題が|出ます。|問題は|全部で|5問で、|だんだん|"
     "長くなります。|5問|続けて|正解すると|解けます。|間違えると|1問目から|やり直しです。\n"
     "下の図が|5問の|答えです（上から|1問目）。",
     "Tap the button board of the machine behind the {E} panel, then pull the red lever in its middle. Buttons "
     "light up one after another: press them in the same order.\n"
     "After a right answer, pull the lever again for the next round. Get five rounds right in a row, each longer "
     "than the last; a wrong press sends you back to round 1.\n"
     "The five answers are shown below, round 1 at the top."},

    {"hint.12.title", "{W}の|パネル", "{W} panel"},
    {"hint.12",
     "{E}の|機械の|ボタン盤で、|真ん中の|くぼみ（赤い|レバーの|上）に|ある|黄色い三角を|取りましょう。\n"
     "すると、|機械の|下の|窓に|カードが|出ます。|これが、|次に|パネルを|タップする|順番です。|この順に|"
     "タップすると、|{W}の|パネルが|開きます。\n"
     "{W.shape}→|{W.shape}→|{S.shape}→|{E.shape}→|{W.shape}→|{W.shape}",
     "On the {E} machine's button board, take the yellow triangle from the socket in the middle, above the red "
     "lever.\n"
     "A card then appears in the machine's lower window, showing the next sequence for tapping the panels. Tap "
     "them in this order and the {W} panel opens.\n"
     "{W.shape} → {W.shape} → {S.shape} → {E.shape} → {W.shape} → {W.shape}"},

    {"hint.13.title", "{W}の|機械", "{W} machine"},
    {"hint.13",
     "{W}の|パネルの|奥の|マス目を|タップし、|左上の|青い四角を|取ります。\n"
     "駒は、|アイテム欄で|選んで|マスを|タップすると|置けます。|何も|選ばずに|駒を|タップすると、|"
     "アイテム欄に|戻ります。\n"
     "メーターには、|各駒と|正しい|マスとの|距離が|出ます。|0なら|正解、|赤い「7+」は|7マス以上|"
     "離れているか、|マス目の|外です。\n"
     "正しい|マス（左から・上から）：|黄色い三角＝4・3、|赤い玉＝2・2、|青い四角＝5・4",
     "Tap the grid behind the {W} panel and take the blue square from its top-left cell.\n"
     "Select a piece in the item boxes and tap a cell to place it; tap it with nothing selected to take it back.\n"
     "Each meter shows how far its piece is from its target: 0 means it is in the right place; a red 7+ means it "
     "is far away or not on the grid.\n"
     "Targets (column from the left, row from the top): yellow triangle 4,\u00a03; red ball 2,\u00a02; blue square "
     "5,\u00a04."},

    {"hint.14.title", "ドーム", "Dome"},
    {"hint.14",
     "仕掛けを|解いて|部屋の|画面に|戻るたびに、|ドームの|台座の|ランプが|1つずつ|灯ります。|3つ目が|"
     "灯ると、|ドームが|液体で|満たされます。\n"
     "ドームの|左下の|制御盤で、|次の順に|レバーを|引きます（1は緑の十字、|2は青い月、|3は紫のひし形）。|"
     "いま|{E}の|機械の|レバーを|引くと、|ボタンが|この順に|光ります。\n"
     "1→|3→|2→|1→|2→|3→|1\n"
     "液体が|抜けたら、|ドームを|タップして|開け、|もう一度|タップすれば|脱出です！",
     "Each time you return to a room view after solving a machine, one more lamp on the dome's base lights up; "
     "the third fills the dome with liquid.\n"
     "On the console at the lower left of the dome, pull the levers (1\u00a0green\u00a0cross, 2\u00a0blue\u00a0moon, "
     "3\u00a0purple\u00a0diamond) in this order, in which the {E} machine's buttons now light up when you pull its lever:\n"
     "1 → 3 → 2 → 1 → 2 → 3 → 1\n"
     "When the liquid has drained, tap the dome to open it, then tap it again to escape!"},

    // --- Title and language panel (both languages on one picture) ---
    {"title.name", "ドームからの|脱出", "DOME ESCAPE"},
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
    {"dialog.reset", "ゲームを|リセットしますか？\nこれまでの|進行状況は|すべて|消えます。",
     "Reset the game?\nAll progress will be lost."},
    {"dialog.hint", "動画広告を|見て、\nヒントを|表示しますか？", "Watch a short ad\nto see a hint?"},
    {"dialog.hint_error", "いまは|動画を|再生できません。\nしばらく|してから|お試しください。",
     "No video is available right now.\nPlease try again later."},
    // The one button of the dialog, which closes it.
    {"dialog.hint_error.close", "閉じる", "OK"},
    {"dialog.yes", "はい", "Yes"},
    {"dialog.no", "いいえ", "No"},
    {"notice.save_error", "進行状況を|保存できませんでした。\nこのまま|遊べますが、|終了すると|失われる|ことが|あります。",
     "Your progress wasn't saved.\nYou can keep playing, but it may be lost when you quit."},
    // The desktop's own words live with its other texts (its message boxes).
    {"notice.files_error", dome::sdl::texts::kFilesNoticeJapanese, dome::sdl::texts::kFilesNoticeEnglish},
};

}  // namespace

std::span<const Words> WordList() { return kWords; }
std::span<const Words> MarkList() { return kMarks; }

}  // namespace art
