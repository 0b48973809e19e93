#pragma once
// Sound, headless: an audio source holds its clip, volume and playing state;
// one-shot sounds are recorded so tests can see what played. The game
// decides the volumes from its own settings.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace plat {

class AudioSource : public ComponentOf<AudioSource> {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void play();
    void stop() { playing_ = false; }
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    // Plays a clip over whatever this source plays, at volume x scale.
    void playOneShot(const std::string& clipName, float volumeScale = 1);

    void load(const nlohmann::json& j) override;
    void onEnable() override {
        if (playOnAwake && !playing_) play();
    }
    void onDisable() override { playing_ = false; }

private:
    bool playing_ = false;
};

class Audio {
public:
    struct Played {
        std::string clip;
        float volume;
        std::string source;  // path of the source's object; empty for the global helper
    };
    static void playOneShot(const std::string& clipName, float volume = 1);
    static const std::vector<Played>& played();
    static bool wasPlayed(const std::string& clipName);
    static void clearPlayed();
    static void record(Played p);
};

}  // namespace plat
