/*
 * Keeps the written hints as a table of text pairs and opens one by its number. An OpenHint<n>
 * operation passes its n to OpenHint, which checks the range, plays the sound, picks the row and
 * hands both languages to the hint window; the window chooses the language when it opens. Row
 * order is the numbering, so a row inserted in the middle moves every later text to another
 * operation.
 */
#include "game/hints/HintMessage.h"

#include <string>

#include "game/shell/AudioManager.h"

namespace {

// The pointers refer to string literals, which live as long as the program, so nothing here owns
// or frees them. OnView_mado takes std::string, so each opening makes its own copies.
struct HintText {
    // Neighbouring literals join with nothing between them, so a Japanese text may be split even
    // inside a word.
    const char* jpn;
    // English pieces need a space before the closing quote wherever a text is split between words,
    // or the two words run together.
    const char* eng;
};

// kHintCount fixes the size. An extra row does not compile, but a missing one does and leaves null
// pointers, from which no std::string may be built; change the count and the rows together.
// Hintpage has a hint2a and ends at hint12, while these texts run from 1 to 14, so a text's number
// cannot be read off an entry's name.
const HintText kHintTexts[HintMessage::kHintCount] = {
    {"壁にある4つの絵の頭文字をボタンにあてはめます。押す順番は、左下の絵を動かして見える文字です。",
     "Think of the first letter of the four pictures on the wall as a button. The order of pressing is the "
     "characters that can be seen by moving the picture on the lower left."},
    {"部屋の中に全部で3つあるカウベル。入力装置と同じデザインのベルを選んで同じ配色にします。",
     "There are three cowbells in all in the room. Select a bell with the same design as the input device and "
     "use the same color scheme."},
    {"C.R.L.のカードをキャビネットの上の図形に合わせます。3つの図形を確認してボタンを合わせます。ボタンの位置中"
     "央、右、左に注意してください。",
     "Align the CRL and shape card with the shape of the cabinet. Check the three shapes and align the buttons. "
     "Note the position of the center, right and left buttons."},
    {"9個の合わせ方は床下収納を開けると確認できます。（床下の開け方：引き出しからgetしたネジ付き取っ手を床に置"
     "き、ドライバーで取り付ける）",
     "If you open the underfloor storage, you can see how to match 9 pieces. (How to open under the floor: Place "
     "the screwed handle taken from the drawer on the floor and attach it with a screwdriver)"},
    {"孫の手（奥の部屋に入りSフックの下からget）を使って鳩時計を操作。出てきたカード4枚が答えです。緑色に着目し"
     "てください。",
     "Operate the cuckoo clock with the backscratcher (the backscratcher goes into the back room and gets it from "
     "under the S hook) The answer is the four cards that came out. Note the green color."},
    {"電源スイッチを取り付けてONにする。（スイッチは横の箱からget）Z,D,Sはフックの形。それぞれ数を数えてくださ"
     "い。Sフックは２桁にしないと掛け算したときに4桁になりませんので注意。（Sフック＝32）",
     "Install the power switch and turn it on. (Switch is obtained from the side box) Z, D, S are hook shapes. "
     "Please count each one. Note that the S hook will not be 4 digits when multiplied unless it is 2 digits. (S "
     "hook = 32)"},
    {"道具を作る必要があります。長い板に、2個の短い板（モニター机右の扉を閉めるとgetできます）と釘をのせて、ハ"
     "ンマーを使います。ベッド右側の壁にセット。孫の手を使ってヘラジカさんを動かしてください。",
     "You need to make a tool. Hammer a long plate, two short plates (obtained by closing the door on the right "
     "side of the monitor desk) and a nail. Place it on the wall on the right side of the bed. Use the "
     "backscratcher to move the elk."},
    {"小さいフライパンをヒーターにのせ、四角いチョコを乗せます。溶けたらgetして、ハート型に流し入れます。型から"
     "getします。",
     "Place a small frying pan on the heater and place the square chocolate on it. When it melts, get it and pour "
     "it into a heart shape. Get chocolate from the heart shape."},
    {"暖炉の近くのヒントになるものを見つけて、そのとおりに合わせます。タイルをgetしたあとは箱の文字を確認してく"
     "だい。",
     "Find a hint near the fireplace and match it accordingly. After getting the tile, check the letters on the "
     "box."},
    {"タイルを3つ集めてください（4レバーの箱、窓、暖炉前）はめ込む場所は、4レバーの箱にあった文字。左右、上から"
     "1～4の場所を表しています。",
     "Collect 3 tiles (4 lever box, window, in front of fireplace) The place to fit is the letters on the 4 lever "
     "box. It represents the locations 1 to 4 from the left, right, and top."},
    {"ヒントになるものを見てその順番に7回押します。一列に並んだスノーマンです。",
     "Find the hint and press it 7 times in this order. A snowman is a hint."},
    {"鍵のついた小さな扉を開けます（鍵はスコップが入っていた箱の左端に隠しています）２つのボタンはあるものを見て"
     "順番に9回押します。ボタン下に書かれている矢印をドーナツにあてはめてください",
     "Use the key to open the small door (the key is hidden on the left edge of the box that contained the "
     "shovel). Apply the arrow below the two buttons to the donut."},
    {"額の裏の部屋にあるレバーを上げると、アルファベットを入力できるようになります。ヒイラギの付いたものを見まし"
     "たね？葉が1～3枚のものそれぞれに記号のようなものがあります。並べてみるとアルファベットが見えてきます。（キ"
     "ャンドル、ケーキ、プレゼント箱）",
     "Raise the lever in the room behind the forehead to allow you to enter the alphabet. Did you see something "
     "with holly? Each of the 1 to 3 leaves has something like a symbol. If you put them side by side, you can see "
     "the alphabet. (Candles, cakes, gift boxes)"},
    {"外で手に入れた箱を暖炉の前で温めると、留め金が動いて開きます。３つのオーナメントを入れたらマークを合わせま"
     "しょう。２階の窓を見るとオーナメントが見えます。見えない？外に出てヘラジカさんをアレに乗せてください。",
     "Warm the box you brought from the outside in front of the fireplace. The clasp moves and opens. After "
     "putting in 3 ornaments, let's match the marks. You can see the ornament by looking at the window on the "
     "second floor. can not see? Please go outside and put the elk on it."},
};

}  // namespace

void HintMessage::OpenHint(int number) {
    // Numbers such as 0 or 15 return here, before the sound and before the table is read.
    if (number < 1 || number > kHintCount) return;
    AudioManager::play(2);
    // An empty window reference is reported instead of followed. The sound has already played by
    // then, so the player hears the press though no window opens.
    if (!hint_mado) {
        contentError(&hint_mado, "is empty: the hint window cannot open");
        return;
    }
    // Numbers start at 1 and rows at 0: OpenHint14 reads row 13, the last one.
    const HintText& text = kHintTexts[number - 1];
    hint_mado->OnView_mado(text.jpn, text.eng);
}

void HintMessage::describe(engine::TypeBuilder<HintMessage>& t) {
    t.field("hint_mado", &HintMessage::hint_mado);
    // The operations follow kHintCount, so a longer table gets its new names without a change
    // here. Each function keeps its own copy of n; a reference would outlive the loop variable.
    for (int n = 1; n <= kHintCount; ++n)
        t.op("OpenHint" + std::to_string(n), std::function<void(HintMessage&)>([n](HintMessage& m) { m.OpenHint(n); }));
}
