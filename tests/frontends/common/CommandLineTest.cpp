// The shared options of every front end and the option table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/common/CommandLine.h"

namespace {

using frontend::OptionTable;
using frontend::SharedOptions;

// Everything a parse leaves behind: the shared options, the words the table did not take, in their
// order, and the error, which has a meaning when ok is false.
struct Parsed {
    SharedOptions shared;
    std::vector<std::string> rest;
    std::string error;
    bool ok = true;
};

// Walks the arguments as a front end would. take() moves i to the last word it used, so the loop's
// own step goes on to the next option. The first failure ends the walk, and the words after it are
// neither applied nor kept.
Parsed parse(const std::vector<std::string>& args) {
    Parsed p;
    OptionTable table;
    frontend::addSharedOptions(table, p.shared);
    for (size_t i = 0; i < args.size() && p.ok; ++i) {
        OptionTable::Took took = table.take(args, i, p.error);
        if (took == OptionTable::Took::Failed) p.ok = false;
        // A word the table does not know is no error here. "--json" is unknown, so its value
        // "out.json" is not recognised as one either, and both end up in rest.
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
    // Tells that --save was on the command line, apart from the path it set.
    EXPECT_TRUE(p.shared.saveGiven);
    EXPECT_FALSE(p.shared.noSave);
    EXPECT_EQ(p.shared.firstScene, "main");
    EXPECT_TRUE(p.shared.echoLog);
    EXPECT_EQ(p.rest, (std::vector<std::string>{"play", "--json", "out.json"}));

    // With one unrelated option given, the other fields show their defaults: the first scene is
    // "splash" and the content folder is empty.
    Parsed defaults = parse({"--no-save"});
    EXPECT_TRUE(defaults.shared.noSave);
    EXPECT_EQ(defaults.shared.firstScene, "splash");
    EXPECT_EQ(defaults.shared.contentDir, "");
    EXPECT_FALSE(defaults.shared.echoLog);
}

TEST(CommandLine, AMissingOrRefusedValueIsAUsageError) {
    // Two ways to fail: an option that ends the line without its value, and a value outside the
    // accepted set. The error names the option in both.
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

TEST(CommandLine, AFrontEndAddsItsOwnOptions) {
    std::string font;
    bool help = false;
    OptionTable table;
    // text() stores the value in font and flag() calls the function. Both variables are held by
    // reference, so they must live as long as the table is used.
    table.text("--font", font).flag("-h", [&] { help = true; });
    std::vector<std::string> args = {"-h", "--font", "Noto.ttf", "--other"};
    std::string error;
    size_t i = 0;
    EXPECT_EQ(table.take(args, i, error), OptionTable::Took::Yes);
    // Set by hand because there is no loop here: take() is always given the index of the word to
    // look at.
    i = 1;
    EXPECT_EQ(table.take(args, i, error), OptionTable::Took::Yes);
    // The index now rests on the value "Noto.ttf", not after it, so the caller still has to step
    // on by one.
    EXPECT_EQ(i, 2u);
    i = 3;
    // An unknown option is answered with No and not Failed, which leaves it to the front end to
    // use or refuse the word.
    EXPECT_EQ(table.take(args, i, error), OptionTable::Took::No);
    EXPECT_TRUE(help);
    EXPECT_EQ(font, "Noto.ttf");
}

TEST(CommandLine, AnIntegerIsAWholeDecimalNumberInItsRange) {
    // The text given and the number expected. The limits 90 and 4320 are accepted and their
    // neighbours refused. Leading zeros are plain decimal, so "0090" is 90. Spaces, signs,
    // exponents and trailing letters are refused, and so is a number of twenty digits, too large
    // for a long, instead of being cut to fit.
    struct Case {
        const char* value;
        long read;  // -1: refused
    } cases[] = {
        {"90", 90}, {"4320", 4320}, {"0090", 90},
        {"89", -1}, {"4321", -1}, {"", -1}, {"12px", -1}, {" 100", -1}, {"+100", -1}, {"1e3", -1},
        {"-100", -1}, {"99999999999999999999", -1},
    };
    for (const Case& c : cases) {
        // Only the callback changes this, so finding -1 afterwards also proves that a refused
        // value never reached it. No accepted value can be mistaken for it, as they start at 90.
        long read = -1;
        OptionTable table;
        table.integer("--width", 90, 4320, "pixels from 90 to 4320", [&read](long n) { read = n; });
        std::vector<std::string> args = {"--width", c.value};
        std::string error;
        size_t i = 0;
        OptionTable::Took took = table.take(args, i, error);
        EXPECT_EQ(read, c.read) << '"' << c.value << '"';
        if (c.read < 0) {
            EXPECT_EQ(took, OptionTable::Took::Failed) << c.value;
            // Made of the option's name, the word "takes" and the description handed to integer(),
            // which therefore has to read well after it.
            EXPECT_EQ(error, "--width takes pixels from 90 to 4320");
        } else {
            EXPECT_EQ(took, OptionTable::Took::Yes) << c.value;
        }
    }
}

// What a command's own words become: options applied, operands handed on
// (a value never is one, "-" always is), anything else refused by name.
TEST(CommandLine, ParseAppliesOptionsAndHandsOnOperands) {
    // The words of a command, and the operands, --wav value and error they lead to. After "--wav"
    // the next word is its value whatever it looks like: "-" and even "--rate" are stored, while
    // the second "-" is an operand.
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> operands;
        std::string out;
        const char* error;  // "" for none
    } cases[] = {
        {{"sound", "se00", "--wav", "a.wav"}, {"se00"}, "a.wav", ""},
        {{"sound", "--wav", "-", "-"}, {"-"}, "-", ""},
        {{"sound", "--wav", "--rate"}, {}, "--rate", ""},
        {{"sound", "se00", "--rate"}, {"se00"}, "", "unknown option --rate"},
        {{"sound", "se00", "--wav"}, {"se00"}, "", "--wav needs a value"},
        {{"sound", "se00", "refused", "se01"}, {"se00"}, "", "no refused"},
    };
    for (const Case& c : cases) {
        std::string out, error;
        std::vector<std::string> operands;
        OptionTable table;
        table.text("--wav", out);
        // Starts at 1 to pass over the command's name. The callback sees each operand and can stop
        // the parse by setting failure and returning false: after "refused", "se01" is never
        // handed on.
        bool ok = table.parse(c.args, 1, [&operands](const std::string& word, std::string& failure) {
            if (word == "refused") failure = "no refused";
            else operands.push_back(word);
            return failure.empty();
        }, error);
        EXPECT_EQ(ok, std::string(c.error).empty()) << c.error;
        EXPECT_EQ(error, c.error);
        // Operands met before the fault have already been handed on, "se00" in the failing rows,
        // so a caller must not act on them until parse() has returned true.
        EXPECT_EQ(operands, c.operands) << c.error;
        EXPECT_EQ(out, c.out) << c.error;
    }
}

}  // namespace
