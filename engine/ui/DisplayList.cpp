#include "engine/ui/DisplayList.h"

#include <algorithm>

#include "engine/core/SceneHost.h"
#include "engine/services/Locale.h"
#include "engine/services/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasTransform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/ShowLabels.h"
#include "engine/ui/Slider.h"

namespace engine {

namespace {

// The press feedback: how long it shows and how bright it starts.
constexpr double kPressSeconds = 0.2;
constexpr double kPressAlpha = 0.35;
// Room for a whole screen's commands (a game scene draws 10 to 60): growing
// the list from empty moved every command several times a frame.
constexpr size_t kTypicalCommands = 64;

Color multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The object being drawn: its place on the canvas and its path, worked out
// once on the way down the tree rather than per command from the top.
struct Drawn {
    const SceneObject& object;
    CanvasTransform transform;
    const std::string& path;
    RectF rect() const { return transform.apply({0, 0, object.size().x, object.size().y}); }
};

struct Emitter {
    const SceneHost& host;
    const Locale& locale;
    // The "Show labels" assist: pictures' captions drawn over them.
    bool captions;
    PictureLibrary& pictures;
    const TextLayout& layout;
    DisplayList& out;

    void text(const Drawn& d, RectF box, const std::string& s, float size, Color color, const std::string& align,
              const std::string& valign, LaidOutText& kept) {
        if (s.empty() || color.a <= 0) return;
        float glyph = size * d.transform.sy;
        auto& lines = layout.lines(s, box.w, glyph, kept);
        float lineHeight = glyph * 1.25f;
        float total = lineHeight * lines.size();
        float y = valign == "top" ? box.y : valign == "bottom" ? box.y + box.h - total : box.y + (box.h - total) / 2;
        for (auto& line : lines) {
            DrawCommand& c = out.commands.emplace_back();
            c.kind = DrawCommand::Kind::Text;
            c.rect = {box.x, y, box.w, lineHeight};
            c.color = color;
            c.text = line;
            c.size = glyph;
            c.align = align;
            c.object = d.path;
            y += lineHeight;
        }
    }

    void shape(const Drawn& d, RectF r, const std::string& shape, Color color) {
        if (shape == "none" || color.a <= 0) return;
        DrawCommand& c = out.commands.emplace_back();
        c.kind = shape == "frame" ? DrawCommand::Kind::Outline : DrawCommand::Kind::Fill;
        c.rect = r;
        c.color = color;
        c.shape = shape == "frame" ? "rect" : shape;
        c.object = d.path;
    }

    void picture(const Drawn& d, const Picture& p) {
        RectF r = d.rect();
        Color color = p.color_;
        const std::string* shapeName = &p.shape_;
        const std::string* image = &p.image_;
        const PictureDef* def = p.sprite_.empty() ? nullptr : pictures.find(p.sprite_.resource);
        if (def) {
            color = multiply(def->color, p.color_);
            shapeName = &def->shape;
            if (!def->image.empty()) image = &def->image;
        }
        if (!image->empty()) {
            // Drawn art replaces the greybox shape and its caption.
            if (p.color_.a <= 0) return;
            DrawCommand& c = out.commands.emplace_back();
            c.kind = DrawCommand::Kind::Image;
            c.rect = r;
            c.color = p.color_;
            c.image = *image;
            c.object = d.path;
            return;
        }
        shape(d, r, *shapeName, color);
        // Captions name the object (text mode, screen readers); drawn only with the assist.
        if (!captions) return;
        const std::string* caption = &locale.pick(p.caption_, p.captionEn_);
        Color captionColor = p.captionColor_;
        if (def) {
            if (caption->empty()) caption = &locale.pick(def->caption, def->captionEn);
            captionColor = def->captionColor;
        }
        captionColor.a *= p.color_.a;
        text(d, {r.x + 4, r.y + 2, std::max(0.0f, r.w - 8), std::max(0.0f, r.h - 4)}, *caption, p.captionSize_,
             captionColor, "center", "middle", p.laidOutCaption_);
    }

    // A short light over a button a finger has just pressed.
    void pressFeedback(const Drawn& d, const Button& b) {
        if (b.pressedAt_ < 0) return;
        double since = host.now() - b.pressedAt_;
        if (since < 0 || since >= kPressSeconds) return;
        shape(d, d.rect(), "round", {1, 1, 1, float(kPressAlpha * (1 - since / kPressSeconds))});
    }

    void label(const Drawn& d, const Label& l) {
        text(d, d.rect(), l.shownText(), l.size_, l.color_, l.align_, l.valign_, l.laidOut_);
    }

    void slider(const Drawn& d, const Slider& s) {
        RectF r = d.rect();
        float span = s.max_ - s.min_;
        float k = span == 0 ? 0 : std::clamp((s.value_ - s.min_) / span, 0.0f, 1.0f);
        shape(d, {r.x, r.y + r.h * 0.4f, r.w, r.h * 0.2f}, "round", {0.55f, 0.55f, 0.6f, 1});
        shape(d, {r.x, r.y + r.h * 0.4f, r.w * k, r.h * 0.2f}, "round", {0.3f, 0.55f, 0.85f, 1});
        // The knob: white with a dark rim, so it reads on light panels too.
        shape(d, {r.x + r.w * k - r.h / 2, r.y, r.h, r.h}, "circle", {0.18f, 0.2f, 0.25f, 1});
        shape(d, {r.x + r.w * k - r.h / 2 + 4, r.y + 4, r.h - 8, r.h - 8}, "circle", {0.95f, 0.95f, 0.98f, 1});
    }

    // What a component draws as, by its type: casting every component of
    // every object each frame was a fifth of the build, so each registered
    // type is cast once per build.
    enum class Drawable { None, Picture, Label, Slider, Button };
    std::vector<std::pair<const ComponentType*, Drawable>> drawables;

    static Drawable cast(const Component& c) {
        if (dynamic_cast<const Picture*>(&c)) return Drawable::Picture;
        if (dynamic_cast<const Label*>(&c)) return Drawable::Label;
        if (dynamic_cast<const Slider*>(&c)) return Drawable::Slider;
        if (dynamic_cast<const Button*>(&c)) return Drawable::Button;
        return Drawable::None;
    }

    Drawable drawableOf(const Component& c) {
        const ComponentType* type = c.type();
        if (!type) return cast(c);
        for (auto& [known, drawable] : drawables)
            if (known == type) return drawable;
        return drawables.emplace_back(type, cast(c)).second;
    }

    void draw(const Drawn& d) {
        const Button* button = nullptr;
        for (auto& c : d.object.components()) {
            switch (drawableOf(*c)) {
                case Drawable::Picture: picture(d, static_cast<const Picture&>(*c)); break;
                case Drawable::Label: label(d, static_cast<const Label&>(*c)); break;
                case Drawable::Slider: slider(d, static_cast<const Slider&>(*c)); break;
                case Drawable::Button:
                    if (!button) button = static_cast<const Button*>(c.get());
                    break;
                case Drawable::None: break;
            }
        }
        if (button) pressFeedback(d, *button);
    }

    // The active subtree below `parent` in drawing order (pre-order), as
    // SceneHost::forEachActive visits it. `path` holds the parent's path (empty
    // at a root, whose children's paths are their names) and is given back
    // as it came.
    void drawChildren(const SceneObject& parent, const CanvasTransform& transform, std::string& path) {
        const size_t parentLength = path.size();
        const bool atRoot = parent.parent() == nullptr;
        for (auto& child : parent.children()) {
            const SceneObject& o = *child;
            if (!o.activeSelf()) continue;
            if (!atRoot) path += '/';
            path += o.name();
            Drawn d{o, childTransform(transform, o.position(), o.size(), o.scale()), path};
            draw(d);
            drawChildren(o, d.transform, path);
            path.resize(parentLength);
        }
    }
};

}  // namespace

DisplayList buildDisplayList(const SceneHost& host, PictureLibrary& pictures, const TextLayout& layout) {
    DisplayList list;
    list.commands.reserve(kTypicalCommands);
    const Services& services = host.services();
    Emitter e{host, *services.locale, ShowLabels::enabled(*services.prefs), pictures, layout, list, {}};
    std::string path;
    for (const SceneObject* root : {&host.sceneRoot(), &host.keptRoot(), &host.overlayRoot()})
        e.drawChildren(*root, childTransform({}, root->position(), root->size(), root->scale()), path);
    return list;
}

DisplayList buildDisplayList(const SceneHost& host, PictureLibrary& pictures, const TextMeasure& measure) {
    return buildDisplayList(host, pictures, TextLayout(measure));
}

}  // namespace engine
