/*
 * Turns each draw command into one flat object with one-letter keys, keeping list order, and
 * returns the array as a single compact string.
 */
#include "frontends/common/DisplayListJson.h"

#include <nlohmann/json.hpp>

namespace frontend {

std::string displayListJson(const engine::DisplayList& list) {
    using engine::DrawCommand;
    nlohmann::json out = nlohmann::json::array();
    for (const DrawCommand& c : list.commands) {
        nlohmann::json j = {{"x", c.rect.x}, {"y", c.rect.y}, {"w", c.rect.w}, {"h", c.rect.h},
                            {"c", {c.color.r, c.color.g, c.color.b, c.color.a}}};
        if (c.kind == DrawCommand::Kind::Image) {
            j["k"] = "image";
            j["i"] = c.image;
        } else if (c.kind == DrawCommand::Kind::Text) {
            j["k"] = "text";
            j["t"] = c.text;
            j["z"] = c.size;
            j["a"] = c.align;
        } else {
            // Every kind other than Image and Text lands here, so a kind added to the enum is sent
            // as "outline" until it gets a branch of its own.
            j["k"] = c.kind == DrawCommand::Kind::Fill ? "fill" : "outline";
            j["s"] = c.shape;
        }
        out.push_back(std::move(j));
    }
    // A text that is not valid UTF-8 shows replacement characters instead of
    // stopping the page.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace frontend
