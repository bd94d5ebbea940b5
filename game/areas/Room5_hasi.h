// Room5_hasi: the bridge of the fifth region built piece by piece, one
// piece with a sound every 0.7 seconds, then the move on to "hasi4".
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Room5_hasi : public engine::Component {
public:
    engine::Ref<engine::SceneObject> hasi1;
    engine::Ref<engine::SceneObject> hasi2;
    engine::Ref<engine::SceneObject> hasi3;
    engine::Ref<engine::SceneObject> hasi4;
    engine::Ref<engine::SceneObject> hasi5;

    void onCreate() override;
    void onStart() override;

    // Hasi2 .. Hasi5: shows one piece and schedules the next step.
    void showPiece(const engine::Ref<engine::SceneObject>& piece, const char* nextStep);
    void Fin();

    static void describe(engine::TypeBuilder<Room5_hasi>& t);
};
