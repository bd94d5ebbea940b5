// The "Show labels" assist: pictures are drawn without their captions (the
// captions stay the objects' names for the text front end and screen
// readers); players who want words on the picture switch them back on. The
// switch shows `onPicture` or `offPicture` on its own object's Picture and
// keeps its state in the preferences store under "labels" with the other
// settings; off by default.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/Values.h"

namespace engine {

class Preferences;

class ShowLabels : public Component {
public:
    static constexpr const char* kKey = "labels";
    static bool enabled(const Preferences& prefs);

    void onStart() override { showState(); }
    void OnToggle();

    Sprite onPicture_, offPicture_;

    template <class B>
    static void describe(B& t) {
        t.field("onPicture", &ShowLabels::onPicture_);
        t.field("offPicture", &ShowLabels::offPicture_);
        t.op("OnToggle", &ShowLabels::OnToggle);
    }

private:
    void showState();
};

}  // namespace engine
