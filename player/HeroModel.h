#pragma once
// The hero model: clothing, skin, head, hair and accessories are children of
// the player object switched on and off by name. Works on the player or on a
// preview copy of it.
//
//   Set_1..Set_11 / ExtraSet_1..ExtraSet_11 / <items>, Set_n / Skin / <skins>
//   Head / <heads>
//   Hairstyles / Beards / <beards>, Hairstyles / Hairstyles / <hairstyles>  (male)
//   Hairstyles / <hairstyles>                                              (female)
//   Accessories / Glasses, Watches, Headphones, Sunglasses, Hats,
//                 Earrings, Chokers, Bracelets (the last three female only) / <items>
#include <array>
#include <string>

#include "content/Enums.h"
#include "content/structClothesPlayer.h"

namespace plat {
class GameObject;
}

class HeroModel {
public:
    HeroModel() = delete;

    // The animator's boolean parameters; at most one is on.
    static constexpr std::array<const char*, 7> kAnimationFlags = {
        "Idle", "Talking_1", "Talking_2", "Talking_3", "Victory_1", "Victory_2", "Defeat"};

    // barbershop false: every outfit item, skin, head and accessory hidden;
    // true: every hairstyle and beard hidden. Outfit objects stay as they are.
    static void hideAllClothes(plat::GameObject* hero, ::sex sex, bool barbershop);
    // Shows the parts the look names; hair comes from the given ids, not the look.
    static void dress(plat::GameObject* hero, const structClothesPlayer& look, ::sex sex,
                      const std::string& idHairstyle, const std::string& idBeard);
    // Every direct child active (hide false) or inactive (hide true).
    static void hideChildrenObjects(plat::GameObject* hero, bool hide);
    // Turns the flag named id on and the other six off.
    static void setAnimation(plat::GameObject* hero, const std::string& id);
    // Sets only "Idle" on, leaving the other flags as they are.
    static void setIdle(plat::GameObject* hero);
};
