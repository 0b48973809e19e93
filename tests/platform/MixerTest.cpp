/*
 * Checks sound from the sample level up: the mixer's voices, the audio sources that feed it, and
 * the synth that renders clips from JSON. Sound is pulled by hand, with no device running, so each
 * test decides how far the stream moves and can compare exact samples. Output must be switched on
 * before anything is played, and each pull continues where the last one ended. The last test joins
 * the parts by rendering the game's sound bank and looking up the names its scenes use.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Mixer.h"
#include "platform/SoundSynth.h"

namespace {

// Every pull moves the stream on by that many frames, one float per frame. The buffer starts at
// -9, far outside the sample range, so a sample that mix() leaves unwritten cannot pass for
// silence.
std::vector<float> pull(plat::Mixer& m, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames), -9.0f);
    m.mix(out.data(), frames);
    return out;
}

class MixerTest : public ::testing::Test {
protected:
    // Output goes on first because a mixer without it starts nothing. The ramp has a different
    // value at each position, so a sample tells where playback stands; the other clips are
    // constant, which keeps sums easy to predict.
    void SetUp() override {
        mixer.setOutput(true);
        mixer.addClip("ramp", {0.1f, 0.2f, 0.3f, 0.4f});
        mixer.addClip("hum", std::vector<float>(8, 0.25f));
        mixer.addClip("blip", {0.5f, 0.5f});
        mixer.addClip("loud", std::vector<float>(4, 0.9f));
    }
    // At 100 frames a second, a pull of 25 frames is a quarter of a second.
    plat::Mixer mixer{100};
};

}  // namespace

TEST_F(MixerTest, SourceVolumeAndOneShotScaleMultiply) {
    struct Case {
        float volume, scale;
        float want;  // the one-shot's sample of 0.5 as heard
    };
    for (Case c : {Case{1, 1, 0.5f}, Case{0.5f, 1, 0.25f}, Case{1, 0.4f, 0.2f}, Case{0.5f, 0.5f, 0.125f}, Case{0, 1, 0}})
    {
        // A new mixer for each case keeps the second half of the previous blip out of the sum.
        plat::Mixer m(100);
        m.setOutput(true);
        m.addClip("blip", {0.5f, 0.5f});
        // The volume is set before source 7 has a voice, so it must be kept for the source. With
        // volume and scale both 0.5, the sample is 0.5 x 0.5 x 0.5 = 0.125.
        m.setVolume(7, c.volume);
        m.oneShot(7, "blip", c.scale);
        EXPECT_FLOAT_EQ(pull(m, 1)[0], c.want) << c.volume << " x " << c.scale;
    }
    // A volume change reaches a voice already sounding.
    mixer.play(3, "hum", 1, true);
    EXPECT_FLOAT_EQ(pull(mixer, 1)[0], 0.25f);
    mixer.setVolume(3, 0.2f);
    EXPECT_FLOAT_EQ(pull(mixer, 1)[0], 0.05f);
}

TEST_F(MixerTest, ALoopWrapsAndAPlainClipEndsInSilence) {
    mixer.play(1, "ramp", 1, true);
    auto looped = pull(mixer, 6);
    EXPECT_FLOAT_EQ(looped[3], 0.4f);
    EXPECT_FLOAT_EQ(looped[4], 0.1f);
    EXPECT_FLOAT_EQ(looped[5], 0.2f);
    EXPECT_TRUE(mixer.isSounding(1));

    mixer.play(1, "ramp", 1, false);  // play starts the clip over
    auto once = pull(mixer, 6);
    EXPECT_FLOAT_EQ(once[0], 0.1f);
    EXPECT_FLOAT_EQ(once[3], 0.4f);
    EXPECT_FLOAT_EQ(once[4], 0.0f);
    EXPECT_FLOAT_EQ(once[5], 0.0f);
    EXPECT_FALSE(mixer.isSounding(1));
}

TEST_F(MixerTest, StopEndsTheSourceAndPauseHoldsItsPlace) {
    mixer.play(1, "ramp", 1, false);
    // Two of the four ramp samples are used up here, so after the pause playback must go on with
    // the third, 0.3. The silent frames pulled in between do not count.
    pull(mixer, 2);
    mixer.pause(1, true);
    EXPECT_EQ(pull(mixer, 3), std::vector<float>(3, 0.0f));
    EXPECT_FALSE(mixer.isSounding(1));
    mixer.pause(1, false);
    auto resumed = pull(mixer, 2);
    EXPECT_FLOAT_EQ(resumed[0], 0.3f);
    EXPECT_FLOAT_EQ(resumed[1], 0.4f);

    mixer.play(2, "hum", 1, true);
    mixer.stop(2);
    EXPECT_EQ(pull(mixer, 2), std::vector<float>(2, 0.0f));
    mixer.play(2, "hum", 1, true);
    mixer.forget(2);  // the source's object is gone
    EXPECT_EQ(pull(mixer, 2), std::vector<float>(2, 0.0f));
}

TEST_F(MixerTest, OneShotsSoundOverAPlayingSourceAndOutliveItsRestart) {
    mixer.play(1, "hum", 1, true);
    mixer.oneShot(1, "blip", 1);
    // The one-shot adds to the source's own clip: 0.25 + 0.5 = 0.75 for the two samples that blip
    // lasts.
    auto both = pull(mixer, 3);
    EXPECT_FLOAT_EQ(both[0], 0.75f);
    EXPECT_FLOAT_EQ(both[1], 0.75f);
    EXPECT_FLOAT_EQ(both[2], 0.25f);  // the one-shot is over, the music goes on

    mixer.oneShot(1, "ramp", 1);
    mixer.play(1, "hum", 1, true);  // a restart of the music
    mixer.stop(1);                  // and its stop leave the one-shot sounding
    // Only the ramp's first sample is left. Had the stop missed the music, this would be 0.35.
    EXPECT_FLOAT_EQ(pull(mixer, 1)[0], 0.1f);

    // Two loud voices never leave the sample range.
    mixer.oneShot(0, "loud", 1);
    mixer.oneShot(0, "loud", 1);
    // The ramp one-shot is still running and has reached its third sample, so the raw sum here is
    // 0.9 + 0.9 + 0.3 = 2.1, which is limited to 1.
    EXPECT_FLOAT_EQ(pull(mixer, 4)[1], 1.0f);
}

TEST_F(MixerTest, WithNoDeviceNothingStartsAndTheStreamIsSilent) {
    plat::Mixer m(100);
    m.addClip("hum", std::vector<float>(8, 0.25f));
    m.play(1, "hum", 1, true);
    m.oneShot(0, "hum", 1);
    EXPECT_FALSE(m.isSounding(1));
    EXPECT_EQ(pull(m, 4), std::vector<float>(4, 0.0f));

    // A device that closes ends what played; an unknown clip is silence.
    mixer.play(1, "hum", 1, true);
    mixer.setOutput(false);
    EXPECT_FALSE(mixer.isSounding(1));
    mixer.setOutput(true);
    mixer.play(1, "no such clip", 1, true);
    EXPECT_EQ(pull(mixer, 2), std::vector<float>(2, 0.0f));
}

TEST_F(MixerTest, TheTimelineGivesEachClipsFirstSampleOnTheStreamClock) {
    pull(mixer, 50);
    mixer.play(1, "hum", 1, true);
    mixer.pause(1, true);
    pull(mixer, 25);  // held: not begun yet
    mixer.pause(1, false);
    mixer.oneShot(0, "blip", 1);
    pull(mixer, 25);
    // Play was called at 0.5 s, but the source was held for 25 frames, so its first sample falls
    // at 75 / 100 = 0.75 s. The start time is when a clip is first heard, not when it was asked
    // for. Taking the list also empties it.
    auto started = mixer.takeStarted();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0].clip, "hum");
    EXPECT_DOUBLE_EQ(started[0].at, 0.75);
    EXPECT_EQ(started[1].clip, "blip");
    EXPECT_DOUBLE_EQ(mixer.clock(), 1.0);
    EXPECT_TRUE(mixer.takeStarted().empty());
}

TEST(AudioSourceMixing, SourcesReachTheGamesMixerWithTheirVolumeAndMute) {
    // This mixer is shared by the whole process, so the test uses a clip name of its own and
    // switches output off at the end.
    plat::Mixer& m = plat::Mixer::global();
    m.addClip("test_hum", std::vector<float>(1000, 0.5f));
    m.setOutput(true);
    auto holder = std::make_shared<plat::GameObject>("Music");
    auto* src = holder->addComponent<plat::AudioSource>();
    src->clip = "test_hum";
    src->loop = true;
    src->volume = 0.5f;
    src->play();
    // Volume and mute are plain fields, and this update carries them to the mixer: 0.5 x 0.5 =
    // 0.25.
    plat::Audio::update();
    float s = 0;
    m.mix(&s, 1);
    EXPECT_FLOAT_EQ(s, 0.25f);

    src->mute = true;  // fields set by the game are heard from the next frame
    plat::Audio::update();
    m.mix(&s, 1);
    EXPECT_FLOAT_EQ(s, 0.0f);
    src->mute = false;

    // A copy (a cloned object) is a source of its own: its stop leaves the original sounding.
    plat::AudioSource copy(*src);
    copy.stop();
    plat::Audio::update();
    m.mix(&s, 1);
    EXPECT_FLOAT_EQ(s, 0.25f);

    // Pausing and resuming act on the mixer at once; no update stands between them and the next
    // mix.
    src->pause();
    m.mix(&s, 1);
    EXPECT_FLOAT_EQ(s, 0.0f);
    src->unPause();
    EXPECT_TRUE(src->isPlaying());
    m.mix(&s, 1);
    EXPECT_FLOAT_EQ(s, 0.25f);

    // The object owns the source, so src dangles from here on and must not be used again.
    holder.reset();  // the source is gone, and so is its sound
    m.mix(&s, 1);
    EXPECT_FLOAT_EQ(s, 0.0f);
    m.setOutput(false);
}

TEST(SoundSynth, NoteNamesGiveEqualTemperedPitches) {
    struct Case {
        const char* name;
        float hz;
    };
    // Each semitone is a factor of 2^(1/12) from A4 = 440. C4 lies nine below, so 440 x 2^(-9/12)
    // = 261.626. Octave numbers change at C, which puts B3 just under C4. A name that is not a
    // note gives 0.
    for (Case c : {Case{"A4", 440}, Case{"A5", 880}, Case{"C4", 261.626f}, Case{"C#4", 277.183f}, Case{"Db4", 277.183f},
                   Case{"B3", 246.942f}, Case{"H4", 0}, Case{"A", 0}, Case{"A44", 0}, Case{"", 0}})
        EXPECT_NEAR(plat::synth::noteHz(c.name), c.hz, 0.01f) << c.name;
}

TEST(SoundSynth, VoicesAndSequencesRenderAtTheirTimes) {
    const auto clip = nlohmann::json::parse(R"({
        "voices": [{"wave": "square", "pitch": 25, "start": 0.5, "length": 0.5, "attack": 0, "release": 0, "gain": 0.5}],
        "sequences": [{"wave": "sine", "notes": "A4 - A4 -", "step": 0.125, "hold": 0.5, "gain": 0.3}]})");
    const auto pcm = plat::synth::render(clip, 1000);
    ASSERT_EQ(pcm.size(), 1000u);  // the sequence's closing rest counts, so a loop keeps its beat
    auto peak = [&](int from, int to) {
        float p = 0;
        for (int i = from; i < to; ++i) p = std::max(p, std::abs(pcm[static_cast<std::size_t>(i)]));
        return p;
    };
    // At 1000 samples a second a step is 125 samples and a note sounds for 62.5 of them. The
    // ranges stop at 62 and resume at 64 to leave out the edge. The second note is the third step,
    // so it starts at 250.
    EXPECT_GT(peak(0, 62), 0.2f);     // the first note, held half its step
    EXPECT_EQ(peak(64, 250), 0.0f);   // its rest
    EXPECT_GT(peak(250, 312), 0.2f);  // the second note
    EXPECT_EQ(peak(314, 500), 0.0f);
    EXPECT_FLOAT_EQ(peak(500, 1000), 0.5f);  // the square voice, no envelope

    // A bad note is a rest, an absurd length is bounded, a non-clip is empty.
    EXPECT_EQ(plat::synth::render(nlohmann::json::parse(R"({"sequences": [{"notes": "X9", "step": 0.1}]})"), 1000),
              std::vector<float>(100, 0.0f));
    // At 100 samples a second, 3000 is 30 seconds; unbounded, this length would ask for 1e11
    // samples.
    EXPECT_LE(plat::synth::render(nlohmann::json::parse(R"({"voices": [{"length": 1e9}]})"), 100).size(), 3000u);
    EXPECT_TRUE(plat::synth::render(nlohmann::json::array(), 1000).empty());
}

TEST(SoundSynth, TheGamesBankGivesEveryClipTheScenesNameADistinctSound) {
    auto read = [](const std::string& path) {
        auto text = plat::Assets::readText(path);
        EXPECT_TRUE(text) << path;
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    };
    plat::Mixer bank(8000);
    const auto sounds = read("sounds/sounds.json");
    EXPECT_EQ(plat::synth::loadBank(sounds, bank), static_cast<int>(sounds["clips"].size()));

    // The names the scenes give: the sound holder's fields, the music holder's list, every audio source.
    std::vector<std::string> named;
    // A std::function, because the walk calls itself for the children. Objects without components
    // or children yield empty arrays, which ends the recursion.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
        for (const auto& c : o.value("components", nlohmann::json::array())) {
            const std::string type = c.value("type", "");
            if (type == "SoundBase")
                for (const auto& [field, v] : c.items())
                    if (field != "type") {
                        // Every field here except the type must be a clip name or a list of them;
                        // a number would throw on conversion to a string.
                        if (v.is_string()) named.push_back(v);
                        else
                            for (const auto& n : v) named.push_back(n);
                    }
            if (type == "MusicBase")
                for (const auto& n : c["music"]) named.push_back(n);
            if (type == "AudioSource" && c.contains("clip")) named.push_back(c["clip"]);
        }
        for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
    };
    walk(read("scenes/minigame.json"));
    walk(read("ui/title_menu.json"));
    // Without a minimum, a walk that found nothing would let the check of each name pass
    // unnoticed.
    EXPECT_GE(named.size(), 30u);
    for (const auto& n : {"menu_theme", "click", "work_level_theme", "complete_1", "boostBomb"})
        EXPECT_NE(std::find(named.begin(), named.end(), n), named.end()) << n << " is named by no scene";
    for (const auto& n : named) EXPECT_TRUE(bank.hasClip(n)) << n << " has no sound";

    // No two clips are the same sound, and none is silent.
    bank.setOutput(true);
    std::map<std::string, std::vector<float>> heard;
    for (const auto& name : bank.clipNames()) {
        plat::Mixer one(8000);
        one.setOutput(true);
        one.addClip(name, plat::synth::render(sounds["clips"][name], 8000));
        one.oneShot(0, name, 1);
        std::vector<float> pcm(4000);
        one.mix(pcm.data(), 4000);
        float peak = 0;
        for (float s : pcm) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.05f) << name << " is silent";
        // Only the first 4000 samples, half a second, are compared, and they must match exactly to
        // count as the same. Clips that differ only later would fail here. The map holds just the
        // earlier clips, so each pair is compared once.
        for (const auto& [other, pcmOther] : heard) EXPECT_NE(pcm, pcmOther) << name << " sounds as " << other;
        heard[name] = pcm;
    }
}
