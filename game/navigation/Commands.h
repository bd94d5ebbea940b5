// The 120 navigation commands as data. A command is a list of rules tried
// in order; the first whose tests all hold runs its effects in order and
// then its moves (none: the command does nothing at all). MoveMethod runs
// them; the validator and the explorer read the possible targets from here.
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

// Every command: the plain ones first, then those with conditions.
const std::vector<NavigationCommand>& navigationCommands();
// The command of that name, or null.
const NavigationCommand* findCommand(const std::string& name);
// The names of all 120 commands, in table order.
const std::vector<std::string>& commandNames();
// Every game scene the command can move to, in rule order, each once;
// empty for an unknown command.
std::vector<std::string> commandTargets(const std::string& command);
