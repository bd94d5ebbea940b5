/*
 * Drives a small game world for the area tests: scenes are changed through the Move component and
 * items are picked by tapping icons, so the game's own code does the work. After an action one
 * frame is stepped, which lets deferred destructions and moves happen before a test looks. The log
 * and the sounds are records shared by the helpers, and where each is cleared decides what a test
 * can still read. expectSetups builds on this to check a table of game states against two
 * templates.
 */
#include "tests/game/areas/AreaWorld.h"

#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/navigation/Move.h"

namespace areas_test {

AreaWorld::AreaWorld() {
    addFixtures("areas");
    start("en");
    world->loadScene("main");
    world->step(kFrame);
    clearRecords();
}

Item& AreaWorld::bar() const { return *Item::find(*world); }

void AreaWorld::show(const std::string& sceneName) {
    // Cleared before the move, so that whatever the new scene logs while being set up can still be
    // read through errors() and logged().
    log.clear();
    world->findAny("Move")->getComponent<Move>()->OnMove(sceneName);
    world->step(kFrame);
    audio.clear();
}

engine::SceneObject& AreaWorld::scene() const {
    engine::SceneObject* current = nullptr;
    // A scene on its way out stays among the children until it is destroyed, so it is passed over;
    // of the rest the last one wins. The stage must hold at least one, as the result is
    // dereferenced.
    for (auto& child : world->findAny("stage")->children())
        if (!child->destroyPending()) current = child.get();
    return *current;
}

void AreaWorld::run(engine::Component& component, const std::string& operation, const engine::Arg& arg) {
    // Not fatal: an operation that is not registered is reported by name and the frame still runs.
    EXPECT_TRUE(world->call(component, operation, arg)) << operation;
    world->step(kFrame);
}

void AreaWorld::select(int itemNumber) {
    bar().OnGet(itemNumber);
    const std::vector<int>& positions = state().positions;
    // The icons are numbered by slot, not by item: if item 7 lies in slot 2, it is "icon2" that is
    // tapped. An item found in no slot taps nothing.
    for (size_t slot = 0; slot < positions.size(); ++slot)
        if (positions[slot] == itemNumber) bar().OnClickIcon(world->findAny("icon" + std::to_string(slot)));
    world->step(kFrame);
    clearRecords();
}

void AreaWorld::fillBar(int except) {
    // Item numbers 0 to 19 are tried until the bar is full. The upper bound ends the loop even if
    // slots stay free.
    for (int n = 0; n < 20 && bar().hasFreeSlot(); ++n)
        if (n != except) bar().OnGet(n);
    world->step(kFrame);
    clearRecords();
}

bool AreaWorld::active(const std::string& name) const {
    // A missing object reads as not active, just like a hidden one; gone() tells the two apart.
    engine::Ref<engine::SceneObject> object = world->findAny(name);
    return object && object->activeSelf();
}

std::string AreaWorld::text(const std::string& labelObject) const {
    return world->findAny(labelObject)->getComponent<engine::Label>()->text();
}

std::string AreaWorld::look(const std::string& child) const {
    engine::SceneObject* object = scene().child(child);
    // An object marked for destruction already counts as gone, even before the frame that removes
    // it.
    if (!object || object->destroyPending()) return "gone";
    return object->activeSelf() ? "shown" : "hidden";
}

std::string AreaWorld::message() const {
    return active("Message") ? world->findAny("Message")->child("text")->getComponent<engine::Label>()->text() : "";
}

bool AreaWorld::logged(const std::string& part) const {
    for (const engine::LogLine& line : log.lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

std::vector<std::string> AreaWorld::errors() const {
    std::vector<std::string> out;
    for (const engine::LogLine& line : log.lines())
        if (line.level == engine::LogLevel::Error) out.push_back(line.text);
    return out;
}

void AreaWorld::clearRecords() {
    audio.clear();
    log.clear();
}

void expectSetups(const std::string& shownTemplate, const std::string& hiddenTemplate, const Expectations& defaults,
                  const std::vector<SetupCase>& cases) {
    for (const SetupCase& c : cases)
        for (bool templateActive : {true, false}) {
            // A new world for each case and template, so no state carries over from one row to the
            // next.
            AreaWorld w;
            // The state has to be ready before the scene is shown, since showing it runs the
            // set-up being tested.
            c.prepare(w.state());
            w.show(templateActive ? shownTemplate : hiddenTemplate);
            Expectations expected = defaults;
            // A change replaces the default for its name, or adds an object that the defaults
            // leave out.
            for (auto& [name, e] : c.changes) expected[name] = e;
            for (auto& [name, e] : expected) {
                SCOPED_TRACE(std::string(c.name) + ", " + name + (templateActive ? " (shown" : " (hidden") +
                             " in the template)");
                EXPECT_EQ(w.gone(name), e == Expect::Gone);
                if (e == Expect::Gone) continue;
                // Kept follows the template: shown when the template shows it, hidden when it does
                // not. Shown and Hidden must come out the same from both templates, which proves
                // that set-up really set them.
                bool shown = e == Expect::Shown || (e == Expect::Kept && templateActive);
                EXPECT_EQ(w.active(name), shown);
            }
        }
}

}  // namespace areas_test
