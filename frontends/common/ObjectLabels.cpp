// Labels of objects by language: button captions, picture captions (also
// those of picture resources) and label texts.
#include "frontends/common/ObjectLabels.h"

#include <functional>
#include <vector>

#include "engine/runtime/World.h"
#include "engine/services/Locale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/Slider.h"

namespace frontend {

// The locale is kept by reference, so a change of language shows at the next call; it and the
// picture library must outlive this object.
ObjectLabels::ObjectLabels(const engine::World& world, engine::PictureLibrary& pictures)
    : pictures_(pictures), locale_(world.locale()) {}

std::string ObjectLabels::pick(const std::string& japanese, const std::string& english) const {
    return locale_.pick(japanese, english);
}

std::string ObjectLabels::caption(const engine::Picture& picture) const {
    std::string own = pick(picture.caption_, picture.captionEn_);
    // The picture's own caption wins; its resource is looked up only when that is empty in the
    // current language and a sprite is set.
    if (!own.empty() || picture.sprite().empty()) return own;
    const engine::PictureDef* def = pictures_.find(picture.sprite().resource);
    return def ? pick(def->caption, def->captionEn) : "";
}

std::vector<std::string> ObjectLabels::shownParts(const engine::SceneObject& object) const {
    std::vector<std::string> words;
    auto add = [&](std::string w) {
        // Line breaks become spaces before the comparison, so "New\nGame" and "New Game" count as
        // the same words and are listed once.
        for (auto& ch : w)
            if (ch == '\n') ch = ' ';
        for (auto& seen : words)
            if (seen == w) return;
        if (!w.empty()) words.push_back(w);
    };
    std::function<void(const engine::SceneObject&)> visit = [&](const engine::SceneObject& o) {
        // An inactive object hides its whole subtree. Parents of the starting object are not
        // looked at.
        if (!o.activeSelf()) return;
        for (auto& c : o.components()) {
            if (auto* p = dynamic_cast<const engine::Picture*>(c.get())) add(caption(*p));
            if (auto* l = dynamic_cast<const engine::Label*>(c.get())) add(l->shownText());
        }
        for (auto& child : o.children()) visit(*child);
    };
    visit(object);
    return words;
}

std::string ObjectLabels::shownWords(const engine::SceneObject& object) const {
    std::string out;
    for (auto& w : shownParts(object)) out += (out.empty() ? "" : " ") + w;
    return out;
}

// A button without a caption of its own falls through to the slider test and then to the words
// drawn on it.
std::string ObjectLabels::label(const engine::SceneObject& object) const {
    if (auto button = object.getComponent<engine::Button>()) {
        std::string own = pick(button->caption_, button->captionEn_);
        if (!own.empty()) return own;
    }
    // A slider says where it stands; a tap at a point (tapat) moves it there.
    if (auto slider = object.getComponent<engine::Slider>()) {
        std::string name = pick(slider->caption_, slider->captionEn_);
        if (name.empty()) name = object.name();
        float span = slider->max_ - slider->min_;
        // Adding 0.5 before the cut to int rounds to the nearest percent: 2 on a range of 0 to 3
        // gives 66.7 + 0.5, so 67. An empty range would divide by zero and reads as 0.
        int percent = span == 0 ? 0 : int((slider->value() - slider->min_) / span * 100 + 0.5f);
        return name + " (slider at " + std::to_string(percent) + "%)";
    }
    std::string words = shownWords(object);
    return words.empty() ? object.name() : words;
}

}  // namespace frontend
