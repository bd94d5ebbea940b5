// The one line breaker: wraps UTF-8 text inside a width. English breaks at
// spaces only: a word longer than the line overflows it rather than being
// cut. Japanese may break between any two characters except that no line
// starts with closing punctuation (。、」！？ and the like), a small kana or
// the long-vowel mark ー, no line ends with an opening bracket (「 and the
// like), and a word of katakana is split only when the line has no other
// place to break. Explicit "\n" always breaks.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Width of a UTF-8 string at a text size, in canvas units.
using TextMeasure = std::function<float(const std::string& utf8, float size)>;

// A measure for headless runs: CJK glyphs one em wide, others 0.55 em.
float approximateTextWidth(const std::string& utf8, float size);

std::vector<std::string> wrapText(const std::string& utf8, float width, float size, const TextMeasure& measure);

// Splits UTF-8 text into code points, each as its own string.
std::vector<std::string> utf8Characters(const std::string& utf8);
// True for code points drawn two columns wide (CJK, full-width forms).
bool isWide(const std::string& character);

}  // namespace engine
