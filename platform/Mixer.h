#pragma once
// The sound mixer: every playing source and one-shot summed into one mono
// stream of float samples. The game's thread only starts, stops and sets
// volumes; mix() is pulled by the output device's own thread. Without an
// output nothing is started, so nothing piles up where nobody listens.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace plat {

class Mixer {
public:
    explicit Mixer(int sampleRate = 22050);
    // The game's mixer, the one the desktop front end hands to its device.
    static Mixer& global();

    int sampleRate() const { return rate_; }
    // Whether a device pulls the stream; off, every start is ignored.
    void setOutput(bool open);
    bool hasOutput() const { return output_; }

    void addClip(const std::string& name, std::vector<float> samples);
    bool hasClip(const std::string& name) const;
    std::vector<std::string> clipNames() const;

    // A source's voice: play restarts its clip, stop ends it, pause holds it
    // where it is. Volume reaches the source's one-shots too.
    void play(uint64_t source, const std::string& clip, float volume, bool loop);
    void stop(uint64_t source);
    void pause(uint64_t source, bool paused);
    void setVolume(uint64_t source, float volume);
    // A clip over whatever the source plays, at the source's volume x scale;
    // source 0 is a holder-less one-shot at volume `scale`.
    void oneShot(uint64_t source, const std::string& clip, float scale);
    bool isSounding(uint64_t source) const;
    // The source is gone: its voices end and its state is dropped.
    void forget(uint64_t source);

    // Fills `frames` samples (the device's thread).
    void mix(float* out, int frames);
    // Seconds of stream mixed so far: the clock of the device's output.
    double clock() const { return static_cast<double>(mixed_.load()) / rate_; }

    struct Started {
        std::string clip;
        double at;  // stream seconds of the clip's first sample
    };
    // The clips that began sounding since the last call.
    std::vector<Started> takeStarted();

    // The thread the game runs on; mix() counts any call made on it.
    void setGameThread(std::thread::id id) { gameThread_ = id; }
    uint64_t blocksMixed() const { return blocks_.load(); }
    uint64_t blocksMixedOnGameThread() const { return blocksOnGame_.load(); }

private:
    struct Voice {
        uint64_t source = 0;
        std::shared_ptr<const std::vector<float>> samples;
        std::string clip;
        std::size_t pos = 0;
        float scale = 1;  // one-shot scale over the source's volume
        bool loop = false;
        bool oneShot = false;
        bool started = false;
    };
    struct SourceState {
        float volume = 1;
        bool paused = false;
    };
    std::shared_ptr<const std::vector<float>> clip(const std::string& name) const;

    const int rate_;
    std::atomic<bool> output_{false};
    mutable std::mutex m_;
    std::map<std::string, std::shared_ptr<const std::vector<float>>> clips_;
    std::vector<Voice> voices_;
    std::map<uint64_t, SourceState> sources_;
    std::vector<Started> started_;
    std::atomic<uint64_t> mixed_{0};
    std::atomic<uint64_t> blocks_{0};
    std::atomic<uint64_t> blocksOnGame_{0};
    std::thread::id gameThread_;
};

}  // namespace plat
