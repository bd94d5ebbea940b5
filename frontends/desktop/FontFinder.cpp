#include "frontends/desktop/FontFinder.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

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

bool drawsJapanese(const FontFile& f) {
    TTF_Font* font = TTF_OpenFontIndex(f.path.c_str(), 16, f.index);
    if (!font) return false;
    // One kana and one kanji are both required, so a font with kana alone is refused.
    bool ok = TTF_GlyphIsProvided32(font, 0x3042) && TTF_GlyphIsProvided32(font, 0x9375);  // あ, 鍵
    TTF_CloseFont(font);
    return ok;
}

// fontconfig's best match when it draws Japanese, asked in this process:
// starting fc-match for it costs a process start on every launch of the
// window. The match's character set, from fontconfig's cache, says whether
// it has the glyphs without opening the font file (a few milliseconds for a
// large collection).
bool askFontconfig(FontFile& out) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return false;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK JP:lang=ja"));
    FcPattern* match = nullptr;
    if (pattern && FcConfigSubstitute(config, pattern, FcMatchPattern)) {
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        match = FcFontMatch(config, pattern, &result);
    }
    FcChar8* file = nullptr;
    int index = 0;
    FcCharSet* characters = nullptr;
    bool found = match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file && *file;
    if (found) {
        FontFile font{reinterpret_cast<const char*>(file),
                      FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch ? index : 0};
        found = FcPatternGetCharSet(match, FC_CHARSET, 0, &characters) == FcResultMatch
                    ? FcCharSetHasChar(characters, 0x3042) && FcCharSetHasChar(characters, 0x9375)
                    : drawsJapanese(font);
        if (found) out = font;
    }
    if (match) FcPatternDestroy(match);
    if (pattern) FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

}  // namespace

bool findJapaneseFont(const std::string& requested, FontFile& out, std::string& error) {
    if (!requested.empty()) {
        out = {requested, 0};
        if (drawsJapanese(out)) return true;
        error = "the font " + requested + " cannot be opened or has no Japanese glyphs";
        return false;
    }
    if (askFontconfig(out)) return true;
    for (const char* file : kKnownFiles)
        if (drawsJapanese({file, 0})) {
            out = {file, 0};
            return true;
        }
    error = "no font with Japanese glyphs was found; install fonts-noto-cjk or pass --font FILE";
    return false;
}

}  // namespace desktop
