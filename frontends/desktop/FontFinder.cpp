#include "frontends/desktop/FontFinder.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <vector>

#include "frontends/desktop/Process.h"

namespace desktop {

namespace {

const char* const kKnownFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/noto/NotoSansCJKjp-Regular.otf",
    "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/opentype/ipaexfont-gothic/ipaexg.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/takao-gothic/TakaoPGothic.ttf",
};

// "file\nindex" as fontconfig prints it; nothing when fc-match is missing.
bool askFontconfig(FontFile& out) {
    std::string text;
    if (!runProgram({"fc-match", "-f", "%{file}\n%{index}", "Noto Sans CJK JP:lang=ja"}, text)) return false;
    size_t nl = text.find('\n');
    out.path = text.substr(0, nl);
    out.index = nl == std::string::npos ? 0 : std::strtol(text.c_str() + nl + 1, nullptr, 10);
    return !out.path.empty();
}

bool drawsJapanese(const FontFile& f) {
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), 16, f.index);
    if (!font) return false;
    bool ok = TTF_GlyphIsProvided32(font, 0x3042) && TTF_GlyphIsProvided32(font, 0x9375);  // あ, 鍵
    TTF_CloseFont(font);
    return ok;
}

}  // namespace

bool findJapaneseFont(const std::string& requested, FontFile& out, std::string& error) {
    if (!requested.empty()) {
        out = {requested, 0};
        if (drawsJapanese(out)) return true;
        error = "the font " + requested + " cannot be opened or has no Japanese glyphs";
        return false;
    }
    std::vector<FontFile> candidates;
    FontFile matched;
    if (askFontconfig(matched)) candidates.push_back(matched);
    for (const char* file : kKnownFiles) candidates.push_back({file, 0});
    for (const FontFile& f : candidates)
        if (drawsJapanese(f)) {
            out = f;
            return true;
        }
    error = "no font with Japanese glyphs was found; install fonts-noto-cjk or pass --font FILE";
    return false;
}

}  // namespace desktop
