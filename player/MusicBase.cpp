/*
 * Reads clip names from the component's properties, decides at wake-up which holder becomes the
 * shared Instance, and plays one looping clip at a time. Properties should be loaded before
 * playback is asked for, because playMusic takes its clip from the loaded list. Both playback
 * methods look up the AudioSource on their own object at each call, so no pointer to it is kept.
 */
#include "player/MusicBase.h"

#include <nlohmann/json.hpp>

#include "platform/Audio.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace {

// While a scene is still waking up its cameras are not live yet: take the
// deepest camera that will be.
plat::Camera* mainCamera(plat::Scene* scene) {
    if (plat::Camera* c = plat::Camera::main()) return c;
    plat::Camera* best = nullptr;
    if (!scene) return nullptr;
    // The strict comparison keeps the first camera found among equals: depths 0, 2, 2 give the
    // second one.
    for (plat::Camera* c : scene->findObjectsOfType<plat::Camera>())
        if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

}  // namespace

void MusicBase::load(const nlohmann::json& props) {
    auto it = props.find("music");
    if (it == props.end()) return;
    if (!it->is_array()) {
        plat::Log::error("MusicBase: music is not a list of clip names");
        return;
    }
    // Cleared only after the shape checks, so a missing or malformed property leaves the present
    // list alone. Skipped entries close up: ["a", 5, "b"] puts "b" at index 1.
    music.clear();
    for (const auto& clip : *it) {
        if (clip.is_string()) music.push_back(clip.get<std::string>());
        else plat::Log::error("MusicBase: a music entry is not a clip name; it is skipped");
    }
}

void MusicBase::awake() {
    plat::GameObject* self = gameObject();
    if (!self) return;
    if (Instance && Instance.get() != this) {
        plat::destroy(self);
        return;
    }
    Instance = ref<MusicBase>();
    plat::Scene* scene = self->scene();
    // Only a holder at the top of the scene is moved; one placed under another object keeps its
    // parent.
    const bool atRoot = !self->parent() || (scene && self->parent() == scene->root());
    if (atRoot) {
        // The one scene lives for the whole run, so the holder survives by staying in it.
        if (plat::Camera* cam = mainCamera(scene); cam && cam->gameObject() && cam->gameObject() != self) {
            self->setParent(cam->gameObject());
            self->transform.setLocalPosition({0, 0, 0});
        }
    }
}

bool MusicBase::playMusic(std::size_t index) {
    auto* src = gameObject() ? gameObject()->getComponent<plat::AudioSource>() : nullptr;
    if (!src || index >= music.size()) {
        plat::Log::warning("MusicBase: no music " + std::to_string(index) + " to play");
        return false;
    }
    src->stop();
    src->loop = true;
    src->clip = music[index];
    src->play();
    return true;
}

void MusicBase::stopMusic() {
    if (auto* src = gameObject() ? gameObject()->getComponent<plat::AudioSource>() : nullptr) src->stop();
}
