// About_2: the opening animation of a close-up; sits on the object of the
// close-up that grows into view.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class About_2 : public engine::Component {
public:
    void onStart() override;

    static void describe(engine::TypeBuilder<About_2>& t);
};
