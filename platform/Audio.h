#pragma once
// Sound: an audio source holds its clip, volume and playing state and plays
// through the game's mixer (heard only when a device pulls the mixer's
// stream); one-shot sounds are also recorded so tests can see what played.
// The game decides the volumes from its own settings.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/SceneInterface.h"

namespace plat {

class AudioSource : public ComponentOf<AudioSource> {
public:
    std::string clip;
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    AudioSource();
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    void play();
    void stop();
    // Holds the clip where it is; play() starts it over, unPause() goes on.
    void pause();
    void unPause();
    bool isPlaying() const { return playing_; }
    // Plays a clip over whatever this source plays, at volume x scale.
    void playOneShot(const std::string& clipName, float volumeScale = 1);
    // The volume the mixer applies: 0 when muted.
    float heardVolume() const { return mute ? 0.0f : volume; }
    uint64_t mixerId() const { return id_; }

    static constexpr auto sceneInterface() {
        using A = AudioSource;
        return std::tuple{prop("clip", &A::clip), prop("volume", &A::volume), prop("loop", &A::loop),
                          prop("mute", &A::mute), prop("playOnAwake", &A::playOnAwake), onLoaded(&A::clampVolume)};
    }
    void onEnable() override {
        if (playOnAwake && !playing_) play();
    }
    void onDisable() override { stop(); }

private:
    void clampVolume();
    bool playing_ = false;
    bool paused_ = false;
    uint64_t id_;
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
    // Once a frame, on the game's thread: hands every source's volume and
    // mute to the mixer and logs the clips the output began to sound.
    static void update();
};

}  // namespace plat
