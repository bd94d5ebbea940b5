// Entry test of the button-sequence locks.
#include "game/areas/SequenceLock.h"

namespace areas {

bool acceptsEntry(std::string& poa, std::string& pob, const std::string& solution) {
    if (poa.size() >= solution.size()) {
        pob = poa.substr(poa.size() - solution.size());
        if (pob == solution) return true;
    }
    poa.clear();
    pob.clear();
    return false;
}

}  // namespace areas
