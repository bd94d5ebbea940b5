// Reads the SVG with expat and checks every element and attribute against
// the subset's tables.
#include "authoring/SvgSubset.h"

#include <expat.h>

#include <cstring>
#include <set>

namespace authoring {

namespace {

// Matched by the name as written, case included. The parser is made without namespace handling, so
// a prefixed name such as svg:rect is not found here.
const std::set<std::string> kElements = {"svg",    "g",        "path",    "rect",           "circle",
                                         "ellipse", "line",    "polyline", "polygon",       "linearGradient",
                                         "radialGradient", "stop", "defs"};

// One table for all elements: it does not check that an attribute belongs to its element, so
// "points" on a rect passes.
const std::set<std::string> kAttributes = {
    // the document and identity
    "xmlns", "version", "viewBox", "width", "height", "id", "preserveAspectRatio",
    // geometry
    "x", "y", "cx", "cy", "r", "rx", "ry", "x1", "y1", "x2", "y2", "points", "d", "transform",
    // painting
    "fill", "fill-opacity", "fill-rule", "stroke", "stroke-width", "stroke-opacity", "stroke-linecap",
    "stroke-linejoin", "stroke-miterlimit", "stroke-dasharray", "stroke-dashoffset", "opacity",
    // gradients
    "gradientUnits", "gradientTransform", "spreadMethod", "fx", "fy", "offset", "stop-color", "stop-opacity"};

const char* const kSvgNamespace = "http://www.w3.org/2000/svg";

// Why an element outside the subset is refused, where there is more to say.
std::string refusal(const std::string& element) {
    if (element == "text" || element == "tspan") return " (words on screen are Labels, so both languages work)";
    if (element == "style") return " (no CSS: write fill and stroke on the shapes)";
    if (element == "use" || element == "symbol") return " (copy the shapes instead)";
    return "";
}

// The state that the expat callbacks share through the user data pointer. Gradients and the
// references to them are collected apart and matched after parsing, because a shape may name a
// gradient defined further down.
struct Reader {
    std::string file;
    XML_Parser parser = nullptr;
    std::vector<std::string> problems;
    std::set<std::string> gradients;
    struct Reference {
        // `where` is kept as finished text, since the line number can be had only while the parser
        // stands at the element.
        std::string id, where;
    };
    std::vector<Reference> references;
    int depth = 0;

    std::string where(const std::string& element) const {
        return file + ": line " + std::to_string(XML_GetCurrentLineNumber(parser)) + ": <" + element + ">";
    }

    // A url() is allowed only as a whole fill or stroke naming a local gradient.
    void paint(const std::string& element, const std::string& name, const std::string& value) {
        // Runs for every attribute of the subset, so a url() in, say, `transform` is refused as
        // well.
        bool url = value.find("url(") != std::string::npos;
        if (!url) return;
        bool painting = name == "fill" || name == "stroke";
        // "url(#" and ")" make 6 characters, so more than 6 means that the id is not empty. For
        // "url(#a)", 7 long, substr(5, 1) gives "a".
        if (painting && value.size() > 6 && value.compare(0, 5, "url(#") == 0 && value.back() == ')') {
            references.push_back({value.substr(5, value.size() - 6), where(element)});
            return;
        }
        problems.push_back(where(element) + ": " + name + "=\"" + value +
                           "\": only fill or stroke may name a gradient, as url(#id)");
    }

    void start(const std::string& element, const char** attributes) {
        // Counted before anything can return, since onEnd counts down for refused elements too.
        ++depth;
        if (depth == 1 && element != "svg") problems.push_back(where(element) + ": the document must be an <svg>");
        // The attributes of a refused element are not looked at, but its children still come
        // through here and are checked.
        if (!kElements.count(element)) {
            problems.push_back(where(element) + ": not in the SVG subset" + refusal(element));
            return;
        }
        bool userSpace = false, hasNamespace = false;
        // Expat hands over names and values in turn, ended by a null name.
        for (const char** a = attributes; a[0]; a += 2) {
            std::string name = a[0], value = a[1];
            if (!kAttributes.count(name)) {
                std::string why = name == "style" || name == "class" ? " (no CSS: write fill and stroke as attributes)"
                                  : name.find("href") != std::string::npos ? " (no references to other files or elements)"
                                                                            : "";
                problems.push_back(where(element) + ": attribute " + name + " is not in the SVG subset" + why);
                continue;
            }
            if (name == "xmlns") hasNamespace = value == kSvgNamespace;
            if (name == "gradientUnits") userSpace = value == "userSpaceOnUse";
            // Only gradients are noted, so a fill that names the id of a path is reported as
            // naming no gradient.
            if (name == "id" && (element == "linearGradient" || element == "radialGradient")) gradients.insert(value);
            paint(element, name, value);
        }
        // Leaving gradientUnits out is a problem too: SVG then takes objectBoundingBox.
        if ((element == "linearGradient" || element == "radialGradient") && !userSpace)
            problems.push_back(where(element) +
                               ": gradients need gradientUnits=\"userSpaceOnUse\" (other units are drawn flat on the desktop)");
        // Asked of the outermost element alone; a nested <svg> takes the namespace from it.
        if (depth == 1 && element == "svg" && !hasNamespace)
            problems.push_back(where(element) + ": needs xmlns=\"" + kSvgNamespace + "\" (browsers draw nothing without it)");
    }

    // Expat gives text without a closing null and may split one run over several calls, hence the
    // length. Blanks between elements pass.
    void text(const char* s, int length) {
        for (int i = 0; i < length; ++i)
            if (!std::strchr(" \t\r\n", s[i])) {
                problems.push_back(file + ": line " + std::to_string(XML_GetCurrentLineNumber(parser)) +
                                   ": text outside the SVG subset (words on screen are Labels)");
                // Stopping here gives one problem for the text rather than one for each piece.
                // XML_FALSE means that the parse cannot be resumed; XML_Parse then fails with
                // XML_ERROR_ABORTED, which checkSvgSubset tells from bad XML.
                XML_StopParser(parser, XML_FALSE);
                return;
            }
    }
};

void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
    static_cast<Reader*>(data)->start(name, attributes);
}
void XMLCALL onEnd(void* data, const XML_Char*) { --static_cast<Reader*>(data)->depth; }
void XMLCALL onText(void* data, const XML_Char* s, int length) { static_cast<Reader*>(data)->text(s, length); }
// Called before the declarations inside the DOCTYPE are read, so the parse ends without taking in
// entities from them.
void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int) {
    auto* r = static_cast<Reader*>(data);
    r->problems.push_back(r->file + ": a <!DOCTYPE> is not in the SVG subset");
    XML_StopParser(r->parser, XML_FALSE);
}
// The <?xml ...?> line at the top does not come here, as expat does not count it as a processing
// instruction. Unlike a DOCTYPE this does not stop the parse, so later problems are still found.
void XMLCALL onInstruction(void* data, const XML_Char* target, const XML_Char*) {
    auto* r = static_cast<Reader*>(data);
    r->problems.push_back(r->file + ": line " + std::to_string(XML_GetCurrentLineNumber(r->parser)) + ": <?" +
                          target + "?> is not in the SVG subset (a stylesheet or editor data)");
}

}  // namespace

// An empty result means that the file keeps to the subset. Otherwise the problems stand in the
// order of the parse, with unknown gradients last.
std::vector<std::string> checkSvgSubset(const std::string& file, const std::string& svg) {
    Reader r;
    r.file = file;
    r.parser = XML_ParserCreate("UTF-8");
    if (!r.parser) return {file + ": cannot start the XML reader"};
    XML_SetUserData(r.parser, &r);
    XML_SetElementHandler(r.parser, onStart, onEnd);
    XML_SetCharacterDataHandler(r.parser, onText);
    XML_SetStartDoctypeDeclHandler(r.parser, onDoctype);
    XML_SetProcessingInstructionHandler(r.parser, onInstruction);
    // The whole text goes in as one final piece, so an element left open at the end is an error
    // and not a wait for more.
    bool parsed = XML_Parse(r.parser, svg.data(), static_cast<int>(svg.size()), XML_TRUE) != XML_STATUS_ERROR;
    // A stop by onText or onDoctype also ends in an error, but has already put its own problem in
    // the list.
    if (!parsed && XML_GetErrorCode(r.parser) != XML_ERROR_ABORTED)
        r.problems.push_back(file + ": line " + std::to_string(XML_GetCurrentLineNumber(r.parser)) +
                             ": not well-formed XML: " + XML_ErrorString(XML_GetErrorCode(r.parser)));
    // Comes after the last use of the error and line number, which are read from the parser.
    XML_ParserFree(r.parser);
    // Only after a full parse are all gradients known. After a broken one, a reference to a
    // gradient further down would be reported wrongly.
    if (parsed)
        for (auto& ref : r.references)
            if (!r.gradients.count(ref.id))
                r.problems.push_back(ref.where + ": url(#" + ref.id + ") names no gradient of this file");
    return r.problems;
}

}  // namespace authoring
