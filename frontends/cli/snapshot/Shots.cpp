#include "frontends/cli/snapshot/Shots.h"

#include <sstream>

#include "engine/services/Tweens.h"
#include "frontends/cli/Commands.h"

namespace cli {

namespace {

// Long enough for any fade-in or opening animation; a screen that still
// animates after it is drawn as it stands.
constexpr double kSettleLimit = 5;

// Fades and tweens (a close-up zooming open) run to their end.
void settle(Session& session) {
    session.frame();
    for (double t = 0; (session.fading() || session.world().tweens().running() > 0) && t < kSettleLimit;
         t += Session::kFrame)
        session.frame();
}

bool run(Session& session, const std::string& line, std::string& error) {
    std::ostringstream ignored;
    std::string failure;
    if (runCommand(session, splitCommand(line), ignored, failure)) return true;
    error = line + ": " + failure;
    return false;
}

}  // namespace

std::string shotName(const Shot& shot) {
    switch (shot.kind) {
        case Shot::Kind::Scene: return shot.scene;
        case Shot::Kind::CloseUp: return "closeup " + std::to_string(shot.item);
        case Shot::Kind::Title: return "title";
        case Shot::Kind::Ending: return "ending";
        case Shot::Kind::Settings: return "settings";
        case Shot::Kind::Saved: return "saved game";
    }
    return "";
}

bool moveToScene(Session& session, const std::string& scene, std::string& error) {
    if (!session.resources().has("gameScenes/" + scene)) {
        error = "no game scene \"" + scene + "\" (gameScenes/" + scene + ".json) in the pack";
        return false;
    }
    if (!run(session, "goto " + scene, error)) return false;
    settle(session);
    return true;
}

bool stageShot(Session& session, SessionOptions options, const Shot& shot, std::string& error) {
    if (shot.kind != Shot::Kind::Saved) options.savePath.clear();
    options.saveReadOnly = !options.savePath.empty();
    if (!session.open(options, error)) return false;
    // A saved game is continued as a player does: Continue on the title
    // (which tells the main scene to restore it); a pack without a title
    // starts the main scene directly.
    bool continueSaved = shot.kind == Shot::Kind::Saved && session.resources().has("scenes/title");
    std::string top = shot.kind == Shot::Kind::Title || continueSaved ? "title"
                      : shot.kind == Shot::Kind::Ending             ? "ending"
                                                                    : "main";
    if (!session.boot(top)) {
        error = "cannot start the top-level scene \"" + top + "\"";
        return false;
    }
    settle(session);
    if (continueSaved) {
        if (!run(session, "tap ContinueBtn", error)) return false;
        settle(session);
    }
    switch (shot.kind) {
        case Shot::Kind::Scene: return moveToScene(session, shot.scene, error);
        case Shot::Kind::CloseUp:
            // The item alone in the bar; tapping it while it is selected opens its close-up.
            if (!run(session, "give " + std::to_string(shot.item), error) || !run(session, "slot 0", error) ||
                !run(session, "slot 0", error))
                return false;
            break;
        case Shot::Kind::Settings:
            if (!run(session, "tap Settings", error)) return false;
            break;
        default: break;
    }
    settle(session);
    return true;
}

}  // namespace cli
