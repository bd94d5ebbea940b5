// Button-sequence locks: every press appends one letter to the script's
// `poa`; an entry looks only at the last presses, as many as the solution
// has letters, so anything typed before them does not matter.
#pragma once
#include <string>

namespace areas {

// True when the last letters of `poa` spell `solution`; they are left in
// `pob`. Otherwise the whole input is cleared, `poa` and `pob` alike.
bool acceptsEntry(std::string& poa, std::string& pob, const std::string& solution);

}  // namespace areas
