/*
 * Packs a described screen into one JSON object, first the grids and controls as arrays and then
 * the plain fields around them.
 */
#include "frontends/common/ScreenJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"

namespace frontend {

std::string screenJson(const Screen& s, bool japanese) {
    nlohmann::json grids = nlohmann::json::array();
    for (auto& grid : s.grids) grids.push_back(grid.rows);
    nlohmann::json controls = nlohmann::json::array();
    // Stops at the shorter of the two lists, so that each control has both a name and a point.
    for (size_t i = 0; i < s.targets.size() && i < s.targetLabels.size(); ++i)
        controls.push_back({{"name", s.targetLabels[i]},
                            {"object", s.targets[i].object->path()},
                            {"x", s.targets[i].point.x},
                            {"y", s.targets[i].point.y}});
    nlohmann::json out = {{"language", japanese ? "ja" : "en"},
                          {"scene", s.topLevel},
                          {"gameScene", s.gameScene},
                          {"title", s.title},
                          {"message", s.message},
                          {"texts", s.texts},
                          {"pictures", s.pictures},
                          {"grids", grids},
                          {"happening", s.happening},
                          {"inventory", s.inventory},
                          {"controls", controls}};
    // Bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw; -1 keeps the output on one line.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace frontend
