// The shared options of every front end and the option table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/common/CommandLine.h"

namespace {

using frontend::OptionTable;
using frontend::SharedOptions;

// What parse() leaves behind: the shared options, the arguments no option took, and the error if
// ok is false. Options not given keep the defaults of SharedOptions.
struct Parsed {
    SharedOptions shared;
    std::vector<std::string> rest;
    std::string error;
    bool ok = true;
};

// Offers each argument to the table as a front end would. Unknown ones are kept in order, and the
// first failure ends the loop through p.ok, so later arguments are not looked at.
Parsed parse(const std::vector<std::string>& args) {
    Parsed p;
    OptionTable table;
    frontend::addSharedOptions(table, p.shared);
    for (size_t i = 0; i < args.size() && p.ok; ++i) {
        // take() moves i onto an option's value, and the loop then steps past it. With "--lang en
        // play", i goes from 0 to 1, then to 2, which is "play".
        OptionTable::Took took = table.take(args, i, p.error);
        if (took == OptionTable::Took::Failed) p.ok = false;
        if (took == OptionTable::Took::No) p.rest.push_back(args[i]);
    }
    return p;
}

TEST(CommandLine, SharedOptionsAreTakenAnywhereAndTheRestIsLeft) {
    Parsed p = parse({"--content", "pack", "play", "--lang", "en", "--save", "game.sav", "--scene", "main", "--log",
                      "--json", "out.json"});
    ASSERT_TRUE(p.ok) << p.error;
    EXPECT_EQ(p.shared.contentDir, "pack");
    EXPECT_EQ(p.shared.language, "en");
    EXPECT_EQ(p.shared.savePath, "game.sav");
    EXPECT_TRUE(p.shared.saveGiven);
    EXPECT_FALSE(p.shared.noSave);
    EXPECT_EQ(p.shared.firstScene, "main");
    EXPECT_TRUE(p.shared.echoLog);
    // "--json" is not a shared option, so its value is left over too. The values of shared
    // options, such as "pack", must not turn up here.
    EXPECT_EQ(p.rest, (std::vector<std::string>{"play", "--json", "out.json"}));

    Parsed defaults = parse({"--no-save"});
    EXPECT_TRUE(defaults.shared.noSave);
    EXPECT_EQ(defaults.shared.firstScene, "splash");
    EXPECT_EQ(defaults.shared.contentDir, "");
    EXPECT_FALSE(defaults.shared.echoLog);
}

// Covers both ways to fail: an option that comes last and so has no value, also after a command,
// and a value outside the accepted ones.
TEST(CommandLine, AMissingOrRefusedValueIsAUsageError) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--content"}, "--content needs a value"},
        {{"play", "--save"}, "--save needs a value"},
        {{"--lang", "fr"}, "--lang takes ja or en"},
        {{"--scene"}, "--scene needs a value"},
    };
    for (const Case& c : cases) {
        Parsed p = parse(c.args);
        EXPECT_FALSE(p.ok) << c.error;
        EXPECT_EQ(p.error, c.error);
    }
}

// Calls take() by hand, without the loop of parse(), to show what it does to the index.
TEST(CommandLine, AFrontEndAddsItsOwnOptions) {
    std::string font;
    bool help = false;
    OptionTable table;
    table.text("--font", font).flag("-h", [&] { help = true; });
    std::vector<std::string> args = {"-h", "--font", "Noto.ttf", "--other"};
    std::string error;
    size_t i = 0;
    EXPECT_EQ(table.take(args, i, error), OptionTable::Took::Yes);
    i = 1;
    EXPECT_EQ(table.take(args, i, error), OptionTable::Took::Yes);
    // The index rests on "Noto.ttf", the value just used, not on the argument after it. A caller
    // that did not add one would read the value again as an argument.
    EXPECT_EQ(i, 2u);
    i = 3;
    EXPECT_EQ(table.take(args, i, error), OptionTable::Took::No);
    EXPECT_TRUE(help);
    EXPECT_EQ(font, "Noto.ttf");
}

}  // namespace
