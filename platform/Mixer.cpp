/*
 * Sums the playing voices into blocks of mono samples and keeps a timeline of when each clip
 * began. A start appends a voice that shares ownership of its clip's samples; mix() advances the
 * voices under the same mutex, reads volume and pause from the per-source state, and drops voices
 * that have run out. The mutex is not recursive and clip() takes it itself, so play() and
 * oneShot() look the clip up before they lock.
 */
#include "platform/Mixer.h"

#include <algorithm>

namespace plat {

namespace {
constexpr std::size_t kMaxVoices = 64;      // a burst of one-shots drops the newest past this
constexpr std::size_t kMaxStartedKept = 256;  // nobody drains the timeline: keep its tail only
}  // namespace

Mixer::Mixer(int sampleRate) : rate_(std::max(1, sampleRate)) {}

Mixer& Mixer::global() {
    static Mixer* m = new Mixer();  // outlives every source destroyed at exit
    return *m;
}

void Mixer::setOutput(bool open) {
    output_ = open;
    if (!open) {
        std::lock_guard lock(m_);
        voices_.clear();
    }
}

void Mixer::addClip(const std::string& name, std::vector<float> samples) {
    // A voice already sounding under this name keeps the old samples through its own pointer; only
    // later starts get the new ones.
    auto p = std::make_shared<const std::vector<float>>(std::move(samples));
    std::lock_guard lock(m_);
    clips_[name] = std::move(p);
}

bool Mixer::hasClip(const std::string& name) const { return clip(name) != nullptr; }

std::vector<std::string> Mixer::clipNames() const {
    std::lock_guard lock(m_);
    std::vector<std::string> names;
    for (const auto& [n, _] : clips_) names.push_back(n);
    return names;
}

std::shared_ptr<const std::vector<float>> Mixer::clip(const std::string& name) const {
    std::lock_guard lock(m_);
    auto it = clips_.find(name);
    // A clip without samples counts as missing: a looping voice over it would wrap to position 0
    // in mix() and read past the end.
    return it == clips_.end() || it->second->empty() ? nullptr : it->second;
}

void Mixer::play(uint64_t source, const std::string& name, float volume, bool loop) {
    if (!output_) return;
    auto samples = clip(name);
    std::lock_guard lock(m_);
    // Ends the source's previous voice even when the new clip is missing or the voice table is
    // full; its one-shots play on.
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source && !v.oneShot; });
    sources_[source] = {std::clamp(volume, 0.0f, 1.0f), false};
    if (!samples || voices_.size() >= kMaxVoices) return;
    voices_.push_back({source, std::move(samples), name, 0, 1, loop, false, false});
}

void Mixer::stop(uint64_t source) {
    std::lock_guard lock(m_);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source && !v.oneShot; });
}

void Mixer::pause(uint64_t source, bool paused) {
    std::lock_guard lock(m_);
    sources_[source].paused = paused;
}

void Mixer::setVolume(uint64_t source, float volume) {
    std::lock_guard lock(m_);
    sources_[source].volume = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::oneShot(uint64_t source, const std::string& name, float scale) {
    if (!output_) return;
    auto samples = clip(name);
    std::lock_guard lock(m_);
    // Source 0 is reset on every call so that only the scale counts; any other source keeps the
    // volume and pause it has.
    if (source == 0) sources_[0] = {1, false};
    else sources_.try_emplace(source);
    if (!samples || voices_.size() >= kMaxVoices) return;
    voices_.push_back({source, std::move(samples), name, 0, std::max(0.0f, scale), false, true, false});
}

bool Mixer::isSounding(uint64_t source) const {
    std::lock_guard lock(m_);
    auto s = sources_.find(source);
    if (s != sources_.end() && s->second.paused) return false;
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source == source; });
}

void Mixer::forget(uint64_t source) {
    std::lock_guard lock(m_);
    std::erase_if(voices_, [&](const Voice& v) { return v.source == source; });
    sources_.erase(source);
}

void Mixer::mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + frames, 0.0f);
    ++blocks_;
    if (std::this_thread::get_id() == gameThread_) ++blocksOnGame_;
    // Stream position of this block's first sample, read before the count grows: 11025 at a rate
    // of 22050 gives a start time of 0.5 s.
    const uint64_t at = mixed_.load();
    {
        std::lock_guard lock(m_);
        for (Voice& v : voices_) {
            const SourceState& s = sources_[v.source];
            if (s.paused) continue;
            // Comes after the pause check, so a voice under a paused source enters the timeline
            // only once it is really mixed.
            if (!v.started) {
                v.started = true;
                if (started_.size() >= kMaxStartedKept) started_.erase(started_.begin());
                started_.push_back({v.clip, static_cast<double>(at) / rate_});
            }
            const float gain = s.volume * v.scale;
            const std::vector<float>& pcm = *v.samples;
            for (int i = 0; i < frames; ++i) {
                if (v.pos >= pcm.size()) {
                    if (!v.loop) break;
                    v.pos = 0;
                }
                out[i] += pcm[v.pos++] * gain;
            }
        }
        std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.pos >= v.samples->size(); });
    }
    // Clamped after the whole sum so that opposite signs cancel first: 0.8 + 0.7 gives 1.0, but
    // 0.8 + 0.7 - 0.6 gives 0.9.
    for (int i = 0; i < frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    mixed_ += static_cast<uint64_t>(frames);
}

std::vector<Mixer::Started> Mixer::takeStarted() {
    std::lock_guard lock(m_);
    std::vector<Started> s;
    s.swap(started_);
    return s;
}

}  // namespace plat
