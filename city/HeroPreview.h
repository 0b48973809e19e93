#pragma once
// The hero on a full-screen preview (clothes shop, character screen): a copy
// of the player's object standing on the screen's stand, without physics, a
// player record or a place on the map of its own, posing idle.
#include "platform/Ref.h"

namespace plat {
class Animator;
class GameObject;
}  // namespace plat

class HeroPreview {
public:
    HeroPreview() = delete;

    static constexpr const char* kName = "MyPlayerMenu";
    static constexpr float kScale = 3;

    // Removes the previous copy and makes a new one under the stand, turned
    // like the stand; none (logged) without a hero or a stand.
    static plat::Ref<plat::GameObject> make(plat::GameObject* hero, plat::GameObject* stand,
                                            plat::Ref<plat::GameObject>& previous);
    static void remove(plat::Ref<plat::GameObject>& preview);
    static plat::Animator* animator(plat::GameObject* preview);
};
