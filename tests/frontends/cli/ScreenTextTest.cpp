// The text screen of the built-in game tells everything a panel shows, in
// both languages: the texts drawn on controls as well as beside them, and
// the controls by their own names.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "frontends/cli/Cli.h"

namespace {

// The last screen that `play` printed after the input.
std::string lastScreen(const std::string& language, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    cli::runMain({"--no-save", "--lang", language, "--scene", "main", "play"}, in, out, err);
    std::string text = out.str();
    size_t at = text.rfind("> scene: ");
    return at == std::string::npos ? text : text.substr(at + 2);
}

TEST(ScreenText, EveryKindOfPanelTellsItsTextsAndNamesItsControls) {
    struct Case {
        const char* panel;
        const char* language;
        const char* input;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"message", "en", ":goto koya4\n:tap door\n", {"text: Locked.\n", ". Close\n"}},
        {"message", "ja", ":goto koya4\n:tap door\n", {"text: 鍵がかかっている\n", ". 閉じる\n"}},
        {"hint window", "en", ":call Hints HintMessage.OpenHint1\n",
         {"text: Think of the first letter of the four pictures", ". Close\n"}},
        {"close-up", "en", ":give 0\n:slot 0\n:slot 0\n",
         {"text: Good for clearing snow.\n", ". slot 1: Shovel, selected\n", ". Close\n"}},
        {"lock", "en", ":goto koya7c\n", {"text: A three-digit lock\n", ". Wheel 1 0 ▲\n"}},
        {"settings", "en", ":tap Settings\n",
         {"text: Settings\n", ". Sound effects: on\n", ". Music volume (slider at 60%)\n", ". English\n"}},
        {"settings", "ja", ":tap Settings\n", {"text: 設定\n", ". 効果音：オン\n", ". 音楽の音量 (slider at 60%)\n"}},
        {"ad", "en", ":tap Hints\n:tap watch\n:wait 2\n", {"text: simulated advertisement\n", ". Close\n"}},
        {"ad", "ja", ":tap Hints\n:tap watch\n:wait 2\n", {"text: 広告のシミュレーション\n", ". 閉じる\n"}},
    };
    for (const Case& c : cases) {
        std::string screen = lastScreen(c.language, c.input);
        for (const std::string& line : c.shown)
            EXPECT_NE(screen.find(line), std::string::npos) << c.panel << " (" << c.language << "): " << line << "\n"
                                                            << screen;
    }
}

TEST(ScreenText, ACluePatternIsReadAsAGridAndATimedSceneSaysSomethingIsHappening) {
    std::string stone = lastScreen("en", ":goto kawa1\n");
    EXPECT_NE(stone.find("grid of 4 rows:\n    □ ■ ■ □\n    □ ■ ■ □\n    ■ □ □ ■\n    ■ ■ ■ ■\n"), std::string::npos)
        << stone;
    EXPECT_EQ(stone.find("picture: ■"), std::string::npos) << "the cells are told once, as the grid";
    // Cells of several words keep their spaces and are set apart.
    std::string shelf = lastScreen("en", ":goto cube3\n");
    EXPECT_NE(shelf.find("grid of 2 rows:\n    Candle, 1 leaf: F | Cake, 1 leaf: A | Gift box, 2 leaves: E\n"),
              std::string::npos)
        << shelf;
    EXPECT_EQ(stone.find("something is happening"), std::string::npos);

    // The key in the cuckoo clock turns by itself after a while; a bare w waits
    // for it.
    std::string turning = lastScreen("en", ":goto naka2_3key\n");
    EXPECT_NE(turning.find("something is happening (w waits for it)\n"), std::string::npos) << turning;
    EXPECT_EQ(turning.find("clicks open"), std::string::npos) << turning;
    std::string turned = lastScreen("en", ":goto naka2_3key\nw\n");
    EXPECT_NE(turned.find("picture: Cuckoo! The cupboard clicks open\n"), std::string::npos) << turned;
}

TEST(ScreenText, APictureHiddenUnderTheStateDrawnOverItOrNamedAsTheSceneIsNotTold) {
    struct Case {
        const char* input;
        std::vector<std::string> told, untold;
    };
    const Case cases[] = {
        // The river flows over the riverbed until it is drained.
        {":goto hasi4\n", {"picture: The deep river flows below\n"}, {"Riverbed"}},
        // The shut gate stands in the opening; the way beyond shows once it is open.
        {"", {"picture: Closed gate\n"}, {"Beyond the gate"}},
        // The locked cupboard is drawn over the unlocked one, the dark corner
        // over both states of its fireplace; the bed stands beside it.
        {":goto naka1\n",
         {"picture: Cupboard (locked)\n", "picture: Dark corner\n", "picture: Bed\n"},
         {"picture: Cupboard\n", "Fireplace"}},
        // The open box is the scene's subject, named once by its title.
        {":goto cube3_6a\n", {"text: The open box\n"}, {"picture: The open box"}},
    };
    for (const Case& c : cases) {
        std::string screen = lastScreen("en", c.input);
        for (const std::string& line : c.told)
            EXPECT_NE(screen.find(line), std::string::npos) << c.input << ": " << line << "\n" << screen;
        for (const std::string& words : c.untold)
            EXPECT_EQ(screen.find(words), std::string::npos) << c.input << ": " << words << "\n" << screen;
    }
}

}  // namespace
