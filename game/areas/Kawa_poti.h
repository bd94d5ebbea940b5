// Kawa_poti: the thirteen-switch board of the river with its enter button.
// The accepted position sets po3, which lights the tower's lamp and frees
// the tower's lever.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Kawa_poti : public engine::Component {
public:
    engine::Ref<engine::SceneObject> sw1, sw2, sw3, sw4, sw5, sw6, sw7, sw8, sw9, sw10, sw11, sw12, sw13;
    // Start values come from the board's table at set-up.
    bool a{}, b{}, c{}, d{}, e{}, f{}, g{}, h{}, i{}, j{}, k{}, l{}, m{};

    void onCreate() override;

    // OnSw1 .. OnSw13: flips switch `number`.
    void OnSw(int number);
    void OnEnterKawaPo();

    static void describe(engine::TypeBuilder<Kawa_poti>& t);
};
