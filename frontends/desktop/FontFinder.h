// Finds a system font that draws Japanese: the file given on the command
// line, else fontconfig's match for "Noto Sans CJK JP", else the files of
// Debian's fonts-noto-cjk and a few other Japanese font packages. A font is
// taken only when it really has kana and kanji, since fontconfig answers
// with some fallback font even when no Japanese font is installed.
#pragma once
#include <string>

namespace desktop {

struct FontFile {
    std::string path;
    long index = 0;  // the face inside a collection (.ttc)
};

// False with `error` saying what to install when no candidate works.
bool findJapaneseFont(const std::string& requested, FontFile& out, std::string& error);

}  // namespace desktop
