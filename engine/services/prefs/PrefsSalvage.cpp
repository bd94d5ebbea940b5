// Token-level repair of a preferences body (see PrefsSalvage.h).
#include "engine/services/prefs/PrefsSalvage.h"

#include <cmath>
#include <cstdlib>

namespace engine {

namespace {

// The markers as they are written inside a JSON string.
const std::string kDamagedTextJson = "\\u0001text:";
const std::string kHugeNumberJson = "\\u0001number:";

// Length of the valid UTF-8 sequence at `i`, or 0 when the byte there
// starts none.
size_t utf8SequenceAt(const std::string& s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
    if (length == 0 || c > 0xF4 || i + length > s.size()) return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Overlong forms, surrogates and code points past U+10FFFF.
    unsigned char second = byte(i + 1);
    if (c == 0xE0 && second < 0xA0) return 0;
    if (c == 0xED && second > 0x9F) return 0;
    if (c == 0xF0 && second < 0x90) return 0;
    if (c == 0xF4 && second > 0x8F) return 0;
    return length;
}

// Copies the JSON string starting at the quote at `i`; `i` ends past its
// closing quote. Returns false when it ends before its closing quote.
bool copyString(const std::string& body, size_t& i, std::string& out, bool& changed) {
    std::string text = "\"";
    bool damaged = false;
    for (++i; i < body.size();) {
        char c = body[i];
        if (c == '"') {
            ++i;
            if (damaged) {
                changed = true;
                out += "\"" + kDamagedTextJson + text.substr(1) + "\"";
            } else {
                out += text + "\"";
            }
            return true;
        }
        if (c == '\\' && i + 1 < body.size()) {
            text += body.substr(i, 2);
            i += 2;
            continue;
        }
        size_t length = utf8SequenceAt(body, i);
        if (length == 0) {
            damaged = true;
            text += "\xEF\xBF\xBD";
            ++i;
        } else {
            text += body.substr(i, length);
            i += length;
        }
    }
    out += text;
    return false;
}

bool startsNumber(char c) { return c == '-' || (c >= '0' && c <= '9'); }
bool inNumber(char c) { return startsNumber(c) || c == '+' || c == '.' || c == 'e' || c == 'E'; }

}  // namespace

bool salvagePrefsBody(const std::string& body, std::string& salvaged) {
    salvaged.clear();
    salvaged.reserve(body.size());
    bool changed = false;
    for (size_t i = 0; i < body.size();) {
        char c = body[i];
        if (c == '"') {
            if (!copyString(body, i, salvaged, changed)) break;
            continue;
        }
        if (startsNumber(c)) {
            size_t end = i;
            while (end < body.size() && inNumber(body[end])) ++end;
            std::string token = body.substr(i, end - i);
            i = end;
            if (std::isinf(std::strtod(token.c_str(), nullptr))) {
                changed = true;
                salvaged += "\"" + kHugeNumberJson + token + "\"";
            } else {
                salvaged += token;
            }
            continue;
        }
        salvaged += c;
        ++i;
    }
    return changed;
}

}  // namespace engine
