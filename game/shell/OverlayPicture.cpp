// Shared start of the fade overlays and the splash logo.
#include "game/shell/OverlayPicture.h"

#include "engine/core/Log.h"
#include "engine/runtime/World.h"

// Both functions accept an empty picture: the first logs it and hands back an empty reference, the
// second skips it, so a fade goes on counting its alpha in `color` and still reaches its end.
engine::Ref<engine::Picture> takeOverlayPicture(engine::Component& owner, engine::Color& color, float alpha) {
    engine::Ref<engine::Picture> picture = owner.object().getComponent<engine::Picture>();
    if (picture) {
        color = picture->color();
    } else {
        std::string where = owner.object().owningTemplate();
        owner.world().log().error("content error: " + owner.typeName() + " on " + owner.object().path() +
                                  " needs a Picture on the same object" + (where.empty() ? "" : " (in " + where + ")"));
        color = engine::Color{};
    }
    // Set after both branches, so a picture the scene left at alpha 0.5 still starts at 1 for a
    // fade-in overlay.
    color.a = alpha;
    applyOverlayColor(picture, color);
    return picture;
}

void applyOverlayColor(const engine::Ref<engine::Picture>& picture, const engine::Color& color) {
    if (picture) picture->setColor(color);
}
