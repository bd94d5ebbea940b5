/*
 * Parses the words after the command name, opens a session whose saved game stays in memory, and
 * has a SoundBank at the chosen rate supply the clip. The samples are measured for the printed
 * line and then, if a path was given, encoded to a file. Usage errors return before any content is
 * read, so status 2 does not depend on the pack.
 */
#include "frontends/cli/SoundCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>

#include "engine/services/audio/SoundBank.h"

namespace cli {

int soundCommand(const SessionOptions& options, const std::vector<std::string>& words, std::ostream& out,
                 std::ostream& err) {
    std::string name, wavPath;
    int rate = 44100;
    for (size_t i = 1; i < words.size(); ++i) {
        const std::string& w = words[i];
        // An option in last place has no value, so it fails this test and ends in the usage error,
        // as a second NAME does.
        if ((w == "--wav" || w == "--rate") && i + 1 < words.size()) {
            const std::string& value = words[++i];
            if (w == "--wav") {
                wavPath = value;
            } else {
                char* end = nullptr;
                long r = std::strtol(value.c_str(), &end, 10);
                // "44100Hz" leaves "Hz" unread and fails the first test; an empty value leaves
                // nothing unread but gives 0, which the range refuses.
                if (*end != '\0' || r < 8000 || r > 192000) {
                    err << "escape: --rate takes a sample rate from 8000 to 192000\n";
                    return 2;
                }
                rate = int(r);
            }
        } else if (name.empty() && !w.empty() && w[0] != '-') {
            name = w;
        } else {
            err << "escape: usage: sound NAME [--wav FILE] [--rate HZ]\n";
            return 2;
        }
    }
    if (name.empty()) {
        err << "escape: usage: sound NAME [--wav FILE] [--rate HZ]\n";
        return 2;
    }
    Session session;
    if (!session.openContent(options, err)) return 1;
    std::string error;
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
    // The test for an empty clip avoids dividing zero by zero.
    double rms = clip->samples.empty() ? 0 : std::sqrt(energy / double(clip->samples.size()));
    char line[160];
    std::snprintf(line, sizeof line, "%s: %.2f s%s, peak %.2f%s, rms %.3f\n", name.c_str(),
                  double(clip->samples.size()) / rate, clip->loop ? " (loops)" : "", peak,
                  peak > 1 ? " (clips)" : "", rms);
    out << line;
    if (!wavPath.empty()) {
        std::ofstream file(wavPath, std::ios::binary);
        file << engine::encodeWav(clip->samples, rate);
        // Flushing pushes out buffered bytes, so a failed open and a failed write both show up in
        // this one test.
        if (!file.flush()) {
            err << "escape: cannot write " << wavPath << "\n";
            return 1;
        }
    }
    return 0;
}

}  // namespace cli
