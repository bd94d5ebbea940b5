#include "engine/ui/DisplayList.h"

#include <algorithm>

#include "engine/runtime/World.h"
#include "engine/services/Locale.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// The press feedback: how long it shows and how bright it starts.
constexpr double kPressSeconds = 0.2;
constexpr double kPressAlpha = 0.35;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct Emitter {
    const World& world;
    PictureLibrary& pictures;
    const TextMeasure& measure;
    DisplayList& out;


    void text(const SceneObject& o, RectF box, const std::string& s, float size, Color color, const std::string& align,
              const std::string& valign) {
        if (s.empty() || color.a <= 0) return;
        float scale = canvasTransformOf(o).sy;
        float glyph = size * scale;
        auto lines = wrapText(s, box.w, glyph, measure);
        float lineHeight = glyph * 1.25f;
        float total = lineHeight * lines.size();
        float y = valign == "top" ? box.y : valign == "bottom" ? box.y + box.h - total : box.y + (box.h - total) / 2;
        for (auto& line : lines) {
            DrawCommand c;
            c.kind = DrawCommand::Kind::Text;
            c.rect = {box.x, y, box.w, lineHeight};
            c.color = color;
            c.text = line;
            c.size = glyph;
            c.align = align;
            c.object = o.path();
            out.commands.push_back(c);
            y += lineHeight;
        }
    }

    void shape(const SceneObject& o, RectF r, const std::string& shape, Color color) {
        if (shape == "none" || color.a <= 0) return;
        DrawCommand c;
        c.kind = shape == "frame" ? DrawCommand::Kind::Outline : DrawCommand::Kind::Fill;
        c.rect = r;
        c.color = color;
        c.shape = shape == "frame" ? "rect" : shape;
        c.object = o.path();
        out.commands.push_back(c);
    }

    void picture(const SceneObject& o, const Picture& p) {
        RectF r = canvasRect(o);
        Color color = p.color_;
        std::string shapeName = p.shape_;
        std::string image = p.image_;
        std::string caption = world.locale().pick(p.caption_, p.captionEn_);
        Color captionColor = p.captionColor_;
        if (!p.sprite_.empty()) {
            if (const PictureDef* def = pictures.find(p.sprite_.resource)) {
                color = multiply(def->color, p.color_);
                shapeName = def->shape;
                if (!def->image.empty()) image = def->image;
                if (caption.empty()) caption = world.locale().pick(def->caption, def->captionEn);
                captionColor = def->captionColor;
            }
        }
        if (!image.empty()) {
            // Drawn art replaces the greybox shape and its caption.
            if (p.color_.a <= 0) return;
            DrawCommand c;
            c.kind = DrawCommand::Kind::Image;
            c.rect = r;
            c.color = p.color_;
            c.image = image;
            c.object = o.path();
            out.commands.push_back(c);
            return;
        }
        shape(o, r, shapeName, color);
        // Captions name the object (text mode, screen readers); drawn only with the assist.
        if (!world.showCaptions || !world.showCaptions()) return;
        captionColor.a *= p.color_.a;
        text(o, {r.x + 4, r.y + 2, std::max(0.0f, r.w - 8), std::max(0.0f, r.h - 4)}, caption, p.captionSize_,
             captionColor, "center", "middle");
    }

    // A short light over a button a finger has just pressed.
    void pressFeedback(const SceneObject& o, const Button& b) {
        if (b.pressedAt_ < 0) return;
        double since = world.now() - b.pressedAt_;
        if (since < 0 || since >= kPressSeconds) return;
        shape(o, canvasRect(o), "round", {1, 1, 1, float(kPressAlpha * (1 - since / kPressSeconds))});
    }

    void label(const SceneObject& o, const Label& l) {
        RectF r = canvasRect(o);
        text(o, r, l.shownText(), l.size_, l.color_, l.align_, l.valign_);
    }

    void slider(const SceneObject& o, const Slider& s) {
        RectF r = canvasRect(o);
        float span = s.max_ - s.min_;
        float k = span == 0 ? 0 : std::clamp((s.value_ - s.min_) / span, 0.0f, 1.0f);
        shape(o, {r.x, r.y + r.h * 0.4f, r.w, r.h * 0.2f}, "round", {0.55f, 0.55f, 0.6f, 1});
        shape(o, {r.x, r.y + r.h * 0.4f, r.w * k, r.h * 0.2f}, "round", {0.3f, 0.55f, 0.85f, 1});
        // The knob: white with a dark rim, so it reads on light panels too.
        shape(o, {r.x + r.w * k - r.h / 2, r.y, r.h, r.h}, "circle", {0.18f, 0.2f, 0.25f, 1});
        shape(o, {r.x + r.w * k - r.h / 2 + 4, r.y + 4, r.h - 8, r.h - 8}, "circle", {0.95f, 0.95f, 0.98f, 1});
    }
};

}  // namespace

DisplayList buildDisplayList(const World& world, PictureLibrary& pictures, const TextMeasure& measure) {
    DisplayList list;
    Emitter e{world, pictures, measure, list};
    world.forEachActive([&](SceneObject& o) {
        for (auto& c : o.components()) {
            if (auto* p = dynamic_cast<Picture*>(c.get())) e.picture(o, *p);
            else if (auto* l = dynamic_cast<Label*>(c.get())) e.label(o, *l);
            else if (auto* s = dynamic_cast<Slider*>(c.get())) e.slider(o, *s);
        }
        if (auto button = o.getComponent<Button>()) e.pressFeedback(o, *button);
    });
    return list;
}

}  // namespace engine
