// Encoding and checking of the preferences file (see PrefsFile.h).
#include "engine/services/prefs/PrefsFile.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/services/prefs/PrefsSalvage.h"

namespace engine {

namespace {

constexpr const char* kMagic = "escape-prefs";
constexpr int kVersion = 1;

// Entry i is the checksum state after shifting the single byte i through eight bit steps, which
// lets crc32() handle a whole byte with one lookup.
std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}

bool parseDecimal(const std::string& text, unsigned long long& value) {
    // Twelve digits stay below 10^12, so the sum cannot overflow. Signs and blanks fail the digit
    // test.
    if (text.empty() || text.size() > 12) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

bool parseHex32(const std::string& text, std::uint32_t& value) {
    // Exactly eight lower-case digits, the form "%08x" writes, fill the 32 bits without overflow;
    // "ABCD0123" is refused.
    if (text.size() != 8) return false;
    value = 0;
    for (char c : text) {
        unsigned digit;
        if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
        else return false;
        value = (value << 4) | digit;
    }
    return true;
}

std::vector<std::string> splitSpaces(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are kept: "a  b" with two spaces gives "a", "" and "b". A doubled or trailing
    // space in a header therefore changes the part count and the header is refused.
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string::npos) end = line.size();
        parts.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string shown(const nlohmann::ordered_json& value) {
    // The replace handler keeps dump() from throwing on invalid UTF-8, which the default handler
    // would do.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string clampNote(const std::string& key, const std::string& written, int clamped) {
    return "key \"" + key + "\" holds " + written + ", beyond the integer range; loaded as " + std::to_string(clamped);
}

// Takes one value of the body. A value of the wrong kind is left out and an
// integer beyond int is clamped; either way `note` says what happened.
bool readValue(const std::string& key, const nlohmann::ordered_json& value, PrefValue& out, std::string& note) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // rfind() with position 0 tests for a prefix only. Such a marked text comes from
        // salvagePrefsBody() and stands for a number too large for a double: "-1e999" loads as
        // INT_MIN, "1e999" as INT_MAX.
        if (text.rfind(kHugeNumber, 0) == 0) {
            std::string written = text.substr(sizeof kHugeNumber - 1);
            out = written[0] == '-' ? INT_MIN : INT_MAX;
            note = clampNote(key, written, std::get<int>(out));
            return true;
        }
        if (text.rfind(kDamagedText, 0) == 0) {
            note = "key \"" + key + "\" holds a text that is not UTF-8 (\"" + text.substr(sizeof kDamagedText - 1) +
                   "\"); left out";
            return false;
        }
        out = text;
        return true;
    }
    // Must come before the integer test, which is also true for unsigned numbers; a value past the
    // int64 range would be misread there. 3000000000 loads as 2147483647 with a note.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        out = v > static_cast<std::uint64_t>(INT_MAX) ? INT_MAX : static_cast<int>(v);
        if (v > static_cast<std::uint64_t>(INT_MAX)) note = clampNote(key, shown(value), INT_MAX);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        out = static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
        if (v < INT_MIN || v > INT_MAX) note = clampNote(key, shown(value), std::get<int>(out));
        return true;
    }
    if (value.is_number_float()) {
        double v = value.get<double>();
        // 1e10 is clamped to INT_MAX, while 1.5 and even 2.0 fall through and are left out,
        // because a float inside the range is not taken as an integer.
        if (v > INT_MAX || v < INT_MIN) {
            out = v > 0 ? INT_MAX : INT_MIN;
            note = clampNote(key, shown(value), std::get<int>(out));
            return true;
        }
    }
    note = "key \"" + key + "\" holds " + shown(value) + ", neither a text nor an integer; left out";
    return false;
}

}  // namespace

std::uint32_t crc32(const std::string& bytes) {
    // Built on first use; the language makes this initialisation thread-safe, which matters
    // because a write job may encode on another thread.
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = table[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::string encodePrefsFile(const PrefEntries& entries) {
    // The ordered type keeps the entries in store order instead of sorting the keys. Starting from
    // an object makes an empty store encode as "{}", which decodes again, rather than as null.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    for (const auto& [key, value] : entries) {
        if (std::holds_alternative<int>(value)) body[key] = std::get<int>(value);
        else body[key] = std::get<std::string>(value);
    }
    std::string text = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    char header[64];
    // The longest header is 12 + 1 + 1 + 1 + 20 + 1 + 8 + 1 = 45 characters with a 20-digit
    // length, so it fits the buffer with its terminator.
    std::snprintf(header, sizeof header, "%s %d %zu %08x\n", kMagic, kVersion, text.size(),
                  static_cast<unsigned>(crc32(text)));
    return header + text;
}

bool decodePrefsFile(const std::string& file, PrefEntries& entries, std::string& error,
                     std::vector<std::string>& repairs) {
    entries.clear();
    repairs.clear();
    size_t newline = file.find('\n');
    // The limit refuses a file whose first line break comes far into the data before any of it is
    // split as a header.
    if (newline == std::string::npos || newline > 64) {
        error = file.empty() ? "empty file" : "no header line";
        return false;
    }
    std::vector<std::string> header = splitSpaces(file.substr(0, newline));
    if (header.size() != 4 || header[0] != kMagic) {
        error = "not a preferences file";
        return false;
    }
    // Compared as text, so "01" is refused as well as "2".
    if (header[1] != std::to_string(kVersion)) {
        error = "unknown format version " + header[1];
        return false;
    }
    unsigned long long length = 0;
    std::uint32_t checksum = 0;
    if (!parseDecimal(header[2], length) || !parseHex32(header[3], checksum)) {
        error = "malformed header line";
        return false;
    }
    std::string body = file.substr(newline + 1);
    // Extra bytes fail as well as missing ones. Checking the length before the checksum lets the
    // error tell a cut-off file from an altered one: 80 bytes where the header says 100 gives
    // "length 80 instead of 100 (cut off)".
    if (body.size() != length) {
        error = "length " + std::to_string(body.size()) + " instead of " + std::to_string(length) +
                (body.size() < length ? " (cut off)" : "");
        return false;
    }
    if (crc32(body) != checksum) {
        error = "checksum mismatch";
        return false;
    }
    // The checksum holds, so the bytes are as they were written: salvage what
    // a strict parser refuses rather than lose every key for one value. A
    // file of our own encoder always parses strictly, so its texts are never
    // taken for salvage marks.
    auto json = nlohmann::ordered_json::parse(body, nullptr, false);
    std::string salvaged;
    // salvagePrefsBody() returns false when it changed nothing; a second parse would then fail the
    // same way, so it is skipped.
    if (json.is_discarded() && salvagePrefsBody(body, salvaged))
        json = nlohmann::ordered_json::parse(salvaged, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "body is not a JSON object";
        return false;
    }
    for (auto it = json.begin(); it != json.end(); ++it) {
        PrefValue value;
        std::string note;
        if (it.key().rfind(kDamagedText, 0) == 0) {
            repairs.push_back("a key that is not UTF-8 (\"" + it.key().substr(sizeof kDamagedText - 1) + "\"); left out");
            continue;
        }
        // The note and the result are independent: a clamped integer gives a note and is kept, a
        // wrong kind gives a note and is dropped, and an ordinary value gives no note.
        bool kept = readValue(it.key(), it.value(), value, note);
        if (!note.empty()) repairs.push_back(note);
        if (kept) entries.emplace_back(it.key(), std::move(value));
    }
    return true;
}

}  // namespace engine
