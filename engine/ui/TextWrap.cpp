/*
 * Breaks text into lines that fit a width, by rules for mixed Japanese and English. wrapText()
 * splits at newlines, utf8Characters() cuts each paragraph into characters, and wrapParagraph()
 * fills lines greedily, asking breakBefore() where a line may end. Widths come from the caller's
 * measure; approximateTextWidth() is a rough estimate that needs no font. Positions in a paragraph
 * count characters, not bytes, so a break never splits a character.
 */
#include "engine/ui/TextWrap.h"

#include <set>

namespace engine {

namespace {

// Expects one character as utf8Characters() cuts it. あ is E3 81 82, giving 0x3000 | 0x40 | 0x02 =
// 0x3042. A truncated sequence gives 0, which counts as narrow.
unsigned codePoint(const std::string& ch) {
    const unsigned char* s = reinterpret_cast<const unsigned char*>(ch.data());
    if (ch.empty()) return 0;
    if (s[0] < 0x80) return s[0];
    if ((s[0] >> 5) == 6 && ch.size() >= 2) return ((s[0] & 0x1f) << 6) | (s[1] & 0x3f);
    if ((s[0] >> 4) == 14 && ch.size() >= 3) return ((s[0] & 0x0f) << 12) | ((s[1] & 0x3f) << 6) | (s[2] & 0x3f);
    if (ch.size() >= 4) return ((s[0] & 0x07) << 18) | ((s[1] & 0x3f) << 12) | ((s[2] & 0x3f) << 6) | (s[3] & 0x3f);
    return 0;
}

// Characters that may not begin a line (closing punctuation, small kana,
// the long-vowel mark, iteration marks), and those that may not end one.
const std::set<std::string>& noLineStart() {
    static const std::set<std::string> s = {
        "。", "、", "」", "』", "）", "］", "｝", "〉", "》", "】", "〕", "”", "’", "！", "？", "‼", "⁉", "・", "：",
        "；", "，", "．", "…", "‥", "ー", "〜", "～", "々", "ゝ", "ゞ", "ヽ", "ヾ", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ",
        "ゃ", "ゅ", "ょ", "ゎ", "ゕ", "ゖ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "ㇰ",
        "ㇱ", "ㇲ", "ㇳ", "ㇴ", "ㇵ", "ㇶ", "ㇷ", "ㇸ", "ㇹ", "ㇺ", "ㇻ", "ㇼ", "ㇽ", "ㇾ", "ㇿ", ")", "]", "}", ",",
        ".", "!", "?", ":", ";"};
    return s;
}
const std::set<std::string>& noLineEnd() {
    static const std::set<std::string> s = {"「", "『", "（", "［", "｛", "〈", "《", "【", "〔", "“", "‘", "(", "[", "{"};
    return s;
}

bool isSpace(const std::string& c) { return c == " "; }

}  // namespace

std::vector<std::string> utf8Characters(const std::string& utf8) {
    std::vector<std::string> out;
    for (size_t i = 0; i < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        // A byte that cannot lead a sequence stands alone, so the loop always moves on; substr()
        // shortens a sequence cut off at the end of the text.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
        out.push_back(utf8.substr(i, len));
        i += len;
    }
    return out;
}

bool isWide(const std::string& character) {
    unsigned cp = codePoint(character);
    return (cp >= 0x1100 && cp <= 0x115f) || (cp >= 0x2e80 && cp <= 0xa4cf) || (cp >= 0xac00 && cp <= 0xd7a3) ||
           (cp >= 0xf900 && cp <= 0xfaff) || (cp >= 0xfe30 && cp <= 0xfe4f) || (cp >= 0xff00 && cp <= 0xff60) ||
           (cp >= 0xffe0 && cp <= 0xffe6) || (cp >= 0x1f300 && cp <= 0x1faff);
}

float approximateTextWidth(const std::string& utf8, float size) {
    float w = 0;
    // At size 20, aあ comes to 11 + 20 = 31.
    for (auto& c : utf8Characters(utf8)) w += isWide(c) ? size : size * 0.55f;
    return w;
}

namespace {

bool isKatakana(const std::string& c) {
    unsigned cp = codePoint(c);
    return (cp >= 0x30a0 && cp <= 0x30ff) || (cp >= 0x31f0 && cp <= 0x31ff) || (cp >= 0xff66 && cp <= 0xff9f);
}

// How a line may break before character i (0 < i < n): never inside an
// English word nor against the punctuation rules; inside a katakana word
// only when the line holds no other place to break.
enum class Break { Never, LastResort, Allowed };

Break breakBefore(const std::vector<std::string>& chars, size_t i) {
    const std::string& prev = chars[i - 1];
    const std::string& cur = chars[i];
    // The punctuation rules come first, so they hold even after a space.
    if (noLineStart().count(cur) || noLineEnd().count(prev)) return Break::Never;
    if (isSpace(prev)) return Break::Allowed;
    // Refusing a break before a space keeps it on the line it follows, where it is trimmed; two
    // narrow characters count as one word.
    if (isSpace(cur) || (!isWide(prev) && !isWide(cur))) return Break::Never;
    if (isKatakana(prev) && isKatakana(cur)) return Break::LastResort;
    return Break::Allowed;
}

void wrapParagraph(const std::vector<std::string>& chars, float width, float size, const TextMeasure& measure,
                   std::vector<std::string>& lines) {
    size_t start = 0;
    const size_t n = chars.size();
    while (start < n) {
        while (start < n && isSpace(chars[start])) ++start;
        if (start >= n) break;
        std::string line;
        size_t end = start, lastAllowed = 0, lastResort = 0;
        bool full = false;
        while (end < n) {
            std::string candidate = line + chars[end];
            // The first character is taken whatever its width, so each line takes in at least one
            // and the outer loop ends.
            if (end > start && measure(candidate, size) > width) {
                full = true;
                break;
            }
            line = candidate;
            ++end;
            // A break is noted only once the characters before it have fitted. With unit widths,
            // width 3 and "ab cd", the space still fits, a break is noted before c, c overflows,
            // and the lines are ab and cd.
            if (end < n) {
                Break b = breakBefore(chars, end);
                if (b == Break::Allowed) lastAllowed = end;
                else if (b == Break::LastResort) lastResort = end;
            }
        }
        if (full) {
            // 0 stands for no break found, since a noted one lies past start.
            if (lastAllowed > start) end = lastAllowed;
            else if (lastResort > start) end = lastResort;
            else  // One word longer than the line: it overflows rather than being cut.
                while (end < n && breakBefore(chars, end) == Break::Never) ++end;
        }
        // Punctuation that may not start a line hangs on this one.
        while (end < n && noLineStart().count(chars[end])) ++end;
        std::string out;
        for (size_t i = start; i < end; ++i) out += chars[i];
        while (!out.empty() && out.back() == ' ') out.pop_back();
        lines.push_back(out);
        start = end;
    }
}

}  // namespace

std::vector<std::string> wrapText(const std::string& utf8, float width, float size, const TextMeasure& measure) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (;;) {
        size_t nl = utf8.find('\n', from);
        std::string paragraph = utf8.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
        size_t before = lines.size();
        wrapParagraph(utf8Characters(paragraph), width, size, measure, lines);
        // An empty or blank paragraph still takes a line, so two newlines in a row leave a gap and
        // an empty text gives one empty line.
        if (lines.size() == before) lines.push_back("");
        if (nl == std::string::npos) break;
        from = nl + 1;
    }
    return lines;
}

}  // namespace engine
