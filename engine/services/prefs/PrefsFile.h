// The on-disk form of a preferences store: one header line
//   escape-prefs 1 <body bytes> <crc32 of the body, 8 hex digits>
// followed by the body, a JSON object of the entries in store order with
// integers as JSON numbers and texts as JSON strings. The length and the
// checksum let a loader tell a complete file from a cut-off or damaged one.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/prefs/Preferences.h"

namespace engine {

using PrefEntries = std::vector<std::pair<std::string, PrefValue>>;

std::uint32_t crc32(const std::string& bytes);

// Texts are written as UTF-8; an invalid UTF-8 sequence is stored as U+FFFD.
std::string encodePrefsFile(const PrefEntries& entries);

// False, with `error` saying what is wrong, unless `file` is a complete
// preferences file of a known version whose checksum holds. Inside such a
// file a value of the wrong kind (1.5, true, null, a list, a text that is not
// UTF-8) is left out and an integer beyond int is clamped; `repairs` gets one
// line per such value, naming its key and what it held, and every other key
// loads.
bool decodePrefsFile(const std::string& file, PrefEntries& entries, std::string& error,
                     std::vector<std::string>& repairs);

}  // namespace engine
