// The hint flows the explorer plays (see ExploreHints.h).
#include "authoring/ExploreHints.h"

#include <algorithm>

#include "authoring/ExploreActions.h"
#include "engine/runtime/World.h"
#include "engine/services/ads/SimulatedAdNetwork.h"
#include "frontends/common/TapTargets.h"
#include "game/hints/AdMobReward.h"
#include "game/hints/Hint.h"
#include "game/hints/Hint2.h"
#include "game/hints/HintMessage.h"

namespace authoring {

namespace {

enum class Step {
    OpenHint,          // the hint button: the offer, or the hint page at once
    AwaitLoaded,       // the rewarded advertisement loaded
    Watch,             // the offer's watch button
    AwaitAd,           // the advertisement on screen
    WatchToReward,     // its countdown played out
    CloseAd,           // its close button
    Decline,           // the offer's close button
    NetworkDown,       // the platform reports no network
    AwaitLoadFailure,  // the next advertisement has failed to load
    CloseNotLoaded,    // the panel saying that no advertisement could be loaded
    ReadPage,          // every control of the hint page tapped, the window each opens closed, the page closed
};

struct Outcome {
    const char* name;
    std::vector<Step> steps;
};

// A failed load is brought about as a player meets it: the advertisement
// that was loaded is closed early while the network is down, so the one
// loaded in its place fails, and the player asks for it.
const Outcome kOutcomes[] = {
    {"rewarded",
     {Step::OpenHint, Step::AwaitLoaded, Step::Watch, Step::AwaitAd, Step::WatchToReward, Step::CloseAd,
      Step::ReadPage}},
    {"closed early", {Step::OpenHint, Step::AwaitLoaded, Step::Watch, Step::AwaitAd, Step::CloseAd, Step::Decline}},
    {"failed to load",
     {Step::OpenHint, Step::AwaitLoaded, Step::NetworkDown, Step::Watch, Step::AwaitAd, Step::CloseAd,
      Step::AwaitLoadFailure, Step::Watch, Step::CloseNotLoaded}},
    {"declined", {Step::OpenHint, Step::Decline}},
};

const double kStep = 0.1;           // virtual seconds a step of waiting
const double kMostLoadWait = 10.0;  // longer than any load the network simulates
const double kMostShowWait = 2.0;
const int kFramesAfterTap = 3;  // a reward earned is shown one frame after the ad closed

engine::RewardedAd* rewardedAd(Session& session) {
    engine::RewardedAd* ad = nullptr;
    session.world().forEachActive([&](engine::SceneObject& o) {
        for (auto& c : o.components())
            if (auto* reward = dynamic_cast<AdMobReward*>(c.get()); reward && reward->rewardedAd)
                ad = reward->rewardedAd.get();
    });
    return ad;
}

bool adLoaded(Session& session) {
    engine::RewardedAd* ad = rewardedAd(session);
    return ad && ad->isLoaded();
}

bool adShown(Session& session) {
    std::string problem;
    return frontend::findTapTarget(session.world(), "AdClose", problem).object != nullptr;
}

// Steps the virtual clock until `done` holds, at most `seconds`.
template <class Done>
bool waitFor(Session& session, double seconds, Done done) {
    for (double waited = 0; !done(); waited += kStep) {
        if (waited >= seconds) return false;
        session.world().step(kStep);
    }
    return true;
}

bool tap(Session& session, const std::string& line, std::string& failure) {
    if (!runLines(session, {line}, failure)) return false;
    std::vector<std::string> ignored;
    settle(session, ignored);
    for (int i = 0; i < kFramesAfterTap; ++i) session.frame();
    return true;
}

// Taps the first control bound to Type.Operation; `what` names it in the
// failure.
bool tapBound(Session& session, const char* type, const char* operation, const char* what, std::string& failure) {
    std::string line = tapLineFor(session, type, operation);
    if (line.empty()) {
        failure = what + std::string(" (") + type + "." + operation + ") cannot be tapped";
        return false;
    }
    return tap(session, line, failure);
}

engine::SceneObject* hintPage(Session& session) {
    engine::SceneObject* page = nullptr;
    session.world().forEachActive([&](engine::SceneObject& o) {
        for (auto& c : o.components())
            if (c->typeName() == "Hintpage") page = &o;
    });
    return page;
}

bool readPage(Session& session, std::string& failure) {
    engine::SceneObject* page = hintPage(session);
    const std::string close = tapLineFor(session, "Hintpage", "CloseHintPage");
    if (!page || close.empty()) {
        failure = page ? "the hint page's close button (Hintpage.CloseHintPage) cannot be tapped"
                       : "the hint page did not open";
        return false;
    }
    for (const std::string& line : tapLinesWithin(session, *page)) {
        if (line == close) continue;
        if (!tap(session, line, failure)) return false;
        if (!tapLineFor(session, "Hint2", "OnClose_mado").empty() &&
            !tapBound(session, "Hint2", "OnClose_mado", "the hint window's close button", failure))
            return false;
    }
    return tap(session, close, failure);
}

bool shown(const engine::SceneObject* panel) { return panel && panel->activeInHierarchy(); }

// The first of the hint's panels or the advertisement that is still on
// screen, as the player sees it; "" when all are closed.
std::string panelLeftOpen(Session& session) {
    if (adShown(session)) return "the advertisement";
    std::string open;
    session.world().forEachActive([&](engine::SceneObject& o) {
        for (auto& c : o.components()) {
            if (!open.empty()) return;
            if (auto* hint = dynamic_cast<Hint*>(c.get())) {
                if (shown(hint->hintinfo.get())) open = "the offer";
                else if (shown(hint->hintpage.get())) open = "the hint page";
            } else if (auto* reward = dynamic_cast<AdMobReward*>(c.get()); reward && shown(reward->nonloadinfo.get())) {
                open = "the no-advertisement panel";
            } else if (auto* message = dynamic_cast<HintMessage*>(c.get());
                       message && message->hint_mado && shown(&message->hint_mado->object())) {
                open = "the hint window";
            }
        }
    });
    return open;
}

bool playStep(Session& session, Step step, HintFlow& flow) {
    std::string& failure = flow.failure;
    auto* network = dynamic_cast<engine::SimulatedAdNetwork*>(session.world().ads());
    switch (step) {
        case Step::OpenHint:
            if (!tapBound(session, "Hint", "OpenHintinfo", "the hint button", failure)) return false;
            flow.watchLine = tapLineFor(session, "AdMobReward", "UserChoseToWatchAd");
            flow.offered = !flow.watchLine.empty();
            return true;
        case Step::AwaitLoaded:
            if (waitFor(session, kMostLoadWait, [&] { return adLoaded(session); })) return true;
            failure = "the rewarded advertisement did not load";
            return false;
        case Step::Watch:
            return tapBound(session, "AdMobReward", "UserChoseToWatchAd", "the offer's watch button", failure);
        case Step::AwaitAd:
            if (waitFor(session, kMostShowWait, [&] { return adShown(session); })) return true;
            failure = "the advertisement did not show";
            return false;
        case Step::WatchToReward:
            if (!network) {
                failure = "no simulated ad network";
                return false;
            }
            waitFor(session, network->settings().adSeconds + kStep, [] { return false; });
            return true;
        case Step::CloseAd:
            return tap(session, "tap AdClose", failure);
        case Step::Decline:
            return tapBound(session, "Hint", "CloseHintInfo", "the offer's close button", failure);
        case Step::NetworkDown:
            session.platform().setNetworkReachable(false);
            return true;
        case Step::AwaitLoadFailure:
            waitFor(session, 1.0, [] { return false; });
            if (!adLoaded(session)) return true;
            failure = "an advertisement loaded while the network was down";
            return false;
        case Step::CloseNotLoaded:
            return tapBound(session, "AdMobReward", "CloseNonloadinfo", "the no-advertisement panel's close button",
                            failure);
        case Step::ReadPage:
            return readPage(session, failure);
    }
    return false;
}

}  // namespace

const std::vector<std::string>& hintOutcomes() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Outcome& o : kOutcomes) out.push_back(o.name);
        return out;
    }();
    return names;
}

bool hintButtonShown(Session& session) { return !tapLineFor(session, "Hint", "OpenHintinfo").empty(); }

HintFlow playHintFlow(Session& session, std::size_t outcome) {
    const Outcome& o = kOutcomes[std::min(outcome, std::size(kOutcomes) - 1)];
    HintFlow flow;
    flow.outcome = o.name;
    flow.played = true;
    const bool reachable = session.platform().networkReachable();
    for (Step step : o.steps) {
        if (!playStep(session, step, flow)) {
            flow.played = false;
            break;
        }
        if (step == Step::OpenHint && !flow.offered) {
            // The hint needs no unlock, or has one already: the page at once.
            flow.outcome = "no offer";
            flow.played = readPage(session, flow.failure);
            break;
        }
    }
    if (std::string open = panelLeftOpen(session); flow.played && !open.empty()) {
        flow.played = false;
        flow.failure = open + " is left open";
    }
    session.platform().setNetworkReachable(reachable);
    return flow;
}

}  // namespace authoring
