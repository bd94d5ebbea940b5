/*
 * Turns a sound's JSON text into a flat list of notes with clip-wide settings, and works out how
 * long the clip lasts. parseSoundRecipe reads the top level, then the effects, then the
 * instruments, which have to come before the notes and parts that start as copies of them. Parts
 * are expanded into ordinary notes, so a reader of the recipe deals with one list. The readers
 * stop at the first problem, put its message in the shared error text and return false, which can
 * leave the output partly filled.
 */
#include "engine/services/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

// Takes the latest end and not the last note's, since chords and parts overlap and the list is not
// sorted by time. Without notes it is 0.
float SoundRecipe::notesEnd() const {
    float end = 0;
    for (auto& n : notes) end = std::max(end, n.start + n.duration);
    return end;
}

// Extra seconds for the effects to fade. An echo with delay 0.25 and feedback 0.5 needs ln 0.001 /
// ln 0.5 = 9.97, so 10 repeats and 2.5 s; with feedback 0 there is a single repeat. Feedback has
// to stay below 1, where the logarithm would be 0, and the parser sees to that.
float SoundRecipe::tail() const {
    float echoTail = 0;
    if (echo.mix > 0 && echo.delay > 0) {
        // Repeats until they are 60 dB down.
        int repeats = echo.feedback > 0 ? int(std::ceil(std::log(0.001f) / std::log(echo.feedback))) : 1;
        echoTail = echo.delay * float(std::max(1, repeats));
    }
    float reverbTail = 0;
    // A room of 0.5 takes about 9.97 passes, giving 0.35 s. Near 1 the number of passes would grow
    // without bound, so the cap of 0.98 holds it to about 342 passes, or 10.9 s.
    if (reverb.mix > 0 && reverb.room > 0) {
        // The longest comb of the reverb loses `room` per pass: 60 dB down after this many passes.
        float passes = std::log(0.001f) / std::log(std::min(reverb.room, 0.98f));
        reverbTail = passes * 0.0317f + 0.03f;
    }
    return echoTail + reverbTail;
}

// An explicit length wins over everything. A loop gets no tail, because the added time would put a
// gap before its next round.
float SoundRecipe::length() const {
    if (lengthOverride > 0) return lengthOverride;
    return loop ? notesEnd() : notesEnd() + tail();
}

namespace {

// Reads the fields of one JSON object, each checked for its kind; refuses
// any field it does not know, so a misspelt one is not silently ignored.
class Fields {
public:
    // Keeps references to the object and the error text, so both must outlive the reader. `where`
    // names the place in messages, such as "note 3".
    Fields(const json& object, std::string where, std::string& error)
        : object_(object), where_(std::move(where)), error_(error) {}

    // An absent field counts as success and leaves `into` as it was. Defaults and values inherited
    // from an instrument survive this way, but the caller cannot tell from the result whether the
    // field was there.
    bool number(const char* key, float& into) {
        const json* v = take(key);
        if (!v) return true;
        if (!v->is_number() || !std::isfinite(v->get<double>())) return fail(key, "a number");
        into = v->get<float>();
        return true;
    }
    bool text(const char* key, std::string& into) {
        const json* v = take(key);
        if (v && !v->is_string()) return fail(key, "a text");
        if (v) into = v->get<std::string>();
        return true;
    }
    bool boolean(const char* key, bool& into) {
        const json* v = take(key);
        if (v && !v->is_boolean()) return fail(key, "true or false");
        if (v) into = v->get<bool>();
        return true;
    }
    // The sub-object or list under `key`, or null when absent; false when it
    // is of another kind.
    bool object(const char* key, const json*& into) {
        into = take(key);
        return !into || into->is_object() || fail(key, "an object");
    }
    bool array(const char* key, const json*& into) {
        into = take(key);
        return !into || into->is_array() || fail(key, "a list");
    }
    // Marks as known a field that is read elsewhere.
    void allow(const char* key) { seen_.push_back(key); }
    // Call this after all the reads, since they are what fills the list of known fields. A
    // "comment" field is accepted in any object.
    bool noOthers() {
        for (auto it = object_.begin(); it != object_.end(); ++it) {
            if (it.key() == "comment") continue;
            if (std::find(seen_.begin(), seen_.end(), it.key()) == seen_.end()) {
                error_ = where_ + ": unknown field \"" + it.key() + "\"";
                return false;
            }
        }
        return true;
    }
    // Returns false so that a reader can report and leave in one statement.
    bool fail(const std::string& key, const char* kind) {
        error_ = where_ + ": \"" + key + "\" must be " + kind;
        return false;
    }
    const std::string& where() const { return where_; }

private:
    // The value under `key` (null when absent), which counts as known.
    const json* take(const char* key) {
        seen_.push_back(key);
        auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }

    const json& object_;
    std::string where_;
    std::string& error_;
    std::vector<std::string> seen_;
};

bool parseWave(const std::string& name, Wave& wave) {
    static const std::map<std::string, Wave> waves = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
        {"noise", Wave::Noise}, {"white", Wave::Noise}, {"pink", Wave::Pink},        {"brown", Wave::Brown},
    };
    auto it = waves.find(name);
    if (it == waves.end()) return false;
    wave = it->second;
    return true;
}

// "A4" is 440 Hz; "C#5", "Eb3". False for anything else.
bool parsePitch(const std::string& name, float& freq) {
    // Semitones above C, because octave numbers step up at C and not at A. For "C#5" this gives 0
    // + 1, then 12 * 6 + 1 = 73, four semitones above A4 at 69, so about 554.4 Hz.
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return false;
    int semitone = semitones[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#') semitone += 1, ++i;
    else if (name[i] == 'b') semitone -= 1, ++i;
    // Without this test "C#" would pass as octave 0, since strtol returns 0 for an empty text.
    if (i >= name.size()) return false;
    char* end = nullptr;
    long octave = std::strtol(name.c_str() + i, &end, 10);
    if (*end != '\0' || octave < 0 || octave > 8) return false;
    int midi = int(12 * (octave + 1)) + semitone;
    freq = 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f);
    return true;
}

// Applies the fields of `object` over `note` (a note, or an instrument that
// notes start from).
bool readNote(const json& object, const std::string& where, SynthNote& note, std::string& error) {
    Fields f(object, where, error);
    std::string wave, pitch, glide;
    // Looked up separately because number() gives the same result for an absent field as for a
    // good one.
    bool freqEndGiven = object.contains("freqEnd");
    if (!f.text("wave", wave) || !f.text("note", pitch) || !f.text("glide", glide)) return false;
    if (!wave.empty() && !parseWave(wave, note.wave)) {
        error = where + ": unknown wave \"" + wave + "\"";
        return false;
    }
    if (!pitch.empty() && !parsePitch(pitch, note.freq)) {
        error = where + ": \"note\" must be a pitch such as \"A4\" or \"C#5\", not \"" + pitch + "\"";
        return false;
    }
    // "note" has already set note.freq, so a "freq" given as well overrides it. A new pitch also
    // moves the end pitch unless that is given: over an instrument at 440 Hz, "A5" sets both to
    // 880, where otherwise the note would slide back to 440.
    float freq = note.freq;
    if (!f.number("freq", freq)) return false;
    if (object.contains("freq") || !pitch.empty()) {
        note.freq = freq;
        if (!freqEndGiven) note.freqEnd = freq;
    }
    if (!glide.empty() && glide != "linear" && glide != "exp") {
        error = where + ": \"glide\" must be \"linear\" or \"exp\"";
        return false;
    }
    if (!glide.empty()) note.expGlide = glide == "exp";
    if (!f.number("freqEnd", note.freqEnd) || !f.number("start", note.start) ||
        !f.number("duration", note.duration) || !f.number("volume", note.volume) ||
        !f.number("attack", note.attack) || !f.number("decay", note.decay) ||
        !f.number("sustain", note.sustain) || !f.number("release", note.release))
        return false;

    const json* partials = nullptr;
    if (!f.array("partials", partials)) return false;
    if (partials) {
        // A list replaces the instrument's partials instead of adding to them.
        note.partials.clear();
        for (auto& p : *partials) {
            if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
                error = where + ": each of \"partials\" must be [ratio, amplitude]";
                return false;
            }
            note.partials.push_back({p[0].get<float>(), p[1].get<float>()});
        }
    }
    const json* sub = nullptr;
    if (!f.object("fm", sub)) return false;
    if (sub) {
        Fields fm(*sub, where + " fm", error);
        // A negative value marks the end index as not given, and it then follows the index. With
        // an instrument going from 4 to 0, a note that sets just the index to 2 stays at 2 and
        // does not inherit the 0.
        note.fmIndexEnd = -1;
        if (!fm.number("ratio", note.fmRatio) || !fm.number("index", note.fmIndex) ||
            !fm.number("indexEnd", note.fmIndexEnd) || !fm.noOthers())
            return false;
        if (note.fmIndexEnd < 0) note.fmIndexEnd = note.fmIndex;
    }
    if (!f.object("vibrato", sub)) return false;
    if (sub) {
        Fields v(*sub, where + " vibrato", error);
        if (!v.number("rate", note.vibratoRate) || !v.number("depth", note.vibratoDepth) || !v.noOthers()) return false;
    }
    if (!f.object("tremolo", sub)) return false;
    if (sub) {
        Fields t(*sub, where + " tremolo", error);
        if (!t.number("rate", note.tremoloRate) || !t.number("depth", note.tremoloDepth) || !t.noOthers()) return false;
    }
    if (!f.object("filter", sub)) return false;
    if (sub) {
        Fields fl(*sub, where + " filter", error);
        std::string type;
        bool endGiven = sub->contains("freqEnd");
        if (!fl.text("type", type) || !fl.number("freq", note.filter.freq) ||
            !fl.number("freqEnd", note.filter.freqEnd) || !fl.number("q", note.filter.q) || !fl.noOthers())
            return false;
        // As with pitch, the end frequency follows the start unless given. The type starts out
        // empty here, so a note that changes its instrument's filter has to name the type again,
        // while freq and q carry over.
        if (!endGiven) note.filter.freqEnd = note.filter.freq;
        if (type == "lowpass") note.filter.type = FilterType::LowPass;
        else if (type == "highpass") note.filter.type = FilterType::HighPass;
        else if (type == "bandpass") note.filter.type = FilterType::BandPass;
        else {
            error = where + " filter: \"type\" must be lowpass, highpass or bandpass";
            return false;
        }
        if (note.filter.freq <= 0 || note.filter.freqEnd <= 0 || note.filter.q <= 0) {
            error = where + " filter: frequencies and q must be above 0";
            return false;
        }
    }
    // The caller has already used this field to pick the starting values, so it just has to pass
    // as known.
    f.allow("instrument");
    return f.noOthers();
}

// Applied to finished notes and not to instruments, whose values a note or part can still replace.
bool checkNote(const SynthNote& note, const std::string& where, std::string& error) {
    if (note.duration <= 0 || note.start < 0) {
        error = where + ": a note needs a positive duration and a start of 0 or more";
        return false;
    }
    if (note.attack < 0 || note.decay < 0 || note.release < 0 || note.sustain < 0 || note.sustain > 1) {
        error = where + ": attack, decay and release must be 0 or more, sustain between 0 and 1";
        return false;
    }
    return true;
}

// One part: a sequence of pitches on an instrument, from `start` seconds.
bool readPart(const json& part, const std::string& where, const std::map<std::string, SynthNote>& instruments,
              float recipeTempo, SoundRecipe& out, std::string& error) {
    if (!part.is_object()) {
        error = where + ": must be an object";
        return false;
    }
    Fields f(part, where, error);
    std::string instrument, sequence;
    float start = 0, tempo = recipeTempo, volume = 1, transpose = 0, legato = 1, repeat = 1;
    if (!f.text("instrument", instrument) || !f.text("notes", sequence) || !f.number("start", start) ||
        !f.number("tempo", tempo) || !f.number("volume", volume) || !f.number("transpose", transpose) ||
        !f.number("legato", legato) || !f.number("repeat", repeat) || !f.noOthers())
        return false;
    auto it = instruments.find(instrument);
    if (it == instruments.end()) {
        error = where + ": unknown instrument \"" + instrument + "\"";
        return false;
    }
    if (tempo <= 0 || legato <= 0 || repeat < 1) {
        error = where + ": tempo and legato must be above 0, repeat at least 1";
        return false;
    }
    // At tempo 120 a beat is 0.5 s. A transpose of 12 doubles the frequency and -12 halves it.
    const float beat = 60.0f / tempo;
    const float shift = std::pow(2.0f, transpose / 12.0f);
    // Carries on across rounds, so a repeat begins where the previous one ended. The repeat count
    // is cut to a whole number: 2.7 plays twice.
    float time = start;
    for (int round = 0; round < int(repeat); ++round) {
        size_t pos = 0;
        while (pos < sequence.size()) {
            size_t end = sequence.find(' ', pos);
            if (end == std::string::npos) end = sequence.size();
            std::string token = sequence.substr(pos, end - pos);
            pos = end + 1;
            // Two spaces in a row, or one at either end, give an empty token.
            if (token.empty()) continue;
            float beats = 1;
            size_t slash = token.find('/');
            // The length after the slash is in beats and covers the whole chord. At tempo 120 with
            // legato 0.5, "C4+E4/2" makes two notes with the same start, each 2 * 0.5 * 0.5 = 0.5
            // s long, and moves the time on by 1 s.
            if (slash != std::string::npos) {
                char* stop = nullptr;
                beats = std::strtof(token.c_str() + slash + 1, &stop);
                // "C4/" is caught here too, as strtof returns 0 for an empty text. Written as a
                // negation, the test also refuses NaN.
                if (*stop != '\0' || !(beats > 0)) {
                    error = where + ": bad length in \"" + token + "\"";
                    return false;
                }
                token.resize(slash);
            }
            if (token != "r") {
                size_t from = 0;
                // The test is <= so that a chord ending in "+" yields one more, empty pitch, which
                // parsePitch refuses.
                while (from <= token.size()) {
                    size_t plus = token.find('+', from);
                    if (plus == std::string::npos) plus = token.size();
                    SynthNote note = it->second;
                    if (!parsePitch(token.substr(from, plus - from), note.freq)) {
                        error = where + ": \"" + token + "\" is not a pitch such as \"A4\", a chord \"C4+E4\" or \"r\"";
                        return false;
                    }
                    note.freq *= shift;
                    // Part notes hold their pitch: an instrument's own end frequency belongs to
                    // its own pitch and is not carried over.
                    note.freqEnd = note.freq;
                    note.start = time;
                    note.duration = beats * beat * legato;
                    note.volume *= volume;
                    out.notes.push_back(note);
                    from = plus + 1;
                }
            }
            // Rests move the time on as well. Legato is left out, so it changes how long notes
            // sound but not when the next one starts.
            time += beats * beat;
        }
    }
    return true;
}

}  // namespace

bool parseSoundRecipe(const std::string& text, SoundRecipe& out, std::string& error) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which is not an
    // object and so gets the same message as a list or number.
    auto j = json::parse(text, nullptr, false);
    if (!j.is_object()) {
        error = "a sound must be a JSON object";
        return false;
    }
    // Drops whatever the caller's recipe held, so fields missing from this text get their
    // defaults.
    out = SoundRecipe{};
    Fields f(j, "sound", error);
    float tempo = 120, rate = 0;
    const json *notes = nullptr, *parts = nullptr, *instruments = nullptr, *echo = nullptr, *reverb = nullptr;
    if (!f.boolean("loop", out.loop) || !f.number("length", out.lengthOverride) || !f.number("gain", out.gain) ||
        !f.number("tempo", tempo) || !f.number("rate", rate) || !f.array("notes", notes) || !f.array("parts", parts) ||
        !f.object("instruments", instruments) || !f.object("echo", echo) || !f.object("reverb", reverb) ||
        !f.noOthers())
        return false;
    // 0 means that no rate was given.
    if (rate != 0 && (rate < 8000 || rate > 192000)) {
        error = "\"rate\" must be a sample rate from 8000 to 192000";
        return false;
    }
    out.rate = int(rate);
    if (!notes && !parts) {
        error = "a sound needs a list of \"notes\" or of \"parts\"";
        return false;
    }
    if (echo) {
        Fields e(*echo, "echo", error);
        if (!e.number("delay", out.echo.delay) || !e.number("feedback", out.echo.feedback) ||
            !e.number("mix", out.echo.mix) || !e.noOthers())
            return false;
        // At a feedback of 1 the echo would not fade and tail() would divide by ln 1 = 0.
        if (out.echo.delay < 0 || out.echo.feedback < 0 || out.echo.feedback >= 1) {
            error = "echo: delay must be 0 or more and feedback below 1";
            return false;
        }
    }
    if (reverb) {
        Fields r(*reverb, "reverb", error);
        if (!r.number("room", out.reverb.room) || !r.number("damp", out.reverb.damp) ||
            !r.number("mix", out.reverb.mix) || !r.noOthers())
            return false;
        if (out.reverb.room < 0 || out.reverb.room >= 1 || out.reverb.damp < 0 || out.reverb.damp > 1) {
            error = "reverb: room must be 0 to below 1, damp 0 to 1";
            return false;
        }
    }
    // An instrument starts from the defaults and cannot build on another one.
    std::map<std::string, SynthNote> byName;
    if (instruments) {
        for (auto it = instruments->begin(); it != instruments->end(); ++it) {
            std::string where = "instrument \"" + it.key() + "\"";
            if (!it->is_object()) {
                error = where + ": must be an object";
                return false;
            }
            SynthNote note;
            if (!readNote(*it, where, note, error)) return false;
            byName[it.key()] = note;
        }
    }
    if (notes) {
        int index = 0;
        for (auto& n : *notes) {
            std::string where = "note " + std::to_string(++index);
            if (!n.is_object()) {
                error = where + ": must be an object";
                return false;
            }
            SynthNote note;
            if (auto name = n.find("instrument"); name != n.end()) {
                // A name that is not a string takes the same path as an unknown one; dump() can
                // print either in the message.
                auto found = name->is_string() ? byName.find(name->get<std::string>()) : byName.end();
                if (found == byName.end()) {
                    error = where + ": unknown instrument " + name->dump();
                    return false;
                }
                note = found->second;
            }
            if (!readNote(n, where, note, error) || !checkNote(note, where, error)) return false;
            out.notes.push_back(note);
        }
    }
    if (parts) {
        int index = 0;
        for (auto& p : *parts) {
            if (!readPart(p, "part " + std::to_string(++index), byName, tempo, out, error)) return false;
        }
    }
    // Catches what readPart leaves unchecked, such as a negative start or a bad envelope from the
    // instrument. The number runs through the whole list: after 3 plain notes, the first pitch of
    // part 1 is "note 4", and rests are not counted.
    for (size_t i = 0; i < out.notes.size(); ++i) {
        if (!checkNote(out.notes[i], "note " + std::to_string(i + 1), error)) return false;
    }
    // 0 is allowed because length() takes it as not given.
    if (out.lengthOverride < 0) {
        error = "\"length\" must be 0 or more";
        return false;
    }
    return true;
}

}  // namespace engine
