// Tower_entrance: the sixteen-switch board at the tower's entrance. When
// all sixteen switches stand at true, the entrance opens (po5).
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Tower_entrance : public engine::Component {
public:
    engine::Ref<engine::SceneObject> sw1, sw2, sw3, sw4, sw5, sw6, sw7, sw8, sw9, sw10, sw11, sw12, sw13, sw14,
        sw15, sw16;
    // Start values come from the board's table at set-up.
    bool a{}, b{}, c{}, d{}, e{}, f{}, g{}, h{}, i{}, j{}, k{}, l{}, m{}, n{}, o{}, p{};

    void onCreate() override;

    // OnSw1 .. OnSw16: flips switch `number`.
    void OnSw(int number);

    static void describe(engine::TypeBuilder<Tower_entrance>& t);
};
