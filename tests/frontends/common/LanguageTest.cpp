// The one language setting: the game writes it (its record of the player is
// created from the saved game, a saved game is loaded, the settings window
// switches), and a bilingual label, the words the text front end reads out
// and the save notice all follow it.
#include <gtest/gtest.h>

#include "engine/services/Locale.h"
#include "engine/ui/Label.h"
#include "engine/ui/PictureLibrary.h"
#include "frontends/common/ObjectLabels.h"
#include "frontends/common/SaveNotice.h"
#include "game/shell/SystemWindow.h"
#include "game/state/Global.h"
#include "tests/support/GameWorld.h"

namespace {

TEST(Language, TheGameSetsItAndLabelsReadOutWordsAndTheSaveNoticeFollow) {
    testing_support::GameWorld t;
    t.prefs.setInt("jpn", 0);
    engine::World& w = t.start("ja");  // the saved game's English wins over the system's Japanese
    engine::Ref<engine::SceneObject> hello = w.createObject("hello", w.sceneRoot());
    engine::Ref<engine::Label> label = w.addComponent<engine::Label>(*hello, "Label");
    label->text_ = "ようこそ";
    label->textEn_ = "Welcome";
    engine::Ref<engine::SceneObject> settings = w.createObject("settings", w.sceneRoot());
    engine::Ref<SystemWindow> window = w.addComponent<SystemWindow>(*settings, "SystemWindow");
    engine::PictureLibrary pictures(t.resources);
    t.prefs.saveFails = true;
    auto shown = [&] {
        engine::DisplayList notice;
        frontend::addSaveNotice(notice, w);
        return std::vector<std::string>{label->shownText(), frontend::ObjectLabels(w, pictures).label(*hello),
                                        notice.commands.back().text};
    };
    const std::vector<std::string> english{"Welcome", "Welcome", "Progress could not be saved"};
    const std::vector<std::string> japanese{"ようこそ", "ようこそ", "進行状況を保存できませんでした"};
    EXPECT_EQ(shown(), english);

    t.prefs.setInt("jpn", 1);
    Global::instance->OnLoad();
    EXPECT_EQ(shown(), japanese);

    window->OnEng();
    EXPECT_EQ(shown(), english);

    // A second record, created from a saved game in the other language, is
    // dropped and does not speak for the game.
    w.instantiate("scenes/core", w.sceneRoot());
    w.step(1.0 / 60.0);
    EXPECT_EQ(shown(), english);
    window->OnJpn();
    EXPECT_EQ(shown(), japanese);
}

}  // namespace
