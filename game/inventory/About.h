// About: the close-up of one item, on the root of every "about/Item<n>"
// template. Shows the item's name in the current language and runs the small
// close-up puzzles of items 7, 8 and 13 (item 6 used on item 7, item 8 taken
// out of it, item 8 looked at, item 13 opened and item 12 taken out).
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "game/inventory/Item.h"

class About : public engine::Component {
public:
    engine::Ref<engine::SceneObject> item7a;
    engine::Ref<engine::SceneObject> item8a;
    engine::Ref<engine::SceneObject> item13a;
    engine::Ref<engine::SceneObject> step0;
    std::string japanese;
    std::string english;
    engine::Ref<engine::Label> iName;
    engine::Ref<Item> item;

    void onCreate() override;
    void onGui() override;

    void SetName(const std::string& JPN, const std::string& ENG);
    void OnClose();
    void OnUseitem6();
    void OnGetitem8();
    void BinOpen();
    void OnGetitem12();
    void MatchLook();
    void MatchClose();

    static void describe(engine::TypeBuilder<About>& t);

private:
    // Takes `given` out of this close-up in exchange for `spent`.
    void swapItems(int given, int spent);
    // The inventory bar, or null (logged) when the main game scene has none.
    Item* bar();
};
