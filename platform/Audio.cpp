/*
 * Tracks the state of each audio source and passes its sounds on to the global mixer, which knows
 * a source by its numeric id. Playing a clip also adds an entry to a shared log that tests can
 * query. Sources register themselves in a shared list on construction, and the per-frame update
 * walks that list to push current volumes. Id 0 is kept for one-shots that belong to no source.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cstdio>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Mixer.h"

namespace plat {

namespace {
std::vector<Audio::Played>& log() {
    static std::vector<Audio::Played> l;
    return l;
}
constexpr std::size_t kMaxRecorded = 10000;  // a long run must not grow without bound

std::vector<AudioSource*>& liveSources() {
    static auto* s = new std::vector<AudioSource*>();  // sources destroyed at exit still find it
    return *s;
}
uint64_t nextId() {
    static uint64_t n = 0;
    return ++n;  // 0 stays the holder-less one-shots' own
}
}  // namespace

AudioSource::AudioSource() : id_(nextId()) { liveSources().push_back(this); }

// A copy gets its own mixer id and list entry. The playing and paused flags are not copied, so the
// clone of a sounding source starts silent.
AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf<AudioSource>(other),
      clip(other.clip),
      volume(other.volume),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      id_(nextId()) {
    liveSources().push_back(this);
}

AudioSource::~AudioSource() {
    // Must happen before the object is gone, since update() dereferences every pointer in this
    // list.
    std::erase(liveSources(), this);
    Mixer::global().forget(id_);
}

void AudioSource::play() {
    // Refuses a disabled or inactive source whose object is in a scene; one without an object, or
    // outside a scene, may still play.
    if (!isActiveAndEnabled() && gameObject() && gameObject()->inScene()) return;
    playing_ = true;
    paused_ = false;
    if (clip.empty()) return;
    Audio::record({clip, heardVolume(), gameObject() ? gameObject()->path() : std::string()});
    Mixer::global().play(id_, clip, heardVolume(), loop);
}

// Clearing the paused flag as well makes a later unPause() do nothing.
void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    Mixer::global().stop(id_);
}

void AudioSource::pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    Mixer::global().pause(id_, true);
}

void AudioSource::unPause() {
    if (!paused_) return;
    Mixer::global().pause(id_, false);
    paused_ = false;
    playing_ = true;
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (clipName.empty()) return;
    Audio::record({clipName, heardVolume() * volumeScale, gameObject() ? gameObject()->path() : std::string()});
    // The mixer takes the source volume and the scale separately, while the log keeps their
    // product: volume 0.5 at scale 0.4 is recorded as 0.2.
    Mixer::global().setVolume(id_, heardVolume());
    Mixer::global().oneShot(id_, clipName, volumeScale);
}

void AudioSource::clampVolume() { volume = std::clamp(volume, 0.0f, 1.0f); }


void Audio::playOneShot(const std::string& clipName, float volume) {
    if (clipName.empty()) return;
    record({clipName, volume, {}});
    Mixer::global().oneShot(0, clipName, volume);
}

void Audio::update() {
    Mixer& m = Mixer::global();
    // Falls back to false when the output goes away, so looping sources are started again once it
    // returns; non-looping clips are not.
    static bool heard = false;
    if (!m.hasOutput()) {
        heard = false;
        return;
    }
    if (!heard) {
        // Sources that began before the device opened (music set to play on wake) start now.
        heard = true;
        for (AudioSource* s : liveSources())
            if (s->isPlaying() && s->loop && !s->clip.empty()) m.play(s->mixerId(), s->clip, s->heardVolume(), true);
    }
    for (AudioSource* s : liveSources()) m.setVolume(s->mixerId(), s->heardVolume());
    for (const auto& s : m.takeStarted()) {
        char at[32];
        std::snprintf(at, sizeof at, "%.3f", s.at);
        Log::info("Audio: '" + s.clip + "' at " + at + " s");
    }
}

void Audio::record(Played p) {
    auto& l = log();
    // At 10000 entries the oldest 5000 go, so wasPlayed() can forget early clips in a long run.
    if (l.size() >= kMaxRecorded) l.erase(l.begin(), l.begin() + kMaxRecorded / 2);
    l.push_back(std::move(p));
}

const std::vector<Audio::Played>& Audio::played() { return log(); }

bool Audio::wasPlayed(const std::string& clipName) {
    return std::any_of(log().begin(), log().end(), [&](const Played& p) { return p.clip == clipName; });
}

void Audio::clearPlayed() { log().clear(); }

}  // namespace plat
