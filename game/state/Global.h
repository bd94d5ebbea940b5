// Global: the one record of the player's progress (current game scene,
// language, item status, inventory slots, digit-lock wheels and the 44
// progress flags), and the saved game that mirrors it in the preferences
// store. Every part of the game reads and writes its public fields directly.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Global : public engine::Component {
public:
    // The live instance; empty until the first one is created, and cleared
    // when that one is destroyed (so tests can build fresh worlds). One per
    // thread: a tool may play several games side by side, each on a thread
    // of its own.
    static thread_local engine::Ref<Global> instance;

    std::string presentScene;
    bool jpn = false;
    bool load = false;
    std::vector<std::string> status;
    std::vector<int> positions;
    int totalItems = 0;
    std::string modori;
    bool po1 = false, po2 = false, po3 = false, po4 = false, po5 = false, po6 = false, po7 = false, po8 = false,
         po9 = false, po10 = false, po11 = false, po12 = false;
    bool ta1 = false, ta2 = false, ta3 = false, ta4 = false, ta5 = false, ta6 = false, ta7 = false, ta8 = false,
         ta9 = false, ta10 = false;
    bool g1 = false, g2 = false, g3 = false, g4 = false;
    bool s1 = false, s2 = false, s3 = false;
    bool hi1 = false, hi2 = false, hi2a = false, hi3 = false, hi4 = false, hi5 = false, hi6 = false, hi7 = false,
         hi8 = false, hi9 = false, hi10 = false, hi11 = false, hi12 = false;
    bool pass1ok = false, pass2ok = false;
    std::vector<int> pass1;
    std::vector<int> pass2;

    void onCreate() override;
    void onDestroy() override;

    void FormatGlobal();
    void OnSave();
    void OnLoad();

    // Sets the player's language, which the engine's labels follow.
    void setJapanese(bool japanese);
    // The Japanese or the English text, by the current language.
    static std::string text(const std::string& japanese, const std::string& english);
    // Status of an item number; "" for numbers outside the table.
    static std::string itemStatus(int itemNumber);

    static void describe(engine::TypeBuilder<Global>& t);
};
