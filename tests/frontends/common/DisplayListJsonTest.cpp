// The display list as the browser page reads it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "frontends/common/DisplayListJson.h"

namespace {

using engine::DrawCommand;

// The commands are copied from one another, so fill, image and outline share a rectangle and a
// colour and differ only in what is set after the copy.
TEST(DisplayListJson, OneObjectPerDrawnCommandInOrder) {
    engine::DisplayList list;
    DrawCommand fill;
    fill.rect = {1, 2, 3, 4};
    fill.color = {1, 0.5f, 0, 0.25f};
    fill.shape = "round";
    DrawCommand image = fill;
    image.kind = DrawCommand::Kind::Image;
    image.image = "art/items/key";
    DrawCommand outline = fill;
    outline.kind = DrawCommand::Kind::Outline;
    outline.shape = "rect";
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    text.text = "鍵";
    text.size = 32;
    text.align = "center";
    // The image comes first although it was made second, so the result must follow the list.
    list.commands = {image, fill, outline, text};

    // With false as the last argument, malformed text gives a discarded value instead of an
    // exception, and the array check then fails cleanly.
    auto j = nlohmann::json::parse(frontend::displayListJson(list), nullptr, false);
    ASSERT_TRUE(j.is_array());
    ASSERT_EQ(j.size(), 4u);
    // Whole objects are compared, so an extra key fails. The image inherited the shape "round"
    // from fill, yet no "s" may be written for it.
    EXPECT_EQ(j[0], nlohmann::json::parse(R"({"k":"image","x":1,"y":2,"w":3,"h":4,"c":[1,0.5,0,0.25],"i":"art/items/key"})"));
    EXPECT_EQ(j[1], nlohmann::json::parse(R"({"k":"fill","x":1,"y":2,"w":3,"h":4,"c":[1,0.5,0,0.25],"s":"round"})"));
    EXPECT_EQ(j[2]["k"], "outline");
    EXPECT_EQ(j[2]["s"], "rect");
    EXPECT_EQ(j[3]["k"], "text");
    EXPECT_EQ(j[3]["t"], "鍵");
    EXPECT_EQ(j[3]["z"], 32);
    EXPECT_EQ(j[3]["a"], "center");
}

TEST(DisplayListJson, TextThatIsNotUtf8IsReplacedNotFatal) {
    DrawCommand text;
    text.kind = DrawCommand::Kind::Text;
    // The byte ff never occurs in UTF-8. The literal is split because b is a hex digit and would
    // otherwise be read as part of the escape.
    text.text = "a\xff" "b";
    auto j = nlohmann::json::parse(frontend::displayListJson({{text}}), nullptr, false);
    ASSERT_TRUE(j.is_array());
    EXPECT_EQ(j[0]["t"], "a\xEF\xBF\xBD" "b");
}

}  // namespace
