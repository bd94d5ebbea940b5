// escape sound on the shipped pack: a sound renders at the rate asked and is
// written as WAV, and each malformed request is a usage error naming what is
// wrong.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frontends/cli/Cli.h"

namespace {

namespace fs = std::filesystem;

// The exit status and both output texts of one run, copied out of streams that end with the call.
struct Outcome {
    int status;
    std::string out, err;
};

// Passes the arguments on exactly as given, with empty standard input. No pack is added, so a test
// that needs a certain one names it with --content.
Outcome escape(const std::vector<std::string>& args) {
    std::istringstream in;
    std::ostringstream out, err;
    int status = cli::runMain(args, in, out, err);
    return {status, out.str(), err.str()};
}

// Text without a newline comes back whole, because find then gives npos.
std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

// Puts together four bytes stored lowest first, starting from the highest. For 8000, stored as 40
// 1F 00 00 in hex, n goes 0, 0, 1F, 1F40. The cast to uint8_t keeps bytes above 127 from turning
// negative. The caller makes sure that at + 3 is inside the string.
uint32_t littleEndian32(const std::string& bytes, size_t at) {
    uint32_t n = 0;
    for (int i = 3; i >= 0; --i) n = n << 8 | uint8_t(bytes[at + size_t(i)]);
    return n;
}

TEST(SoundCommand, RendersAtTheRateAskedAndWritesTheWav) {
    // The process id keeps test runs going on at the same time from writing the same file.
    fs::path wav = fs::temp_directory_path() / ("escape-sound-" + std::to_string(getpid()) + ".wav");
    // The pack's option may follow the command's own.
    Outcome o = escape({"sound", "se00", "--wav", wav.string(), "--rate", "8000", "--content", ESCAPE_CONTENT});
    ASSERT_EQ(o.status, 0) << o.err;
    // rfind from position 0 can match at the start alone, so this is a prefix check.
    EXPECT_EQ(o.out.rfind("se00: ", 0), 0u) << o.out;
    std::ifstream in(wav, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Removed before the checks on its contents, so that a failed one leaves no file behind.
    fs::remove(wav);
    // A plain WAV header takes 44 bytes, so more than that means there are samples too. It also
    // keeps the reads below, up to byte 27, in range.
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(littleEndian32(bytes, 24), 8000u) << "the sample rate of the header";
}

TEST(SoundCommand, AMalformedRequestIsAUsageErrorThatSaysWhy) {
    // Arguments and the first error line expected. 7999 and 192001 lie one step outside the
    // limits; "44.1k" begins like a number but must be refused as a whole.
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"sound"}, "escape: sound: needs the NAME of a sound"},
        {{"sound", "se00", "se01"}, "escape: sound: one NAME only, got se00 and se01"},
        {{"sound", "se00", "--loud"}, "escape: sound: unknown option --loud"},
        {{"sound", "se00", "--wav"}, "escape: sound: --wav needs a value"},
        {{"sound", "se00", "--rate"}, "escape: sound: --rate needs a value"},
        {{"sound", "se00", "--rate", "7999"}, "escape: sound: --rate takes a sample rate from 8000 to 192000"},
        {{"sound", "se00", "--rate", "192001"}, "escape: sound: --rate takes a sample rate from 8000 to 192000"},
        {{"sound", "se00", "--rate", "44.1k"}, "escape: sound: --rate takes a sample rate from 8000 to 192000"},
    };
    for (const Case& c : cases) {
        Outcome o = escape(c.args);
        EXPECT_EQ(o.status, 2) << c.error;
        EXPECT_EQ(firstLine(o.err), c.error);
        // The complaint belongs on the error stream alone.
        EXPECT_EQ(o.out, "");
    }
}

TEST(SoundCommand, ASoundThePackDoesNotHaveFails) {
    // The request is well formed, so the status is 1 and not 2, and the whole error text is
    // compared: no usage help may follow.
    Outcome o = escape({"--content", ESCAPE_CONTENT, "sound", "se99"});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "escape: sound not found: se99\n");
}

}  // namespace
