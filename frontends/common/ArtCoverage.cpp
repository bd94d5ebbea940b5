// A small reader of the art's SVG subset that only asks where paint lands:
// every shape is flattened to polygons in the view box, strokes become one
// quadrilateral per segment, and the polygons are scan-filled into the cells
// of the mask, each shape composited over the ones before it.
#include "frontends/common/ArtCoverage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

#include "engine/content/ResourceIndex.h"
#include "engine/ui/ImageName.h"

namespace frontend {

// Looks up the cell under a point given as fractions of the width and height, without blending
// neighbours. With 10 columns, u = 0.37 reads column 3, and u = 1 gives 10, which is clamped to 9.
// An empty mask reads as unpainted.
float CoverageMask::at(float u, float v) const {
    if (cols <= 0 || rows <= 0) return 0;
    int i = std::clamp(int(u * float(cols)), 0, cols - 1);
    int j = std::clamp(int(v * float(rows)), 0, rows - 1);
    return alpha[size_t(j) * size_t(cols) + size_t(i)];
}

namespace {

// Used both for user space and for mask cells; Rasteriser::toCells() is the step between them.
struct Point {
    float x = 0, y = 0;
};

// x' = a x + c y + e, y' = b x + d y + f
struct Affine {
    // The defaults are the identity, so an untouched Affine changes nothing.
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // This transform applied after `inner`.
    Affine after(const Affine& inner) const {
        // The order matters: the result takes a point through `inner` first. Scaling by 2 after
        // moving by 10 takes x = 3 to 26, while the other way round it gives 16.
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
    }
};

using Attributes = std::map<std::string, std::string>;

// For a closing tag the name comes without its slash, so opening and closing tags compare equal by
// name.
struct Tag {
    std::string name;
    Attributes attributes;
    bool closing = false;      // </g>
    bool selfClosing = false;  // <rect/>
};

// The next element tag from `at`, past comments, declarations and text.
bool nextTag(const std::string& s, size_t& at, Tag& tag) {
    // On success `at` stands just behind the tag's '>', ready for the next call. At the end of the
    // text, or at a tag that is cut off or has an unquoted value, the result is false and `tag`
    // may be half filled.
    while (true) {
        size_t open = s.find('<', at);
        if (open == std::string::npos) return false;
        // Tested before "<!", which a comment also starts with: a comment may contain '>', so it
        // has to be skipped up to "-->".
        if (s.compare(open, 4, "<!--") == 0) {
            size_t end = s.find("-->", open + 4);
            if (end == std::string::npos) return false;
            at = end + 3;
            continue;
        }
        if (s.compare(open, 2, "<?") == 0 || s.compare(open, 2, "<!") == 0) {
            size_t end = s.find('>', open);
            if (end == std::string::npos) return false;
            at = end + 1;
            continue;
        }
        // Callers pass the same Tag again and again, so the attributes and flags of the last one
        // are cleared here.
        tag = {};
        size_t i = open + 1;
        if (i < s.size() && s[i] == '/') {
            tag.closing = true;
            ++i;
        }
        size_t nameStart = i;
        while (i < s.size() && !std::isspace((unsigned char)s[i]) && s[i] != '>' && s[i] != '/') ++i;
        tag.name = s.substr(nameStart, i - nameStart);
        while (i < s.size()) {
            while (i < s.size() && std::isspace((unsigned char)s[i])) ++i;
            if (i >= s.size()) return false;
            if (s[i] == '>') {
                at = i + 1;
                return true;
            }
            if (s[i] == '/') {
                tag.selfClosing = true;
                ++i;
                continue;
            }
            size_t keyStart = i;
            while (i < s.size() && s[i] != '=' && s[i] != '>' && !std::isspace((unsigned char)s[i])) ++i;
            std::string key = s.substr(keyStart, i - keyStart);
            while (i < s.size() && std::isspace((unsigned char)s[i])) ++i;
            // A name without '=' is dropped and reading goes on with what follows it.
            if (i >= s.size() || s[i] != '=') continue;
            ++i;
            while (i < s.size() && std::isspace((unsigned char)s[i])) ++i;
            if (i >= s.size() || (s[i] != '"' && s[i] != '\'')) return false;
            // The value runs to the same kind of quote that opened it, so it may contain the other
            // kind, as well as '>' and '/'. It is stored as written, with entities left undecoded.
            char quote = s[i++];
            size_t end = s.find(quote, i);
            if (end == std::string::npos) return false;
            // If an attribute is repeated, the last value stays.
            tag.attributes[key] = s.substr(i, end - i);
            i = end + 1;
        }
        return false;
    }
}

// Numbers and flags of path data, transforms and point lists.
class NumberReader {
public:
    // Holds bare pointers into the caller's text, which has to outlive the reader; `end` is one
    // past the last character.
    NumberReader(const char* p, const char* end) : p_(p), end_(end) {}

    // Commas and white space count the same, in runs of any length, so "1, 2" and "1 2" read
    // alike.
    void skipSeparators() {
        while (p_ < end_ && (std::isspace((unsigned char)*p_) || *p_ == ',')) ++p_;
    }
    bool atEnd() {
        skipSeparators();
        return p_ >= end_;
    }
    // Gives '\0' at the end of the text; the character itself is not consumed.
    char peek() {
        skipSeparators();
        return p_ < end_ ? *p_ : '\0';
    }
    // Does no bounds check of its own: call it after peek() has shown a character.
    void skip() { ++p_; }

    // Reads the longest number at the current place, so numbers may touch: "10-5" is 10 and -5,
    // and "1.5.5" is 1.5 and .5. On failure `out` and the number's place are left alone, with just
    // separators skipped.
    bool number(float& out) {
        skipSeparators();
        const char* q = p_;
        if (q < end_ && (*q == '+' || *q == '-')) ++q;
        bool digits = false;
        while (q < end_ && std::isdigit((unsigned char)*q)) ++q, digits = true;
        if (q < end_ && *q == '.') {
            ++q;
            while (q < end_ && std::isdigit((unsigned char)*q)) ++q, digits = true;
        }
        // A sign or a dot alone is not a number.
        if (!digits) return false;
        if (q < end_ && (*q == 'e' || *q == 'E')) {
            const char* exponent = q + 1;
            if (exponent < end_ && (*exponent == '+' || *exponent == '-')) ++exponent;
            // The exponent is taken only when a digit follows. In "2em" the number is 2 and "em"
            // is left for the next read.
            if (exponent < end_ && std::isdigit((unsigned char)*exponent)) {
                q = exponent;
                while (q < end_ && std::isdigit((unsigned char)*q)) ++q;
            }
        }
        // strtof needs a terminated string and knows nothing of end_, so it gets a copy of just
        // the characters scanned.
        out = std::strtof(std::string(p_, q).c_str(), nullptr);
        p_ = q;
        return true;
    }

    // An arc's flag: one character, 0 or 1, with or without a separator after it.
    bool flag(float& out) {
        skipSeparators();
        // In "0110" this takes 0 and then 1 as two flags and leaves 10 for the coordinate;
        // number() would swallow all four digits.
        if (p_ >= end_ || (*p_ != '0' && *p_ != '1')) return false;
        out = *p_ == '1' ? 1.0f : 0.0f;
        ++p_;
        return true;
    }

private:
    const char* p_;
    const char* end_;
};

// The fallback is for an attribute that is absent or empty. Otherwise the leading number counts
// and the rest is ignored: "12px" gives 12, and text that starts with no number gives 0.
float number(const Attributes& a, const char* key, float fallback = 0) {
    auto it = a.find(key);
    return it == a.end() || it->second.empty() ? fallback : std::strtof(it->second.c_str(), nullptr);
}

// Multiplies the listed transforms from left to right, so the last one reaches a point first:
// "translate(10 0) scale(2)" takes x = 3 to 16. Text without a complete pair of brackets ends the
// list, and what was read before it stands.
Affine parseTransform(const std::string& text) {
    Affine total;
    size_t at = 0;
    while (at < text.size()) {
        size_t open = text.find('(', at);
        size_t close = open == std::string::npos ? open : text.find(')', open);
        if (close == std::string::npos) break;
        std::string name = text.substr(at, open - at);
        // The name is whatever stands since the last bracket, so the separators between two
        // transforms have to be removed before comparing.
        name.erase(std::remove_if(name.begin(), name.end(), [](char ch) { return std::isspace((unsigned char)ch) || ch == ','; }),
                   name.end());
        NumberReader r(text.data() + open + 1, text.data() + close);
        std::vector<float> v;
        for (float x; r.number(x);) v.push_back(x);
        // Kept from before the padding, so that scale(2), which scales both axes, can be told from
        // scale(2 0).
        size_t given = v.size();
        // Padding with zeros makes v[0] to v[5] readable in the branches below and supplies the
        // default for a missing y offset or centre of rotation.
        v.resize(std::max<size_t>(given, 6), 0);
        // Starts as the identity, so an unknown name has no effect.
        Affine t;
        const float rad = std::numbers::pi_v<float> / 180;
        if (name == "matrix") {
            t = {v[0], v[1], v[2], v[3], v[4], v[5]};
        } else if (name == "translate") {
            t.e = v[0];
            t.f = v[1];
        } else if (name == "scale") {
            t.a = v[0];
            t.d = given >= 2 ? v[1] : v[0];
        } else if (name == "rotate") {
            float c = std::cos(v[0] * rad), s = std::sin(v[0] * rad);
            Affine rotation{c, s, -s, c, 0, 0};
            // Moves the centre to the origin, turns, and moves back. rotate(90 10 10) takes (20,
            // 10) to (10, 0), then (0, 10), then (10, 20).
            t = Affine{1, 0, 0, 1, v[1], v[2]}.after(rotation).after(Affine{1, 0, 0, 1, -v[1], -v[2]});
        } else if (name == "skewX") {
            t.c = std::tan(v[0] * rad);
        } else if (name == "skewY") {
            t.b = std::tan(v[0] * rad);
        }
        total = total.after(t);
        at = close + 1;
    }
    return total;
}

// `closed` matters for strokes, where it adds the segment from the last point to the first.
// Filling joins the ends of a ring regardless.
struct Subpath {
    std::vector<Point> points;
    bool closed = false;
};

// Path data as polygons, curves and arcs flattened.
class PathBuilder {
public:
    // May hold subpaths of a single point, such as the one close() leaves at the end. They paint
    // nothing: a fill asks for three points and a stroke for two.
    std::vector<Subpath> subpaths;

    void moveTo(Point p) {
        subpaths.push_back({{p}, false});
        current_ = start_ = p;
    }
    void lineTo(Point p) {
        // Data that draws before any move starts from the current point, which is the origin at
        // first.
        if (subpaths.empty()) subpaths.push_back({{current_}, false});
        subpaths.back().points.push_back(p);
        current_ = p;
    }
    void close() {
        if (!subpaths.empty()) subpaths.back().closed = true;
        // z goes back to where the subpath began, and relative commands after it count from there.
        // start_ stays, so another z returns to the same point.
        current_ = start_;
        // A drawing command after z starts a new subpath at the same point.
        subpaths.push_back({{current_}, false});
    }
    void cubic(Point c1, Point c2, Point p) {
        // Copied because lineTo() moves current_ with each step, while the formula needs the
        // curve's own start.
        Point p0 = current_;
        for (int i = 1; i <= kCurveSteps; ++i) {
            // The start is already in the subpath, so t runs from 1/8 to 1; at t = 1 the other
            // terms vanish and the curve ends on `p`.
            float t = float(i) / kCurveSteps, u = 1 - t;
            lineTo({u * u * u * p0.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * p.x,
                    u * u * u * p0.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * p.y});
        }
    }
    void quadratic(Point c, Point p) {
        // Kept for the same reason as in cubic(): current_ moves along with the lines.
        Point p0 = current_;
        for (int i = 1; i <= kCurveSteps; ++i) {
            float t = float(i) / kCurveSteps, u = 1 - t;
            lineTo({u * u * p0.x + 2 * u * t * c.x + t * t * p.x, u * u * p0.y + 2 * u * t * c.y + t * t * p.y});
        }
    }
    // An elliptical arc from the current point, by the endpoint parameters.
    void arc(float rx, float ry, float degrees, bool large, bool sweep, Point p) {
        Point p0 = current_;
        rx = std::fabs(rx);
        ry = std::fabs(ry);
        // A radius of zero, or an end equal to the start, defines no ellipse; the divisions below
        // need both cases out of the way.
        if (rx == 0 || ry == 0 || (p0.x == p.x && p0.y == p.y)) {
            lineTo(p);
            return;
        }
        float phi = degrees * std::numbers::pi_v<float> / 180, cs = std::cos(phi), sn = std::sin(phi);
        float dx = (p0.x - p.x) / 2, dy = (p0.y - p.y) / 2;
        // Half the distance between the ends, turned into the axes of the ellipse, where the
        // rotation no longer matters.
        float x1 = cs * dx + sn * dy, y1 = -sn * dx + cs * dy;
        float lambda = x1 * x1 / (rx * rx) + y1 * y1 / (ry * ry);
        // Above 1 the radii are too small to reach both ends, so they grow in proportion until
        // they just do. From (0, 0) to (10, 0) with radius 3, lambda is 25/9 and the radius
        // becomes 5.
        if (lambda > 1) {
            rx *= std::sqrt(lambda);
            ry *= std::sqrt(lambda);
        }
        float num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
        float den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
        // Two ellipses pass through both ends; the flags choose one by the sign. After radii have
        // been enlarged the quotient is about 0 and rounding could push it below, hence the max
        // before the root.
        float coef = (den == 0 ? 0 : std::sqrt(std::max(0.0f, num / den))) * (large == sweep ? -1.0f : 1.0f);
        float cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
        // Turns the centre back by the rotation and shifts it from the middle of the chord into
        // user space.
        float cx = cs * cxp - sn * cyp + (p0.x + p.x) / 2, cy = sn * cxp + cs * cyp + (p0.y + p.y) / 2;
        auto angle = [](float ux, float uy, float vx, float vy) { return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy); };
        float theta = angle(1, 0, (x1 - cxp) / rx, (y1 - cyp) / ry);
        float delta = angle((x1 - cxp) / rx, (y1 - cyp) / ry, (-x1 - cxp) / rx, (-y1 - cyp) / ry);
        const float turn = 2 * std::numbers::pi_v<float>;
        // atan2 gives the short way round, between minus and plus half a turn. The sweep flag
        // fixes the direction: with sweep set, -90 degrees becomes 270.
        if (!sweep && delta > 0) delta -= turn;
        if (sweep && delta < 0) delta += turn;
        // Steps of at most 15 degrees, and at least two: an arc of 100 degrees gets 7.
        int steps = std::max(2, int(std::ceil(std::fabs(delta) / (turn / 24))));
        for (int i = 1; i < steps; ++i) {
            float t = theta + delta * float(i) / float(steps);
            lineTo({cs * rx * std::cos(t) - sn * ry * std::sin(t) + cx, sn * rx * std::cos(t) + cs * ry * std::sin(t) + cy});
        }
        // The end is the given point itself, not a computed one, so rounding leaves no gap to the
        // next segment.
        lineTo(p);
    }
    Point current() const { return current_; }

private:
    // The same number of lines for a curve of any size.
    static constexpr int kCurveSteps = 8;
    Point current_, start_;
};

// Runs the commands one by one through a PathBuilder. The first thing it cannot read ends the
// data, and the part drawn up to there is returned.
std::vector<Subpath> parsePath(const std::string& d) {
    PathBuilder path;
    NumberReader r(d.data(), d.data() + d.size());
    char command = 0, previous = 0;
    Point control;  // the last curve's second control point, for s and t
    while (!r.atEnd()) {
        char next = r.peek();
        // Without a letter the numbers belong to the last command again: "L 10 10 20 20" draws two
        // lines. Numbers before the first command end the reading.
        if (std::isalpha((unsigned char)next)) {
            command = next;
            r.skip();
        } else if (command == 0) {
            break;
        }
        bool relative = std::islower((unsigned char)command);
        // Fixed before the segment is drawn, so the control points and the end of one relative
        // curve count from the same start.
        Point at = path.current();
        auto point = [&](Point& out) {
            if (!r.number(out.x) || !r.number(out.y)) return false;
            if (relative) out = {out.x + at.x, out.y + at.y};
            return true;
        };
        char lower = char(std::tolower((unsigned char)command));
        Point p, c1, c2;
        float v = 0;
        bool ok = true;
        switch (lower) {
            case 'm':
                if ((ok = point(p))) {
                    path.moveTo(p);
                    command = relative ? 'l' : 'L';  // further pairs draw lines
                }
                break;
            case 'l':
                if ((ok = point(p))) path.lineTo(p);
                break;
            case 'h':
                if ((ok = r.number(v))) path.lineTo({relative ? at.x + v : v, at.y});
                break;
            case 'v':
                if ((ok = r.number(v))) path.lineTo({at.x, relative ? at.y + v : v});
                break;
            case 'c':
                if ((ok = point(c1) && point(c2) && point(p))) {
                    path.cubic(c1, c2, p);
                    control = c2;
                }
                break;
            case 's':
                // Mirrors the last control point at the current point so the curves join smoothly:
                // with the current point at (10, 0) and the control at (8, -3) it is (12, 3).
                // After a command other than c or s it is the current point.
                c1 = (previous == 'c' || previous == 's') ? Point{2 * at.x - control.x, 2 * at.y - control.y} : at;
                if ((ok = point(c2) && point(p))) {
                    path.cubic(c1, c2, p);
                    control = c2;
                }
                break;
            case 'q':
                if ((ok = point(c1) && point(p))) {
                    path.quadratic(c1, p);
                    control = c1;
                }
                break;
            case 't':
                // Mirrors only after q or t. The computed point is stored as `control` below, so a
                // run of t commands keeps mirroring the one before.
                c1 = (previous == 'q' || previous == 't') ? Point{2 * at.x - control.x, 2 * at.y - control.y} : at;
                if ((ok = point(p))) {
                    path.quadratic(c1, p);
                    control = c1;
                }
                break;
            case 'a': {
                float rx = 0, ry = 0, rotation = 0, large = 0, sweep = 0;
                // The two flags need flag(), since they may be written without separators. The arc
                // is drawn only if all seven values are there.
                if ((ok = r.number(rx) && r.number(ry) && r.number(rotation) && r.flag(large) && r.flag(sweep) && point(p)))
                    path.arc(rx, ry, rotation, large != 0, sweep != 0, p);
                break;
            }
            case 'z':
                path.close();
                // z takes no numbers: anything but a command after it ends the data.
                ok = r.atEnd() || std::isalpha((unsigned char)r.peek());
                break;
            default:
                ok = false;
        }
        if (!ok) break;
        previous = lower;
    }
    return path.subpaths;
}

// Takes complete pairs: "10,0 10,20 5" gives two points and the 5 is dropped.
std::vector<Point> parsePoints(const std::string& text) {
    NumberReader r(text.data(), text.data() + text.size());
    std::vector<Point> points;
    for (Point p; r.number(p.x) && r.number(p.y);) points.push_back(p);
    return points;
}

// 32 points around the edge. The first is not repeated at the end, so callers mark the subpath as
// closed.
std::vector<Point> ellipse(float cx, float cy, float rx, float ry) {
    std::vector<Point> points;
    const int steps = 32;
    for (int i = 0; i < steps; ++i) {
        float t = 2 * std::numbers::pi_v<float> * float(i) / steps;
        points.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
    }
    return points;
}

std::vector<Point> roundedRect(float x, float y, float w, float h, float rx, float ry) {
    if (rx <= 0 || ry <= 0) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    // Radii stop at half the side; larger ones would make the corners overlap.
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    std::vector<Point> points;
    // The centres of the corner arcs, from top right by way of bottom right and bottom left to top
    // left. The angles below follow this order, so the two cannot be changed apart.
    const Point centres[] = {{x + w - rx, y + ry}, {x + w - rx, y + h - ry}, {x + rx, y + h - ry}, {x + rx, y + ry}};
    const float quarter = std::numbers::pi_v<float> / 2;
    for (int corner = 0; corner < 4; ++corner)
        for (int i = 0; i <= 4; ++i) {
            // With y pointing down, corner 0 runs from -90 degrees, the top, to 0, the right side.
            // Five points per corner, 22.5 degrees apart, make 20; the straight sides are the
            // lines between one corner's last point and the next one's first.
            float t = quarter * float(corner - 1) + quarter * float(i) / 4;
            points.push_back({centres[corner].x + rx * std::cos(t), centres[corner].y + ry * std::sin(t)});
        }
    return points;
}

// The outline of an element in its own user space.
std::vector<Subpath> outline(const Tag& tag) {
    const Attributes& a = tag.attributes;
    const std::string& n = tag.name;
    if (n == "path") return parsePath(a.count("d") ? a.at("d") : "");
    if (n == "rect") {
        float w = number(a, "width"), h = number(a, "height");
        if (w <= 0 || h <= 0) return {};
        // -1 stands for "not given". One radius alone serves for both, so rx="4" gives 4 and 4;
        // with neither the two end up 0 and the corners are square.
        float rx = number(a, "rx", -1), ry = number(a, "ry", -1);
        if (rx < 0) rx = std::max(ry, 0.0f);
        if (ry < 0) ry = rx;
        return {{roundedRect(number(a, "x"), number(a, "y"), w, h, rx, ry), true}};
    }
    if (n == "circle") {
        // A radius of zero or less gives no outline, and the caller skips the element.
        float r = number(a, "r");
        return r > 0 ? std::vector<Subpath>{{ellipse(number(a, "cx"), number(a, "cy"), r, r), true}} : std::vector<Subpath>{};
    }
    if (n == "ellipse") {
        float rx = number(a, "rx"), ry = number(a, "ry");
        return rx > 0 && ry > 0 ? std::vector<Subpath>{{ellipse(number(a, "cx"), number(a, "cy"), rx, ry), true}}
                                : std::vector<Subpath>{};
    }
    if (n == "line") return {{{{number(a, "x1"), number(a, "y1")}, {number(a, "x2"), number(a, "y2")}}, false}};
    // Left open, so the stroke has no last side; polygon differs in just that.
    if (n == "polyline") return {{parsePoints(a.count("points") ? a.at("points") : ""), false}};
    if (n == "polygon") return {{parsePoints(a.count("points") ? a.at("points") : ""), true}};
    // Elements that are not shapes, such as gradients and their stops, end here and paint nothing.
    return {};
}

// The painting properties a shape inherits from its groups.
struct Style {
    // Without attributes a shape is filled black and has no stroke.
    std::string fill = "#000000", stroke = "none";
    float fillOpacity = 1, strokeOpacity = 1, strokeWidth = 1;
    float opacity = 1;  // the product of the groups' and the shape's own
    bool evenOdd = false;

    // A copy of this style with the element's own attributes on top. They replace the inherited
    // values, except opacity, which multiplies: 0.5 on a group and 0.5 on the shape give 0.25.
    Style with(const Attributes& a) const {
        Style s = *this;
        if (auto it = a.find("fill"); it != a.end()) s.fill = it->second;
        if (auto it = a.find("stroke"); it != a.end()) s.stroke = it->second;
        if (auto it = a.find("fill-rule"); it != a.end()) s.evenOdd = it->second == "evenodd";
        s.fillOpacity = number(a, "fill-opacity", fillOpacity);
        s.strokeOpacity = number(a, "stroke-opacity", strokeOpacity);
        s.strokeWidth = number(a, "stroke-width", strokeWidth);
        s.opacity = opacity * number(a, "opacity", 1);
        return s;
    }
};

// Polygons in mask cells, filled by one rule, with one opacity.
struct Paint {
    // Joined from the last point back to the first when filled. Rings in one Paint act together,
    // which is what lets an inner ring cut a hole.
    std::vector<std::vector<Point>> rings;
    bool evenOdd = false;
    float alpha = 1;
};

class Rasteriser {
public:
    // The two axes have their own scale, so the view box is stretched to fill the grid whatever
    // its proportions. `vw` and `vh` must be above zero, which the caller checks.
    Rasteriser(int cols, int rows, float vx, float vy, float vw, float vh) : vx_(vx), vy_(vy), sx_(cols / vw), sy_(rows / vh) {
        mask.cols = cols;
        mask.rows = rows;
        mask.alpha.assign(size_t(cols) * size_t(rows), 0);
    }

    Point toCells(Point p) const { return {(p.x - vx_) * sx_, (p.y - vy_) * sy_}; }

    // Goes row by row along the line through the cells' centres, finds where the edges cross it,
    // and paints the cells whose centre lies inside.
    void fill(const Paint& paint) {
        if (paint.alpha <= 0) return;
        struct Edge {
            Point from, to;
        };
        std::vector<Edge> edges;
        float top = 1e30f, bottom = -1e30f;
        for (auto& ring : paint.rings)
            for (size_t i = 0; i < ring.size(); ++i) {
                Point p = ring[i], q = ring[(i + 1) % ring.size()];
                // A level edge crosses no row line, and it would divide by zero below.
                if (p.y == q.y) continue;
                edges.push_back({p, q});
                top = std::min({top, p.y, q.y});
                bottom = std::max({bottom, p.y, q.y});
            }
        if (edges.empty()) return;
        // Limits the rows to those the shape can touch and to the mask; a row too many at either
        // end finds no crossings.
        int first = std::max(0, int(std::floor(top - 0.5f))), last = std::min(mask.rows - 1, int(std::ceil(bottom)));
        std::vector<std::pair<float, int>> crossings;
        for (int row = first; row <= last; ++row) {
            float y = float(row) + 0.5f;
            crossings.clear();
            // The test takes in one end of an edge and not the other, so a corner exactly on the
            // line counts once where the outline passes through it and cannot leave a row half
            // open.
            for (auto& e : edges)
                if ((e.from.y <= y) != (e.to.y <= y))
                    crossings.push_back({e.from.x + (y - e.from.y) / (e.to.y - e.from.y) * (e.to.x - e.from.x),
                                         e.to.y > e.from.y ? 1 : -1});
            std::sort(crossings.begin(), crossings.end());
            int winding = 0;
            for (size_t k = 0; k + 1 < crossings.size(); ++k) {
                // Even-odd counts crossings, while the other rule adds directions. For two nested
                // rings drawn the same way the count inside is 2 in both: even-odd leaves a hole
                // and nonzero fills it.
                winding += paint.evenOdd ? 1 : crossings[k].second;
                bool inside = paint.evenOdd ? (winding % 2) != 0 : winding != 0;
                if (!inside) continue;
                // A cell belongs to the span if its centre does. Crossings at 2.3 and 5.6 give
                // `from` 2 and `to` 6, so columns 2 to 5 are painted; neighbouring spans share no
                // cell.
                int from = std::max(0, int(std::ceil(crossings[k].first - 0.5f)));
                int to = std::min(mask.cols, int(std::ceil(crossings[k + 1].first - 0.5f)));
                float* cells = mask.alpha.data() + size_t(row) * size_t(mask.cols);
                // Paints over what is there: a cell at 0.5 under an alpha of 0.5 becomes 0.75. One
                // call touches a cell at most once, so overlapping rings do not add up.
                for (int col = from; col < to; ++col) cells[col] += (1 - cells[col]) * paint.alpha;
            }
        }
    }

    CoverageMask mask;

private:
    float vx_, vy_, sx_, sy_;
};

// The mean opacity of each gradient's stops, by id.
std::map<std::string, float> gradientOpacities(const std::string& svg) {
    std::map<std::string, float> out;
    // Empty while no gradient is open. One without an id stays that way too, since no shape could
    // refer to it.
    std::string id;
    float sum = 0;
    int stops = 0;
    size_t at = 0;
    for (Tag tag; nextTag(svg, at, tag);) {
        bool gradient = tag.name == "linearGradient" || tag.name == "radialGradient";
        if (gradient && !tag.closing) {
            id = tag.attributes.count("id") ? tag.attributes.at("id") : "";
            sum = 0;
            stops = 0;
        }
        if (tag.name == "stop" && !id.empty()) {
            // A plain mean that ignores the stops' offsets: opacities 1 and 0 give 0.5. A stop
            // without the attribute counts as 1.
            sum += std::clamp(number(tag.attributes, "stop-opacity", 1), 0.0f, 1.0f);
            ++stops;
        }
        // A self-closing gradient has no end tag to wait for, so it is entered at once, with no
        // stops and therefore 0.
        if (gradient && (tag.closing || tag.selfClosing) && !id.empty()) {
            out[id] = stops ? sum / float(stops) : 0;
            id.clear();
        }
    }
    return out;
}

}  // namespace

CoverageMask rasteriseCoverage(const std::string& svg, int cols, int rows) {
    // A mask with no columns is the sign of failure, here and for a missing or empty view box;
    // ArtCoverage::mask() goes by it.
    if (cols <= 0 || rows <= 0) return {};
    // Collected in a pass of its own, because a shape may refer to a gradient that is defined
    // further down.
    std::map<std::string, float> gradients = gradientOpacities(svg);
    auto paintAlpha = [&](const std::string& paint) -> float {
        if (paint.empty() || paint == "none" || paint == "transparent") return 0;
        // For "url(#glow)" the id is the 4 characters from position 5 up to the bracket. A
        // reference to an unknown gradient paints nothing; other paints that get this far are
        // taken as solid colours.
        if (paint.compare(0, 5, "url(#") == 0) {
            auto it = gradients.find(paint.substr(5, paint.find(')') - 5));
            return it == gradients.end() ? 0 : it->second;
        }
        return 1;
    };

    // Holds the sum of all groups above it, so the innermost entry is enough to place and style a
    // shape.
    struct Group {
        Affine transform;
        Style style;
    };
    std::vector<Group> groups;
    // Made at the first svg tag, whose view box sets the scale; tags before it are ignored.
    std::optional<Rasteriser> raster;
    int defsDepth = 0;
    size_t at = 0;
    for (Tag tag; nextTag(svg, at, tag);) {
        if (tag.closing) {
            if (tag.name == "defs") defsDepth = std::max(0, defsDepth - 1);
            // Has to pop for the same names that push below, or later shapes would get the wrong
            // parent.
            if ((tag.name == "g" || tag.name == "svg") && !groups.empty()) groups.pop_back();
            continue;
        }
        // An svg inside another keeps the first one's grid and is treated as a group.
        if (tag.name == "svg" && !raster) {
            std::vector<float> v;
            if (auto it = tag.attributes.find("viewBox"); it != tag.attributes.end()) {
                NumberReader r(it->second.data(), it->second.data() + it->second.size());
                for (float x; r.number(x);) v.push_back(x);
            }
            // Without four numbers in viewBox, the width and height attributes give a box from the
            // origin.
            if (v.size() != 4) v = {0, 0, number(tag.attributes, "width"), number(tag.attributes, "height")};
            if (v[2] <= 0 || v[3] <= 0) return {};
            raster.emplace(cols, rows, v[0], v[1], v[2], v[3]);
        }
        if (!raster) continue;
        const Group parent = groups.empty() ? Group{} : groups.back();
        Affine transform = parent.transform;
        if (auto it = tag.attributes.find("transform"); it != tag.attributes.end())
            transform = transform.after(parseTransform(it->second));
        Style style = parent.style.with(tag.attributes);
        if (tag.name == "g" || tag.name == "svg") {
            // A self-closing group has no end tag, so an entry for it would stay on the stack and
            // affect what follows.
            if (!tag.selfClosing) groups.push_back({transform, style});
            continue;
        }
        if (tag.name == "defs") {
            if (!tag.selfClosing) ++defsDepth;
            continue;
        }
        // Shapes inside defs are definitions and are not painted. Groups in there were still
        // pushed above, so that their end tags find their own entry.
        if (defsDepth > 0) continue;
        std::vector<Subpath> shape = outline(tag);
        if (shape.empty()) continue;

        // The fill goes in before the stroke, which is then composited over it.
        Paint fill{{}, style.evenOdd, style.opacity * style.fillOpacity * paintAlpha(style.fill)};
        if (tag.name != "line" && fill.alpha > 0) {
            for (auto& sub : shape) {
                // Fewer than three points enclose no area.
                if (sub.points.size() < 3) continue;
                std::vector<Point> ring;
                for (Point p : sub.points) ring.push_back(raster->toCells(transform.apply(p)));
                fill.rings.push_back(std::move(ring));
            }
            raster->fill(fill);
        }
        // A stroke is a band along each segment, half its width to each side.
        Paint stroke{{}, false, style.opacity * style.strokeOpacity * paintAlpha(style.stroke)};
        // In user units, before the transform, so a scaled shape gets a scaled stroke.
        float half = style.strokeWidth / 2;
        if (stroke.alpha > 0 && half > 0) {
            for (auto& sub : shape) {
                size_t count = sub.points.size();
                size_t segments = sub.closed ? count : count - 1;
                // The test for two points also covers an open subpath with none, where count - 1
                // wraps around to a huge number.
                for (size_t i = 0; count >= 2 && i < segments; ++i) {
                    Point p = sub.points[i], q = sub.points[(i + 1) % count];
                    float dx = q.x - p.x, dy = q.y - p.y, length = std::hypot(dx, dy);
                    // A segment of no length has no direction, and the next line would divide by
                    // zero.
                    if (length == 0) continue;
                    // At right angles to the segment and half a width long: from (0, 0) to (10, 0)
                    // with width 4 the band reaches from y = 2 to y = -2. It ends flat at both
                    // points.
                    float nx = -dy / length * half, ny = dx / length * half;
                    stroke.rings.push_back({raster->toCells(transform.apply({p.x + nx, p.y + ny})),
                                            raster->toCells(transform.apply({q.x + nx, q.y + ny})),
                                            raster->toCells(transform.apply({q.x - nx, q.y - ny})),
                                            raster->toCells(transform.apply({p.x - nx, p.y - ny}))});
                }
            }
            // One fill for all bands, so a translucent stroke is no darker where they overlap at
            // corners. The bands wind the same way, so under the nonzero rule overlaps add up and
            // do not cancel.
            raster->fill(stroke);
        }
    }
    return raster ? std::move(raster->mask) : CoverageMask{};
}

// Rasterises an image once for each size asked for and hands out a pointer into masks_; null means
// there is nothing to show for it. The caller does not own the mask.
const CoverageMask* ArtCoverage::mask(const std::string& image, int cols, int rows) {
    auto key = std::make_tuple(image, cols, rows);
    // An entry without columns records an earlier failure, so it is answered with null and not
    // tried again.
    if (auto it = masks_.find(key); it != masks_.end()) return it->second.cols > 0 ? &it->second : nullptr;
    std::string resource = engine::imageResource(image);
    const std::string* svg = resource.empty() ? nullptr : resources_.find(resource);
    // Creates the entry before it is known whether the image exists; if there is no SVG, the empty
    // mask stays as the record of that.
    CoverageMask& mask = masks_[key];
    if (svg) mask = rasteriseCoverage(*svg, cols, rows);
    return mask.cols > 0 ? &mask : nullptr;
}

}  // namespace frontend
