/*
 * Maps sound field names to clip names and plays them through the object's audio source, or
 * directly when there is none. load fills the map for the fixed list of fields, and play looks a
 * field up through clipFor. The latest holder to awake is the shared Instance.
 */
#include "Tarnwick/SoundBase.h"

#include <nlohmann/json.hpp>

#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace Tarnwick {

namespace {
// The holder's fields, as the scene names them.
constexpr const char* kFields[] = {
    "click",      "swish",           "drop",         "alert",           "timeOut",
    "star",       "gameOver",        "cash",         "destroy",         "boostBomb",
    "boostColorReplace", "explosion", "getStarIngr", "strippedExplosion", "complete",
    "block_destroy", "wrongMatch",   "noMatch",      "appearStipedColorBomb", "appearPackage",
    "destroyPackage", "colorBombExpl",
};
}  // namespace

void SoundBase::load(const nlohmann::json& props) {
    for (const char* field : kFields) {
        auto it = props.find(field);
        // An absent field is left as it is, while one that is neither string nor array is set to
        // an empty list.
        if (it == props.end()) continue;
        std::vector<std::string> names;
        if (it->is_string()) names.push_back(it->get<std::string>());
        else if (it->is_array())
            for (const auto& n : *it)
                if (n.is_string()) names.push_back(n.get<std::string>());
        clips.set(field, std::move(names));
    }
}

void SoundBase::awake() { Instance = this; }

void SoundBase::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::string SoundBase::clipFor(const std::string& field) const {
    const auto* list = clips.find(field);
    // Only the first name of a list is used; an unknown or empty field gives an empty string,
    // which play treats as silence.
    return list && !list->empty() ? list->front() : std::string();
}

void SoundBase::play(const std::string& field) {
    const std::string clip = clipFor(field);
    if (clip.empty() || volume <= 0) return;
    if (auto* src = gameObject() ? gameObject()->getComponent<plat::AudioSource>() : nullptr)
        src->playOneShot(clip);  // the source carries the volume
    else
        plat::Audio::playOneShot(clip, volume);
}

void SoundBase::setVolume(float v) {
    volume = v;
    // The level is also kept in `volume`, which play needs for its mute test and for playing
    // without a source.
    if (auto* src = gameObject() ? gameObject()->getComponent<plat::AudioSource>() : nullptr) src->volume = v;
}

}  // namespace Tarnwick
