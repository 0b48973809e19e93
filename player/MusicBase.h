#pragma once
// The background-music holder: one for the whole run. The first holder
// made becomes Instance and rides along under the main camera; any later
// one (a scene that brings its own) removes itself so the music never
// restarts or doubles.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"

class MusicBase : public plat::ComponentOf<MusicBase> {
public:
    // Reads as none once the holder is gone, so a later one can take over.
    static inline plat::Ref<MusicBase> Instance;

    // Clip names; the minigame plays [0] on its level map and [1] for a level.
    std::vector<std::string> music;

    void load(const nlohmann::json& props) override;
    void awake() override;
    void update() override {}

    // Plays music[index] on a loop through the holder's audio source; false
    // (and silence) when there is no such clip or no source.
    bool playMusic(std::size_t index);
    void stopMusic();
};
