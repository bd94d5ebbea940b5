/*
 * Turns a sound name into a rendered clip, a line of measurements and, if asked, a WAV file. The
 * words are parsed before any content is opened, so a usage error costs nothing and returns 2.
 * After that the session supplies the pack's resources, the bank renders at the chosen rate, and
 * both the figures and the file come from the same samples.
 */
#include "frontends/cli/SoundCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>

#include "engine/services/audio/SoundBank.h"
#include "frontends/common/CommandLine.h"

namespace cli {

namespace {
const char* const kUsage = "usage: escape sound NAME [--wav FILE] [--rate HZ]\n";
}

int soundCommand(const SessionOptions& options, const std::vector<std::string>& words, std::ostream& out,
                 std::ostream& err) {
    std::string name, wavPath;
    int rate = 44100;
    frontend::OptionTable table;
    table.text("--wav", wavPath).integer("--rate", 8000, 192000, "a sample rate from 8000 to 192000",
                                         [&rate](long hz) { rate = int(hz); });
    std::string error;
    // Parsing starts at index 1, past words[0]. The callback receives the words that are not
    // options and accepts a single one as the name.
    bool parsed = table.parse(words, 1, [&name](const std::string& word, std::string& failure) {
        if (!name.empty()) failure = "one NAME only, got " + name + " and " + word;
        else name = word;
        return failure.empty();
    }, error);
    if (parsed && name.empty()) error = "needs the NAME of a sound";
    if (!error.empty()) {
        err << "escape: sound: " << error << "\n" << kUsage;
        return 2;
    }
    Session session;
    if (!session.openContent(options, err)) return 1;
    engine::SoundBank bank(session.resources(), rate);
    const engine::Clip* clip = bank.clip(name, &error);
    if (!clip) {
        err << "escape: " << error << "\n";
        return 1;
    }
    double peak = 0, energy = 0;
    for (float s : clip->samples) {
        peak = std::max(peak, double(std::fabs(s)));
        energy += double(s) * s;
    }
    // An empty clip would divide by zero, so it reports 0. Samples 0.5 and -0.5 give energy 0.5,
    // mean 0.25 and rms 0.5.
    double rms = clip->samples.empty() ? 0 : std::sqrt(energy / double(clip->samples.size()));
    char line[160];
    std::snprintf(line, sizeof line, "%s: %.2f s%s, peak %.2f%s, rms %.3f\n", name.c_str(),
                  double(clip->samples.size()) / rate, clip->loop ? " (loops)" : "", peak,
                  peak > 1 ? " (clips)" : "", rms);
    out << line;
    if (!wavPath.empty()) {
        std::ofstream file(wavPath, std::ios::binary);
        file << engine::encodeWav(clip->samples, rate);
        // Flushing pushes buffered bytes out while a failure can still be reported; a file that
        // never opened fails here too.
        if (!file.flush()) {
            err << "escape: cannot write " << wavPath << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace cli
