/*
 * Looks up clips in the loaded animation data, answering with false or the fallback when something
 * on the way is absent.
 */
#include "Tarnwick/ClipEvents.h"

#include <algorithm>

#include "platform/Animator.h"

namespace Tarnwick {

bool clipCalls(const plat::Animator* animator, const std::string& state, const std::string& operation) {
    if (!animator) return false;
    auto data = plat::AnimationData::load(animator->dataPath);
    if (!data) return false;
    // The path runs from the controller to the clip name its state uses, then to the clip and its
    // events; a break at one of these links gives false.
    const plat::AnimatorController* c = data->controllers.find(animator->controllerName);
    if (!c) return false;
    const std::string* clipName = c->stateClips.find(state);
    if (!clipName) return false;
    const plat::ClipInfo* clip = data->clips.find(*clipName);
    return clip && std::any_of(clip->events.begin(), clip->events.end(),
                               [&](const plat::AnimationEvent& e) { return e.operation == operation; });
}

float clipLength(const std::string& clip, float fallback) {
    auto data = plat::AnimationData::load(kClipData);
    const plat::ClipInfo* c = data ? data->clips.find(clip) : nullptr;
    return c ? c->length : fallback;
}

}  // namespace Tarnwick
