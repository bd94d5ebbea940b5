// The picture that a fade or the splash drives: the Picture on the
// component's own object. Its red, green and blue stay as the scene set
// them; only the alpha is animated.
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Picture.h"

// Takes the owner's picture, keeps its colour with `alpha` in `color` and
// applies it at once. Without a picture the content error is logged, the
// result is empty and `color` is white with `alpha`.
engine::Ref<engine::Picture> takeOverlayPicture(engine::Component& owner, engine::Color& color, float alpha);

// Writes `color` to the picture, when there is one.
void applyOverlayColor(const engine::Ref<engine::Picture>& picture, const engine::Color& color);
