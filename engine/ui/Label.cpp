#include "engine/ui/Label.h"

#include "engine/runtime/World.h"

namespace engine {

std::string Label::shownText() const {
    if (textEn_.empty()) return text_;
    bool japanese = world().preferJapanese ? world().preferJapanese() : true;
    return japanese ? text_ : textEn_;
}

}  // namespace engine
