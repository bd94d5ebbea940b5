// Walks a template with the size of each object's box and measures its
// texts the way the display list draws them.
#include "authoring/LayoutLint.h"

#include <cmath>
#include <sstream>

#include "engine/content/Template.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/TextWrap.h"

namespace authoring {

namespace {

// Matches the display list: a line is 1.25 text sizes high, a picture's
// caption sits 4 units in from the sides and 2 from the top and bottom.
constexpr float kLineHeight = 1.25f;
// Each inset is the sum of both sides, 4 + 4 across and 2 + 2 down, so a picture of 200 x 60
// leaves its caption 192 x 56.
constexpr float kCaptionInsetX = 8, kCaptionInsetY = 4;
// Rounding of measured widths, so that a text exactly as wide as its box fits.
constexpr float kSlack = 0.5f;

// Null means that the setting does not list the field. The pointer leads into `c`, so it is good
// only as long as the template is left as it is.
const nlohmann::json* fieldValue(const engine::ComponentSetting& c, const char* name) {
    for (auto& f : c.fields)
        if (f.field->name == name) return &f.value;
    return nullptr;
}

// A field that is not there and one that is not a string both read as empty, which Lint::text
// passes over.
std::string textField(const engine::ComponentSetting& c, const char* name) {
    const nlohmann::json* v = fieldValue(c, name);
    return v && v->is_string() ? v->get<std::string>() : "";
}

float numberField(const engine::ComponentSetting& c, const char* name, float fallback) {
    const nlohmann::json* v = fieldValue(c, name);
    return v && v->is_number() ? v->get<float>() : fallback;
}

// Rounds for the message alone; the fit is judged on the exact numbers. A text 100.2 wide in a box
// of 99.6 is a problem, yet both sides read 100 here.
std::string size(float w, float h) {
    std::ostringstream out;
    out << std::lround(w) << " x " << std::lround(h);
    return out.str();
}

// Holds references to the template and the library, so it must not outlive either. The problems
// pile up in the order of the walk, parents before their children.
struct Lint {
    const engine::Template& t;
    engine::PictureLibrary& pictures;
    std::vector<std::string> problems;

    void report(const std::string& path, const std::string& what) { problems.push_back(t.file + ": " + path + ": " + what); }

    // Size and fit are judged apart, so one text can give two problems.
    void text(const std::string& path, const std::string& field, const std::string& text, float textSize, float w, float h) {
        if (text.empty()) return;
        if (textSize < kMinTextSize) {
            std::ostringstream out;
            out << field << " \"" << text << "\": size " << textSize << " is under " << kMinTextSize;
            report(path, out.str());
        }
        auto lines = engine::wrapText(text, w, textSize, engine::approximateTextWidth);
        float widest = 0;
        for (auto& line : lines) widest = std::max(widest, engine::approximateTextWidth(line, textSize));
        // Three lines at size 32 are 3 * 32 * 1.25 = 120 units high: a box 119.5 high still takes
        // them by the slack, one 119 high does not.
        float high = lines.size() * textSize * kLineHeight;
        if (widest > w + kSlack || high > h + kSlack) {
            std::ostringstream out;
            out << field << " \"" << text << "\" does not fit " << size(w, h) << " at size " << textSize << " ("
                << lines.size() << (lines.size() == 1 ? " line" : " lines") << ", " << size(widest, high) << ")";
            report(path, out.str());
        }
    }

    void node(const engine::TemplateNode& n, const std::string& path, float parentW, float parentH) {
        // A node without a rect of its own is measured at the size handed down to it, and hands
        // the same size on to its children.
        float w = n.hasRect ? n.rect.w : parentW, h = n.hasRect ? n.rect.h : parentH;
        for (auto& c : n.components) {
            const std::string& type = c.type->name;
            // One short side is enough: a button of 120 x 80 is reported.
            if ((type == "Button" || type == "Slider") && (w < kMinControlSide || h < kMinControlSide))
                report(path, type + ": the control is " + size(w, h) + ", under " + size(kMinControlSide, kMinControlSide));
            if (type == "Label") {
                float s = numberField(c, "size", 32);
                text(path, "Label.text", textField(c, "text"), s, w, h);
                text(path, "Label.textEn", textField(c, "textEn"), s, w, h);
            }
            if (type == "Picture") {
                float s = numberField(c, "captionSize", 28);
                std::string ja = textField(c, "caption"), en = textField(c, "captionEn");
                std::string field = "Picture.caption";
                const engine::PictureDef* def = pictures.find(textField(c, "sprite"));
                // A drawn picture does not show its caption: it is only its name.
                if (!textField(c, "image").empty() || (def && !def->image.empty())) continue;
                // The library's captions stand in only when the component sets neither language.
                // With just one set, the other stays empty and is not measured.
                if (ja.empty() && en.empty() && def) {
                    ja = def->caption;
                    en = def->captionEn;
                    field = "Picture.sprite " + textField(c, "sprite") + " caption";
                }
                // A box smaller than the insets would give a negative width to wrap to; 6 units
                // wide becomes 0, not -2.
                float cw = std::max(0.0f, w - kCaptionInsetX), ch = std::max(0.0f, h - kCaptionInsetY);
                text(path, field, ja, s, cw, ch);
                text(path, field + "En", en.empty() ? "" : en, s, cw, ch);
            }
        }
        for (auto& child : n.children) node(child, path + "/" + child.name, w, h);
    }
};

}  // namespace

std::vector<std::string> layoutProblems(const engine::Template& t, engine::PictureLibrary& pictures) {
    Lint lint{t, pictures, {}};
    // The root's own rect goes in as the parent's size too, so its numbers are used even when the
    // root does not have hasRect set.
    lint.node(t.root, t.root.name, t.root.rect.w, t.root.rect.h);
    return lint.problems;
}

}  // namespace authoring
