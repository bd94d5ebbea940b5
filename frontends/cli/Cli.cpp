// Parses the command line and runs play, run, validate, explore, map, snapshot or sound.
#include "frontends/cli/Cli.h"

#include <fstream>
#include <iostream>

#include "authoring/ExploreCommand.h"
#include "authoring/ValidateCommand.h"
#include "frontends/common/CommandLine.h"
#include "frontends/cli/ScriptRunner.h"
#include "frontends/cli/Session.h"
#include "frontends/cli/SnapshotCommand.h"
#include "frontends/cli/SoundCommand.h"
#include "frontends/cli/TextPlay.h"

namespace cli {

namespace {

const char* const kUsage =
    "usage: escape [options] COMMAND\n"
    "commands:\n"
    "  play          play in the terminal (also with a screen reader)\n"
    "  run SCRIPT [--snapshots DIR]\n"
    "                run a script of taps, waits and expectations (a file, or - for standard input);\n"
    "                with --snapshots, a PNG of every screen a tap acts on and at each snapshot line\n"
    "  validate      check the content pack\n"
    "  explore [--json FILE] [--walkthrough FILE] [--max-states N] [--jobs N]\n"
    "          [--by-hint-step] [--plain] [--progress]\n"
    "                prove that the game can be finished: every state a player can reach\n"
    "  map [--out FILE.dot]  the game scenes and their links as a Graphviz graph\n"
    "  snapshot --scene NAME | --closeup N | --title | --ending | --settings [--out FILE.png] [--width PX]\n"
    "  snapshot --contact-sheet DIR\n"
    "                draw a screen (or, with --save FILE, the saved game) or sheets of every\n"
    "                scene, close-up and icon to PNG without a display (a build with SDL2)\n"
    "  sound NAME [--wav FILE] [--rate HZ]\n"
    "                render a sound of the pack (se00..se25, bgm1, bgm2); write it as WAV\n"
    "options:\n"
    "  --content DIR  use the content pack in DIR instead of the built-in one\n"
    "  --save FILE    keep the saved game in FILE (play defaults to the user's data folder,\n"
    "                 run to a store in memory)\n"
    "  --no-save      keep the saved game in memory only\n"
    "  --lang ja|en   the system language the game sees\n"
    "  --scene NAME   start in this top-level scene instead of splash\n"
    "  --log          echo the engine log to standard error\n";

// `shared` takes the options as typed; parse copies the session's part of them into `session`, and
// the commands adjust that copy before a Session is opened.
struct Options {
    frontend::SharedOptions shared;
    SessionOptions session;
    std::vector<std::string> words;  // the command and its arguments
};

// Expects `error` to be empty on entry, since the result is whether it still is at the end.
// Options before the command and after it go through the same loop, so their meaning can depend on
// whether a command has been seen yet.
bool parse(const std::vector<std::string>& args, Options& o, std::string& error) {
    frontend::OptionTable table;
    frontend::addSharedOptions(table, o.shared);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Worked out again for each argument, because the command may only just have been added.
        // Thus `snapshot --scene X` keeps `--scene` among the command's words, while `--scene X
        // snapshot` leaves it to the shared options as the scene to start in.
        bool snapshot = !o.words.empty() && o.words[0] == "snapshot";
        if (snapshot && a == "--scene") {
            o.words.push_back(a);  // the game scene to draw
            continue;
        }
        // The shared table is asked before the command's own options, so a command listed below
        // cannot have an option with a shared name unless it gets an exception like the one for
        // `--scene` above.
        frontend::OptionTable::Took took = table.take(args, i, error);
        if (took == frontend::OptionTable::Took::Failed) return false;
        if (took == frontend::OptionTable::Took::Yes) continue;
        // These commands receive unknown words unjudged and must report bad options themselves.
        // For the others, such as play and validate, an unknown option is an error here.
        if (!o.words.empty() &&
            (o.words[0] == "explore" || o.words[0] == "map" || o.words[0] == "sound" || o.words[0] == "run" ||
             snapshot)) {
            o.words.push_back(a);  // their own options
        } else if (frontend::isOption(a)) {
            error = "unknown option " + a;
            return false;
        } else {
            o.words.push_back(a);
        }
    }
    // An empty command line fails here, which lets runMain read the first word without a check.
    if (o.words.empty()) error = "no command given";
    o.session.contentDir = o.shared.contentDir;
    o.session.savePath = o.shared.savePath;
    o.session.language = o.shared.language;
    o.session.firstScene = o.shared.firstScene;
    return error.empty();
}

// Returns 0 or the exit status 1, having already printed the reason, so callers just pass a
// nonzero status on. The session must be opened before it can boot a scene.
int openAndBoot(Session& session, const Options& o, std::ostream& err) {
    std::string error;
    if (!session.open(o.session, error)) {
        err << "escape: " << error << "\n";
        return 1;
    }
    if (!session.boot(o.session.firstScene)) {
        err << "escape: cannot start the top-level scene \"" << o.session.firstScene << "\"\n";
        return 1;
    }
    return 0;
}

int play(Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    // The default file is used only if the player chose neither `--save` nor `--no-save`. run has
    // no such step, so without `--save` its path stays as parse left it.
    if (!o.shared.saveGiven && !o.shared.noSave) o.session.savePath = defaultSavePath();
    Session session;
    if (int status = openAndBoot(session, o, err)) return status;
    return playText(session, in, out);
}

int run(Options& o, std::istream& in, std::ostream& out, std::ostream& err) {
    std::string snapshotDir, error;
    std::vector<std::string> scripts;
    frontend::OptionTable table;
    table.text("--snapshots", snapshotDir);
    // Parsing starts at word 1 to skip "run" itself. Every word that is not an option is
    // collected, and the count is checked afterwards: `run a b` parses but leaves two scripts and
    // so is a usage error.
    bool parsed = table.parse(o.words, 1, [&scripts](const std::string& word, std::string&) {
        scripts.push_back(word);
        return true;
    }, error);
    if (!parsed || scripts.size() != 1) {
        err << "escape: " << (parsed ? "run takes one SCRIPT and may take --snapshots DIR" : error) << "\n" << kUsage;
        return 2;
    }
    const std::string& name = scripts[0];
    // Opened before the session, so an unreadable script ends with status 2 without booting the
    // game. For "-" the stream stays unopened and `in` is read instead.
    std::ifstream file;
    if (name != "-") {
        file.open(name);
        if (!file) {
            err << "escape: cannot read the script " << name << "\n";
            return 2;
        }
    }
    Session session;
    if (int status = openAndBoot(session, o, err)) return status;
    // Set up after the boot and before the script's first line, so that the script runs with
    // snapshots already in place; a failure here ends the run with status 1.
    if (!snapshotDir.empty()) {
        session.snapshots = scriptSnapshots(snapshotDir, session, error);
        if (!session.snapshots) {
            err << "escape: " << error << "\n";
            return 1;
        }
    }
    // The flush below comes first in its condition, so it happens even after a failed script. A
    // failed write turns status 0 into 1 but never replaces the script's own failure status.
    int status = runScript(session, name == "-" ? in : file, name == "-" ? "stdin" : name, out, err);
    // The last save before the run ends is part of the run.
    if (!session.flush() && status == 0) {
        err << "escape: the saved game could not be written at the end of the run (see the log)\n";
        status = 1;
    }
    return status;
}

}  // namespace

int runMain(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
    Options o;
    std::string error;
    if (!parse(args, o, error)) {
        err << "escape: " << error << "\n" << kUsage;
        return 2;
    }
    // Done after all options are read, so `--no-save` wins over `--save` whichever comes first.
    if (o.shared.noSave) o.session.savePath.clear();
    // The session options hold plain pointers to the caller's streams, which must outlive the
    // command.
    if (o.shared.echoLog) o.session.logEcho = &err;
    o.session.out = &out;
    const std::string& command = o.words[0];
    if (command == "play") return play(o, in, out, err);
    if (command == "run") return run(o, in, out, err);
    if (command == "validate") return authoring::validateCommand(o.session, out, err);
    if (command == "explore") return authoring::exploreCommand(o.session, o.words, out, err);
    if (command == "map") return authoring::mapCommand(o.session, o.words, out, err);
    if (command == "snapshot") return snapshotCommand(o.session, o.words, out, err);
    if (command == "sound") return soundCommand(o.session, o.words, out, err);
    // Asked-for help goes to `out` with status 0, whereas the usage text after a mistake goes to
    // `err` with status 2.
    if (command == "help") {
        out << kUsage << "in play:\n" << playHelp();
        return 0;
    }
    err << "escape: unknown command \"" << command << "\"\n" << kUsage;
    return 2;
}

}  // namespace cli
