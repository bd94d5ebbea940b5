// The map subcommand: game scenes as nodes clustered by region, the links
// of their templates (Reachability) as edges. Scenes that cannot be
// reached from room1 are drawn dashed, links to missing templates red.
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>

#include "authoring/ExploreCommand.h"
#include "engine/content/Template.h"
#include "engine/content/TemplateCache.h"
#include "frontends/common/CommandLine.h"
#include "frontends/common/Reachability.h"
#include "game/navigation/NavigationTable.h"

namespace authoring {

namespace {

// DOT takes a bare name only if it is a number or made of letters, digits and underscores; in
// quotes, a name with a hyphen or a space works too.
std::string quoted(const std::string& name) { return "\"" + name + "\""; }

// A path for the shell, in single quotes.
std::string shellQuoted(const std::string& path) {
    // Within single quotes the shell takes everything literally except the quote itself. So each
    // one closes the string, adds an escaped quote and opens it again: it's.dot becomes
    // 'it'\''s.dot'.
    std::string out = "'";
    for (char c : path) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Three sets decide the drawing: `present` has the scenes with a template, `reached` those that
// can be got to from room1, and `placed` those already written as nodes.
std::string worldMap(const engine::ResourceIndex& resources, const engine::TypeRegistry& types,
                     const NavigationTable& navigation) {
    engine::TemplateCache templates(types, resources);
    std::set<std::string> reached = frontend::reachableScenes(templates, navigation, "room1");
    std::set<std::string> present;
    // The 11 cut off is the length of "gameScenes/". Names with a dot in them are left out.
    for (auto& name : resources.namesUnder("gameScenes/"))
        if (name.find('.') == std::string::npos) present.insert(name.substr(11));

    std::ostringstream dot;
    dot << "digraph world {\n  rankdir=LR;\n  node [shape=box, fontsize=10];\n";
    std::set<std::string> placed;
    // A missing template is tested for first, so such a scene is red whether or not it can be
    // reached.
    auto node = [&](const std::string& scene) {
        placed.insert(scene);
        dot << "    " << quoted(scene);
        if (!present.count(scene)) dot << " [color=red, fontcolor=red]";
        else if (!reached.count(scene)) dot << " [style=dashed]";
        dot << ";\n";
    };
    for (auto& region : navigation.regions()) {
        // Graphviz draws a box around a subgraph only when its name begins with "cluster"; without
        // that prefix the regions would not show.
        dot << "  subgraph " << quoted("cluster_" + region.prefix) << " {\n    label=" << quoted(region.prefix) << ";\n";
        for (auto& scene : region.scenes) node(scene);
        dot << "  }\n";
    }
    // Scenes that no region lists still get their node, outside the clusters; `placed` keeps the
    // others from being written twice.
    for (auto& scene : present)
        if (!placed.count(scene)) node(scene);
    for (auto& scene : present) {
        auto parsed = templates.get("gameScenes/" + scene);
        if (!parsed) continue;
        // A target without a template that no region lists has no node line of its own. DOT makes
        // the node from the edge, in the default style, and only the edge is red.
        for (auto& next : frontend::sceneExits(*parsed, navigation)) {
            dot << "  " << quoted(scene) << " -> " << quoted(next);
            if (!present.count(next)) dot << " [color=red]";
            dot << ";\n";
        }
    }
    dot << "}\n";
    return dot.str();
}

}  // namespace

// Returns 2 for a command line it cannot take, 1 when the content, the writing or the rendering
// fails, and 0 otherwise.
int mapCommand(const SessionOptions& options, const std::vector<std::string>& words, std::ostream& out,
               std::ostream& err) {
    std::string file, error;
    frontend::OptionTable table;
    table.text("--out", file);
    if (!table.parse(words, 1, [](const std::string& word, std::string& failure) {
            failure = "unexpected argument " + word;
            return false;
        }, error)) {
        err << "escape: map: " << error << "\nusage: escape map [--out FILE.dot]\n";
        return 2;
    }
    Session session;
    if (!session.openContent(options, err)) return 1;
    std::string dot = worldMap(session.resources(), session.types(), session.navigation());
    // Without --out the graph text is all that goes to `out`, so it can be piped straight on, and
    // no picture is made.
    if (file.empty()) {
        out << dot;
        return 0;
    }
    // The unnamed stream is closed at the end of this statement, so the text is on its way to the
    // file before the lines below open it and run dot on it.
    std::ofstream(file) << dot;
    if (!std::ifstream(file)) {
        err << "escape: cannot write " << file << "\n";
        return 1;
    }
    out << "map: " << file << "\n";
    // A machine without Graphviz is no failure: the DOT file is written and is the result.
    if (std::system("command -v dot >/dev/null 2>&1") != 0) return 0;
    // Only a final .dot is replaced: world.dot gives world.svg, but world.txt gives world.txt.svg.
    std::string svg = (file.size() > 4 && file.compare(file.size() - 4, 4, ".dot") == 0 ? file.substr(0, file.size() - 4) : file) + ".svg";
    if (std::system(("dot -Tsvg " + shellQuoted(file) + " -o " + shellQuoted(svg)).c_str()) != 0) {
        err << "escape: dot could not render " << file << "\n";
        return 1;
    }
    out << "map: " << svg << "\n";
    return 0;
}

}  // namespace authoring
