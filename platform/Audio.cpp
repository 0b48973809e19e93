/*
 * Turns requests to play a sound into entries of one process-wide list, which the query functions
 * read back. Sources and the global helper both go through Audio::record, which also bounds the
 * list. Nothing here ends a clip, so a source counts as playing until it is stopped, paused or
 * disabled.
 */
#include "platform/Audio.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/PropReaders.h"

namespace plat {

namespace {
std::vector<Audio::Played>& log() {
    static std::vector<Audio::Played> l;
    return l;
}
constexpr std::size_t kMaxRecorded = 10000;  // a long run must not grow without bound
}  // namespace

void AudioSource::play() {
    if (!isActiveAndEnabled() && gameObject() && gameObject()->inScene()) return;
    playing_ = true;
    // A muted source still leaves an entry, at volume 0, so wasPlayed finds it too.
    if (!clip.empty()) Audio::record({clip, mute ? 0.0f : volume, gameObject() ? gameObject()->path() : std::string()});
}

void AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
    if (clipName.empty()) return;
    Audio::record({clipName, mute ? 0.0f : volume * volumeScale, gameObject() ? gameObject()->path() : std::string()});
}

void AudioSource::load(const nlohmann::json& j) {
    props::read(j, "clip", clip);
    props::read(j, "volume", volume);
    props::read(j, "loop", loop);
    props::read(j, "mute", mute);
    props::read(j, "playOnAwake", playOnAwake);
    volume = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::playOneShot(const std::string& clipName, float volume) {
    if (!clipName.empty()) record({clipName, volume, {}});
}

void Audio::record(Played p) {
    auto& l = log();
    // At 10000 entries the oldest 5000 go in one erase, so the shifting cost falls once per 5000
    // records.
    if (l.size() >= kMaxRecorded) l.erase(l.begin(), l.begin() + kMaxRecorded / 2);
    l.push_back(std::move(p));
}

const std::vector<Audio::Played>& Audio::played() { return log(); }

bool Audio::wasPlayed(const std::string& clipName) {
    return std::any_of(log().begin(), log().end(), [&](const Played& p) { return p.clip == clipName; });
}

void Audio::clearPlayed() { log().clear(); }

}  // namespace plat
