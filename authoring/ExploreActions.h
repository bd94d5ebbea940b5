// What the explorer may do in a state, as lines of a `run` script, so that
// every path it finds replays as a script and every script line goes
// through the same hit test as a finger.
#pragma once
#include <string>
#include <vector>

#include "authoring/CliSession.h"
#include "authoring/ExploreSolutions.h"

namespace engine {
class Component;
class SceneObject;
class World;
}

namespace authoring {


struct Action {
    // Examine: selecting an item and tapping its slot again, which opens its
    // close-up.
    enum Kind { Tap, Examine, Solve, Wait, Restart };
    Kind kind = Tap;
    std::string label;   // for the report: "tap door", "slot 0; tap door", "solve pass1", "wait"
    std::string puzzle;  // Solve: the puzzle id
    // The script lines ("select N" for the slot of item N, see runLines).
    // Filled in when the action is first done: the waits
    // that let a fade finish, the steps of a wait, belong to the action.
    std::vector<std::string> lines;
    // A tap on a control whose navigation command moves to this game scene
    // and does nothing else; "" for any other action.
    std::string walkTo;
};

// The hint button, its panels and the settings window: the search leaves
// the components of these types alone. Hint flags only decide which hints
// show; that the hint changes nothing else the explorer proves apart, by
// playing it with each outcome of its ad (ExploreHints).
bool isHintOrSettingsType(const std::string& typeName);

// Scenery on a timer: the object a component shows and hides on timed
// events of its own for as long as its game scene shows, when nothing in it
// takes or blocks taps (cube3_5's neon sign, Room3_neome); null for any
// other component. What it shows and its timer are no part of a state:
// nothing reads them and the loop never moves on.
const engine::SceneObject* sceneryShownBy(const engine::Component& component);

// Timed events pending for the components of the top-level scene, those of
// the hint and settings types and the scenery left out.
int pendingEvents(engine::World& world);

// The components of the top-level scene with a pending timed event, by
// path and type: what a state's fingerprint knows of its timers. The
// message popup's is left out: it only closes the popup, which shows.
std::string timedComponents(engine::World& world);

// In drawing order: a tap on every control a finger can reach (buttons of
// the hint and settings windows left out: they never change the game's
// progress; buttons that feed a puzzle too: only their solution presses
// them); for each inventory slot, selecting its item and tapping it again
// (the close-up) or tapping a control that may use it (not the navigation
// commands, which never look at the selection); the solution of each puzzle
// whose buttons are shown; waiting while a timed event is pending; and, in
// the main game scene, closing and restarting the app and continuing.
std::vector<Action> availableActions(Session& session, const Solutions& solutions);

// A selection left over after an action is put down the player's way: the
// selected slot tapped again opens the close-up, and closing it deselects.
// Selecting again is always one tap away, so a state with a selection and
// the same state without one can reach the same states; the search keeps
// only the latter. Over an open close-up of item K, another selected item
// is swapped for K by tapping K's slot. The taps go to `lines`.
void dropSelection(Session& session, std::vector<std::string>& lines);

// On the title: taps Continue (Title.OnLoadBtn) and closes the interstitial
// ad that follows, adding the lines; nothing when there is no Continue.
void continueGame(Session& session, std::vector<std::string>& lines);

// A message popup left open after an action is tapped away, as a player
// does; it would close by itself a moment later. The taps go to `lines`.
void dropMessage(Session& session, std::vector<std::string>& lines);

// The tap line of the first control a finger can reach that is bound to
// Type.Operation; "" when none is.
std::string tapLineFor(Session& session, const std::string& type, const std::string& operation);

// The tap lines of the controls a finger can reach that lie in `root`'s
// tree, in drawing order.
std::vector<std::string> tapLinesWithin(Session& session, const engine::SceneObject& root);

// The item close-up that is open, if any.
engine::SceneObject* openCloseUp(Session& session);

// True when a component of the game scene on the stage has a timed event
// pending: it may fire while a close-up is open.
bool stageHasTimedEvents(engine::World& world);

// True when a close-up is open that offers nothing but its close button:
// the state it makes is the one before with the close-up open, so the
// search does not keep it.
bool inertCloseUp(Session& session);

// Runs script lines; false with `failure` at the first that cannot be done.
// Besides the `run` commands, "select N" taps the slot that holds item N:
// the explorer's lines name items, not slots, because which slot an item
// sits in depends on the order of pickups. `concrete` gets the lines as a
// `run` script says them.
bool runLines(Session& session, const std::vector<std::string>& lines, std::string& failure,
              std::vector<std::string>* concrete = nullptr);

// Lets a fade or the splash finish and a new top-level scene start, in
// steps of 0.1 s added to `lines`.
void settle(Session& session, std::vector<std::string>& lines);

// The puzzle ids of the puzzle buttons a finger can reach right now.
std::vector<std::string> shownPuzzles(Session& session);

}  // namespace authoring
