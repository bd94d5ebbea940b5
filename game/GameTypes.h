// The game's registration function: every component type of the game, by
// the name content uses for it. Each group registers its own types.
#pragma once

namespace engine {
class TypeRegistry;
}
class NavigationTable;

// `navigation` is the pack's scene list and command table (NavigationTable::read).
void registerGameTypes(engine::TypeRegistry& registry, const NavigationTable& navigation);

void registerStateTypes(engine::TypeRegistry& registry);        // Global
void registerSoundTypes(engine::TypeRegistry& registry);        // AudioManager
void registerNavigationTypes(engine::TypeRegistry& registry, const NavigationTable& navigation);  // Move, MoveMethod
void registerTimedEventTypes(engine::TypeRegistry& registry);   // Jump
void registerInventoryTypes(engine::TypeRegistry& registry);    // Item, About, About_2
void registerMessageTypes(engine::TypeRegistry& registry);      // Message
void registerAreaTypesI(engine::TypeRegistry& registry);        // Room1 .. Room4_gbuttn
void registerAreaTypesII(engine::TypeRegistry& registry);       // Room5 .. StonsUse
void registerHintTypes(engine::TypeRegistry& registry);         // Hint, Hintpage, Hint2, HintMessage, AdMobReward
void registerAdTypes(engine::TypeRegistry& registry);           // AdMobManager
void registerScreenTypes(engine::TypeRegistry& registry);       // fades, Splash, Title, End, SystemWindow
