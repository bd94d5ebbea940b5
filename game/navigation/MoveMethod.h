// MoveMethod: the navigation commands (Goto + game-scene name) of the
// NavigationTable, one registered operation each. Hotspots bind to them by
// name; area scripts and timed events run them through runCommand on the
// MoveMethod of their own scene object.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Move;
class Item;
class NavigationTable;
struct NavigationCommand;

class MoveMethod : public engine::Component {
public:
    void onCreate() override;
    // Runs the navigation command of that name ("GotoNaka1").
    void runCommand(const std::string& command);
    // runCommand on the MoveMethod of `component`'s own object; a content
    // error is logged when that object carries none.
    static void run(engine::Component& component, const std::string& command);

    // One operation per command of `table`, under the command's name.
    static void describe(engine::TypeBuilder<MoveMethod>& t, std::shared_ptr<const NavigationTable> table);

    engine::Ref<Move> move;
    engine::Ref<Item> item;

private:
    void follow(const NavigationCommand& command);
};
