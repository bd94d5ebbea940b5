#include "engine/ui/Label.h"

#include "engine/runtime/World.h"
#include "engine/services/Locale.h"

namespace engine {

const std::string& Label::shownText() const { return world().locale().pick(text_, textEn_); }

}  // namespace engine
