// End: the ending screen. Plays the closing sound, leads back to the title
// (removing the bottom banner and asking for the interstitial) and opens the
// app's store page and the maker's other apps in the system browser.
#pragma once
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

class End : public engine::Component {
public:
    void onCreate() override;
    void onStart() override;

    void OnHome();
    void OnReview();
    void OnOtherGames();

    static void describe(engine::TypeBuilder<End>& t);
};
