// Jump: the timed scene events. A game scene that carries it moves on by
// itself `speed` seconds after it is shown, for the seven game scenes of its
// table; the last one saves the finished game at "aco1" and fades out to the
// ending screen. It moves through the MoveMethod on its own object, and a
// pending event is dropped when its game scene is replaced.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class Jump : public engine::Component {
public:
    float speed = 1;

    void onStart() override;

    void Monopen();
    void Ban6anime();
    void Ban7anime();
    void Aco5anime();
    void Enddoor1();
    void Enddoor2();
    void End();

    static void describe(engine::TypeBuilder<Jump>& t);

private:
    void soundAndMove(int soundNumber, const char* command);
};
