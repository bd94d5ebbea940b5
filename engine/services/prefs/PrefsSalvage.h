// Salvage of a preferences body whose checksum holds but which a strict JSON
// parser refuses as a whole: a text with a byte that is not UTF-8, or a
// number too large for a double (1e400). Such a body was written that way
// (by hand, or by a faulty tool), so every other value in it is sound and
// worth keeping.
//
// salvagePrefsBody() rewrites only the offending tokens: a bad text becomes a
// text that starts with kDamagedText followed by the original with each bad
// byte replaced by U+FFFD, an overflowing number becomes a text that starts
// with kHugeNumber followed by the number as written. The decoder then drops
// or clamps those values and names them.
#pragma once
#include <string>

namespace engine {

inline constexpr char kDamagedText[] = "\x01text:";
inline constexpr char kHugeNumber[] = "\x01number:";

// True when anything had to be rewritten.
bool salvagePrefsBody(const std::string& body, std::string& salvaged);

}  // namespace engine
