/*
 * Turns JSON sound descriptions into mono float samples. loadBank() walks the bank's clips,
 * render() builds each one, and addVoice() adds one voice at a time into the clip's buffer, so
 * voices and sequence notes that overlap are summed. Limiting to -1..1 waits until the whole clip
 * is summed. Missing fields take defaults, and the noise starts from a fixed seed, so a
 * description renders the same each time.
 */
#include "platform/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/Mixer.h"

namespace plat::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kMaxSeconds = 30;  // a typo in a length must not eat the memory

struct Voice {
    std::string wave = "sine";
    float hz = 440, toHz = 0;  // toHz 0: no sweep
    float start = 0, length = 0.1f;
    float attack = 0.005f, release = 0.05f, gain = 0.5f;
    float vibratoHz = 0, vibratoDepth = 0;
};

float num(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

// Takes Hz as a number or as a note name. Only a missing key gives the fallback; an unknown note
// name or a value of another type gives 0.
float pitch(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_number()) return it->get<float>();
    if (it->is_string()) return noteHz(it->get<std::string>());
    return 0;
}

// Deterministic noise: the clip sounds the same on every run.
struct Noise {
    // The seed must not be 0, because the shifts and xors would then give 0 forever.
    uint32_t s = 0x12345u;
    float next() {
        s ^= s << 13, s ^= s >> 17, s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

void addVoice(std::vector<float>& out, const Voice& v, int rate) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, v.start) * rate);
    const auto count = static_cast<std::size_t>(std::clamp(v.length, 0.0f, kMaxSeconds) * rate);
    // With start 0.5, length 0.25 and rate 1000, samples 500 to 749 are written and the buffer
    // grows to 750. It never shrinks here, so a longer voice added before is kept whole.
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    Noise noise;
    float phase = 0, held = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float along = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0;
        // The sweep moves by equal ratios, as the ear hears pitch: from 440 to 880 Hz the halfway
        // point is about 622 Hz, not 660.
        float hz = v.toHz > 0 ? v.hz * std::pow(v.toHz / v.hz, along) : v.hz;
        if (v.vibratoDepth > 0) hz *= 1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t);
        // The phase is summed step by step rather than worked out from t, so a changing pitch
        // bends the wave without a jump. Dropping the whole part keeps it within one cycle.
        phase += hz / rate;
        phase -= std::floor(phase);
        float s = 0;
        if (v.wave == "square") s = phase < 0.5f ? 1.0f : -1.0f;
        else if (v.wave == "triangle") s = 4 * std::abs(phase - 0.5f) - 1;
        else if (v.wave == "saw") s = 2 * phase - 1;
        else if (v.wave == "noise") {
            // The pitch sets how often the noise takes a new value: lower is duller.
            if (phase < hz / rate || i == 0) held = noise.next();
            // Just after a wrap the phase is smaller than one step, which is the sign to draw a
            // new value. At the first sample nothing has wrapped yet, so it has its own test.
            s = held;
        } else s = std::sin(kTwoPi * phase);
        float env = 1;
        if (v.attack > 0 && t < v.attack) env = t / v.attack;
        const float left = v.length - t;
        // The lower of the two ramps wins, so a voice shorter than attack plus release still rises
        // and falls without a step.
        if (v.release > 0 && left < v.release) env = std::min(env, std::max(0.0f, left / v.release));
        out[first + i] += s * env * v.gain;
    }
}

Voice readVoice(const nlohmann::json& j, float offset) {
    Voice v;
    if (auto it = j.find("wave"); it != j.end() && it->is_string()) v.wave = it->get<std::string>();
    v.hz = pitch(j, "pitch", 440);
    v.toHz = pitch(j, "to", 0);
    v.start = offset + num(j, "start", 0);
    v.length = num(j, "length", 0.1f);
    v.attack = num(j, "attack", 0.005f);
    // The default is capped by the length read above: a 0.03 s voice fades over its 0.03 s instead
    // of starting partly faded.
    v.release = num(j, "release", std::min(0.05f, v.length));
    v.gain = num(j, "gain", 0.5f);
    v.vibratoHz = num(j, "vibratoHz", 0);
    v.vibratoDepth = num(j, "vibratoDepth", 0);
    return v;
}

}  // namespace

float noteHz(const std::string& name) {
    static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semi = kSemis[name[0] - 'A'];
    std::size_t i = 1;
    if (name[i] == '#') ++semi, ++i;
    else if (name[i] == 'b') --semi, ++i;
    // Exactly one octave digit must end the name: "C#" has none and "A10" has two, so both give 0.
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i])) || i + 1 != name.size()) return 0;
    const int octave = name[i] - '0';
    // Semitones from A4, which lies 9 above C4. C#5 gives 12 + 1 - 9 = 4, about 554 Hz; Eb3 gives
    // -12 + 3 - 9 = -18, about 156 Hz.
    const int fromA4 = (octave - 4) * 12 + semi - 9;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

std::vector<float> render(const nlohmann::json& clip, int rate) {
    std::vector<float> out;
    if (!clip.is_object()) return out;
    if (auto it = clip.find("voices"); it != clip.end() && it->is_array())
        for (const auto& v : *it)
            if (v.is_object()) addVoice(out, readVoice(v, 0), rate);
    // A sequence: notes a step apart, "-" a rest, on one voice's settings.
    if (auto it = clip.find("sequences"); it != clip.end() && it->is_array())
        for (const auto& seq : *it) {
            if (!seq.is_object() || !seq.contains("notes") || !seq["notes"].is_string()) continue;
            const float step = num(seq, "step", 0.25f);
            const float hold = num(seq, "hold", 0.9f);
            std::istringstream notes(seq["notes"].get<std::string>());
            std::string note;
            float at = num(seq, "start", 0);
            while (notes >> note) {
                if (note != "-") {
                    const float hz = noteHz(note);
                    if (hz <= 0) Log::warning("Sounds: '" + note + "' is not a note; it is a rest");
                    else {
                        Voice v = readVoice(seq, 0);
                        // The sequence object is read as a voice for its wave, envelope, gain and
                        // vibrato; these four fields are then set for the note. With step 0.25 and
                        // hold 0.9 a note lasts 0.225 s, and a hold above 1 runs into the next
                        // note.
                        v.hz = hz, v.toHz = 0, v.start = at, v.length = step * hold;
                        addVoice(out, v, rate);
                    }
                }
                // Rests and unknown names move the time on too, so later notes keep their beat.
                at += step;
            }
            // A loop keeps its last rest, so the next pass starts on the beat.
            const auto end = static_cast<std::size_t>(at * rate);
            if (out.size() < end) out.resize(end, 0.0f);
        }
    // Two voices peaking together at 0.7 sum to 1.4 and are cut to 1 here. Clamping inside
    // addVoice() would make the result depend on the order of the voices.
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
    return out;
}

int loadBank(const nlohmann::json& bank, Mixer& into) {
    // find() on JSON that is not an object gives end(), so a bank of the wrong type takes the same
    // error path as one without clips.
    auto it = bank.find("clips");
    if (it == bank.end() || !it->is_object()) {
        Log::error("Sounds: no \"clips\" in the sound bank; the game is silent");
        return 0;
    }
    int added = 0;
    for (const auto& [name, clip] : it->items()) {
        std::vector<float> pcm = render(clip, into.sampleRate());
        if (pcm.empty()) {
            Log::warning("Sounds: clip '" + name + "' has no sound; it is left out");
            continue;
        }
        into.addClip(name, std::move(pcm));
        ++added;
    }
    return added;
}

}  // namespace plat::synth
