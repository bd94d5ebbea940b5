/*
 * Picks the text a label shows by asking the locale service at every call.
 */
#include "engine/ui/Label.h"

#include "engine/core/SceneHost.h"
#include "engine/services/Locale.h"
#include "engine/services/Services.h"

namespace engine {

const std::string& Label::shownText() const { return host().services().locale->pick(text_, textEn_); }

}  // namespace engine
