// Item: the inventory bar of ten icon slots. Keeps Global.status and
// Global.positions, the slot pictures and the selection in step; picks up,
// spends and examines items; starts each play of the main game scene by
// loading the saved game or resetting for a new one.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Picture.h"

class Item : public engine::Component {
public:
    engine::Sprite notSelectedImage;
    engine::Sprite selectedImage;
    int totalItems = 0;
    int selected = -1;
    int totalIcons = 10;
    std::vector<engine::Ref<engine::SceneObject>> list;
    std::vector<engine::Ref<engine::Picture>> images;
    engine::Ref<engine::SceneObject> about;
    bool getFlag = false;
    int getCounter = 1;

    void onCreate() override;
    void onStart() override;

    void Format();
    void CreateItemlist();
    void OnClickIcon(engine::Ref<engine::SceneObject> slot);
    void OnClickAboutButton();
    void OnDeselect();
    void OnGet(int itemNumber);
    void OnGet2(int itemNumber);
    void OnUse(int itemNumber);
    void OnView(int itemNumber);
    void OnChangeIconImage(int itemNumber, const std::string& imageName);

    // True when a slot is free for a pickup.
    bool hasFreeSlot() const;
    // The Item of the object named "Item", if the main game scene has one.
    static engine::Ref<Item> find(engine::World& world);

    static void describe(engine::TypeBuilder<Item>& t);

private:
    void pickUp(int itemNumber, bool announce);
    bool validNumber(int itemNumber) const;
    // The first slot whose positions entry is itemNumber (-1: the first free one), or -1.
    int slotHolding(int itemNumber) const;
    static int slotIndex(const std::string& slotName);
    void showSlot(size_t slot, bool shown);
    void setIcon(size_t slot, const std::string& picture);
    void setFrame(const engine::Ref<engine::SceneObject>& slot, const engine::Sprite& frame);
    void slotError(const std::string& problem) const;
};
