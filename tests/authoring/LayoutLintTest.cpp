// The layout check of `validate`: thumb-sized controls, readable text
// sizes, and texts that fit their boxes in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ResourceIndex.h"
#include "engine/content/TemplateCache.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/PictureLibrary.h"
#include "engine/ui/RegisterUi.h"
#include "authoring/LayoutLint.h"

namespace {

// Builds a fresh registry, resource index and cache on each call, so nothing carries over from one
// test scene to the next. The scene is stored as gameScenes/s.json and asked for without the
// extension; its messages start with the full file name.
std::vector<std::string> lint(const std::string& json) {
    engine::TypeRegistry types;
    engine::registerUiTypes(types);
    engine::ResourceIndex resources;
    resources.add("gameScenes/s.json", json);
    // A caption kept outside the scene: a Picture whose sprite is pictures/sign brings its text
    // from here.
    resources.add("pictures/sign.json", R"({"caption": "右", "captionEn": "To the right"})");
    engine::TemplateCache cache(types, resources);
    std::vector<std::string> errors;
    auto t = cache.get("gameScenes/s", &errors);
    // Does not stop the test, so the return below still has to handle a null template. It then
    // gives an empty list, which a sound layout gives too; only this check tells the two apart.
    EXPECT_TRUE(t) << (errors.empty() ? "" : errors[0]);
    engine::PictureLibrary pictures(resources);
    return t ? authoring::layoutProblems(*t, pictures) : std::vector<std::string>{};
}

TEST(LayoutLint, ASoundLayoutPasses) {
    // Cases at the edge: the back button is exactly 88 high and passes, and the note has neither a
    // rect nor a size of its own. The drawn picture names an image, and its caption of size 12 in
    // a 40 x 40 box is not reported.
    EXPECT_EQ(lint(R"({"name": "s", "rect": [0, 0, 720, 920], "children": [
        {"name": "back", "rect": [285, 826, 150, 88], "components": [
            {"type": "Picture", "caption": "▼ 戻る", "captionEn": "▼ Back", "captionSize": 30},
            {"type": "Button"}]},
        {"name": "title", "rect": [0, 8, 720, 56], "components": [
            {"type": "Label", "text": "玄関ホール", "textEn": "Entrance hall", "size": 36}]},
        {"name": "note", "components": [
            {"type": "Label", "text": "遠くのスコップ", "textEn": "A shovel far away"}]},
        {"name": "drawn", "rect": [0, 100, 40, 40], "components": [
            {"type": "Picture", "image": "art/kit/glint", "caption": "きらり", "captionEn": "A glint", "captionSize": 12}]}]})"),
              std::vector<std::string>{});
}

TEST(LayoutLint, NamesSmallControlsSmallTextAndTextsThatDoNotFit) {
    auto problems = lint(R"({"name": "s", "rect": [0, 0, 720, 920], "children": [
        {"name": "switch", "rect": [0, 0, 80, 120], "components": [{"type": "Button"}]},
        {"name": "tiny", "rect": [0, 200, 400, 100], "components": [
            {"type": "Label", "text": "小さな字", "size": 22}]},
        {"name": "post", "rect": [0, 300, 82, 86], "components": [
            {"type": "Picture", "caption": "黄", "captionEn": "Yellow"}]},
        {"name": "sign", "rect": [0, 400, 150, 40], "components": [{"type": "Picture", "sprite": "pictures/sign"}]},
        {"name": "panel", "rect": [0, 500, 200, 600], "children": [
            {"name": "text", "rect": [0, 0, 200, 60], "components": [
                {"type": "Label", "text": "鍵のかかった扉があります", "size": 28}]}]}]})");
    // Compared whole, so the order counts too: that of the children in the scene. A Picture's
    // caption gets 8 less in width and 4 less in height than its rect (82 x 86 leaves 74 x 82), a
    // Label its full rect. Yellow is too wide, 92 against 74; the sign's two lines are too high,
    // 70 against 36.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "gameScenes/s.json: s/switch: Button: the control is 80 x 120, under 88 x 88",
                            "gameScenes/s.json: s/tiny: Label.text \"小さな字\": size 22 is under 28",
                            "gameScenes/s.json: s/post: Picture.captionEn \"Yellow\" does not fit 74 x 82 at size 28 "
                            "(1 line, 92 x 35)",
                            "gameScenes/s.json: s/sign: Picture.sprite pictures/sign captionEn \"To the right\" does not "
                            "fit 142 x 36 at size 28 (2 lines, 92 x 70)",
                            "gameScenes/s.json: s/panel/text: Label.text \"鍵のかかった扉があります\" does not fit 200 x "
                            "60 at size 28 (2 lines, 196 x 70)",
                        }));
}

}  // namespace
