// The saved game of the native front ends: one file in the user's data
// folder, written by the engine's file-backed store.
#pragma once
#include <string>

#include "frontends/common/GameSession.h"

namespace frontend {

// $XDG_DATA_HOME/escape-game/save, or ~/.local/share/escape-game/save.
std::string defaultSavePath();

// A store on the file at `path`, creating its folder; an empty path gives a
// store that lives only in memory.
StorageFactory saveFileStorage(std::string path);

// A store in memory that starts as a copy of the saved game in `path`, which
// is never written (pictures of a saved state leave the file as it was).
StorageFactory savedGameCopy(std::string path);

}  // namespace frontend
