// The navigation commands as data. A command is a list of rules tried in
// order; the first whose tests all hold runs its effects in order and then
// its moves (none: the command does nothing at all). MoveMethod runs them;
// NavigationTable puts the plain ones of the content and those with
// conditions of Commands.cpp together.
#pragma once
#include <string>
#include <vector>

#include "game/state/Global.h"

struct CommandTest {
    enum Kind { From, ItemUsed, ItemNotUsed, ItemNotFound, FlagSet, FlagNotSet, ModoriIs };
    Kind kind;
    std::string scene{};  // From, ModoriIs
    int item = -1;      // ItemUsed, ItemNotUsed, ItemNotFound
    bool Global::*flag = nullptr;
};

struct CommandEffect {
    enum Kind { Sound, PlayBgm, PlayBgm2, StopBgm, StopBgm2, SetFlag, ClearFlag, SetModori };
    Kind kind;
    int sound = 0;
    bool Global::*flag = nullptr;
    std::string scene{};  // SetModori
};

struct CommandRule {
    std::vector<CommandTest> tests;  // none: always holds
    std::vector<CommandEffect> effects;
    std::vector<std::string> moves;  // game scenes placed one after the other
};

struct NavigationCommand {
    std::string name;
    std::vector<CommandRule> rules;
};

// "Goto" + a game scene's name with its first letter upper case ("GotoNaka2_3key").
bool isPlainCommandName(const std::string& command);
// The plain command: it moves to the scene named after it (GotoNaka1 -> naka1).
NavigationCommand plainCommand(const std::string& command);
// The commands that test the game state or play a sound or set a flag of their own.
std::vector<NavigationCommand> conditionalCommands();
