// Labels keep their laid-out lines across display lists built with the same
// layout, and lay them out again exactly when what decides them changes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/DisplayList.h"
#include "engine/ui/Label.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/ShowLabels.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A panel with a bilingual label that wraps, and a greybox picture with a caption.
const char* kScene = R"({"name": "one", "children": [
    {"name": "panel", "rect": [0, 0, 400, 400], "children": [
        {"name": "note", "rect": [0, 0, 200, 100], "components": [{"type": "Label", "size": 20,
         "text": "扉には鍵がかかっている。", "textEn": "The door is locked for now."}]},
        {"name": "box", "rect": [0, 200, 120, 60], "components": [{"type": "Picture", "caption": "小さな木の箱"}]}]}]})";

std::string texts(const DisplayList& list) {
    std::string out;
    for (auto& c : list.commands)
        if (c.kind == DrawCommand::Kind::Text)
            out += c.object + " " + c.align + " " + std::to_string(c.size) + " " + std::to_string(c.rect.y) + " " +
                   std::to_string(c.rect.w) + " " + std::to_string(c.color.r) + " [" + c.text + "]\n";
    return out;
}

struct Fixture {
    testing_support::TestWorld tw;
    PictureLibrary pictures{tw.resources};
    int measured = 0;
    TextMeasure counted = [this](const std::string& s, float size) {
        ++measured;
        return approximateTextWidth(s, size);
    };
    TextLayout kept{counted};
    Fixture() {
        tw.add("scenes/one.json", kScene);
        tw.make();
        showCaptions(true);
        tw->loadScene("one");
    }
    // The "Show labels" assist, which draws the picture's caption.
    void showCaptions(bool on) { tw.prefs.setInt(ShowLabels::kKey, on ? 1 : 0); }
    Label& note() { return *tw->findAny("note")->getComponent<Label>(); }
    Picture& box() { return *tw->findAny("box")->getComponent<Picture>(); }
    // The texts as the kept layout draws them, and whether it measured anything.
    std::string drawKept(bool& measuredAny) {
        measured = 0;
        std::string out = texts(buildDisplayList(*tw, pictures, kept));
        measuredAny = measured > 0;
        return out;
    }
    std::string drawAnew() { return texts(buildDisplayList(*tw, pictures, approximateTextWidth)); }
};

TEST(TextLayout, AStillScreenMeasuresNothingAfterItsFirstList) {
    Fixture f;
    bool measured = false;
    std::string first = f.drawKept(measured);
    EXPECT_TRUE(measured);
    EXPECT_NE(first.find("[扉には鍵が"), std::string::npos) << first;
    EXPECT_NE(first.find("[小さな木]"), std::string::npos) << first;
    EXPECT_EQ(f.drawKept(measured), first);
    EXPECT_FALSE(measured);
}

TEST(TextLayout, WhatDecidesTheLinesLaysOutAgainAndTheRestOnlyMovesThem) {
    struct Case {
        const char* change;
        std::function<void(Fixture&)> apply;
        bool laysOut;
    };
    const Case cases[] = {
        {"text set by game code", [](Fixture& f) { f.note().setText("鍵は机の引き出しの中にある。"); }, true},
        {"text field set in place", [](Fixture& f) { f.note().text_ = "窓の外に雪が積もっている。"; }, true},
        {"language", [](Fixture& f) { f.tw.locale.setLanguage(Language::English); }, true},
        {"size", [](Fixture& f) { f.note().size_ = 30; }, true},
        {"box width", [](Fixture& f) { f.tw->findAny("note")->setSize({120, 100}); }, true},
        {"scale above", [](Fixture& f) { f.tw->findAny("panel")->setScale({0.5f, 0.5f, 1}); }, true},
        {"caption", [](Fixture& f) { f.box().caption_ = "大きな鉄の箱"; }, true},
        {"caption size", [](Fixture& f) { f.box().captionSize_ = 16; }, true},
        {"box height", [](Fixture& f) { f.tw->findAny("note")->setSize({200, 300}); }, false},
        {"position", [](Fixture& f) { f.tw->findAny("panel")->setPosition({30, 40, 0}); }, false},
        {"alignment", [](Fixture& f) { f.note().align_ = "left"; }, false},
        {"vertical alignment", [](Fixture& f) { f.note().valign_ = "top"; }, false},
        {"colour", [](Fixture& f) { f.note().color_ = {1, 0, 0, 1}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Fixture f;
        bool measured = false;
        std::string before = f.drawKept(measured);
        c.apply(f);
        std::string after = f.drawKept(measured);
        EXPECT_EQ(after, f.drawAnew());
        EXPECT_EQ(measured, c.laysOut);
        EXPECT_NE(after, before);
    }
}

TEST(TextLayout, TextHiddenAndShownAgainOrAnotherLayoutStillGetsItsOwnLines) {
    Fixture f;
    bool measured = false;
    f.drawKept(measured);
    // Nothing to draw for a while: the kept lines wait for the text's return.
    f.showCaptions(false);
    f.note().color_.a = 0;
    EXPECT_EQ(f.drawKept(measured), "");
    f.showCaptions(true);
    f.note().color_.a = 1;
    std::string shown = f.drawKept(measured);
    EXPECT_FALSE(measured);
    EXPECT_EQ(shown, f.drawAnew());

    // A layout with glyphs twice as wide (another font) wraps the same label
    // its own way, and the kept layout's next list is right again.
    TextLayout wide([](const std::string& s, float size) { return 2 * approximateTextWidth(s, size); });
    std::string narrow = f.drawKept(measured);
    std::string wider = texts(buildDisplayList(*f.tw, f.pictures, wide));
    EXPECT_NE(wider, narrow);
    EXPECT_EQ(wider, texts(buildDisplayList(*f.tw, f.pictures, [](const std::string& s, float size) {
                  return 2 * approximateTextWidth(s, size);
              })));
    EXPECT_EQ(f.drawKept(measured), narrow);
    EXPECT_TRUE(measured);
}

}  // namespace
