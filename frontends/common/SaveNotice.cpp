/*
 * Appends a dark red band across the top of the canvas and a line of text in it while saves fail,
 * and otherwise leaves the list untouched.
 */
#include "frontends/common/SaveNotice.h"

#include "engine/runtime/World.h"
#include "engine/services/Locale.h"
#include "engine/services/prefs/Preferences.h"

namespace frontend {

void addSaveNotice(engine::DisplayList& list, const engine::World& world) {
    if (!world.prefs().saveFailing()) return;
    const engine::RectF band{0, 0, engine::kCanvasWidth, 60};
    engine::DrawCommand fill;
    fill.kind = engine::DrawCommand::Kind::Fill;
    fill.rect = band;
    fill.color = {0.55f, 0.1f, 0.1f, 0.92f};
    fill.shape = "rect";
    fill.object = "SaveNotice";
    // Copying the band gives the text the same rectangle and object name.
    engine::DrawCommand text = fill;
    text.kind = engine::DrawCommand::Kind::Text;
    text.color = {1, 1, 1, 1};
    text.text = world.locale().pick("進行状況を保存できませんでした", "Progress could not be saved");
    text.size = 28;
    text.align = "center";
    // The band goes in before the text, which would otherwise be painted over.
    list.commands.push_back(fill);
    list.commands.push_back(text);
}

}  // namespace frontend
