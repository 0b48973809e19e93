/*
 * Dresses a hero by switching named child objects on and off, and drives the model's animation
 * flags. The dress method only turns parts on, so whatever an earlier look left on has to be
 * cleared by hideAllClothes first. One hideAllClothes call clears either the clothes or the hair,
 * so replacing a whole look takes one call of each kind before dress. Missing objects and empty
 * names are passed over, which lets models with fewer parts go through the same code.
 */
#include "player/HeroModel.h"

#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {

constexpr int kOutfits = 11;  // "Set_1".."Set_11", each with "ExtraSet_1".."ExtraSet_11"

// Reaches direct children only; the parent's own state and anything deeper stay as they were.
void setChildrenActive(plat::GameObject* parent, bool on) {
    if (!parent) return;
    for (const auto& c : parent->children()) c->setActive(on);
}

// Shows parent/name when both exist; an empty or unknown name shows nothing.
void showChild(plat::GameObject* parent, const std::optional<std::string>& name) {
    if (!parent || !name || name->empty()) return;
    // Siblings are not switched off, so two calls with different names under one parent leave both
    // visible.
    if (plat::GameObject* c = parent->findChild(*name)) c->setActive(true);
}

plat::GameObject* child(plat::GameObject* parent, const char* path) {
    return parent ? parent->findChild(path) : nullptr;
}

}  // namespace

void HeroModel::hideAllClothes(plat::GameObject* hero, ::sex sex, bool barbershop) {
    if (!hero) return;
    const bool female = sex == ::sex::female;
    if (barbershop) {
        // The male tree has one more level. Switching off the direct children of "Hairstyles"
        // there would turn off the two group objects themselves, and dress, which turns on only
        // the items inside them, could not bring the hair back.
        if (female) {
            setChildrenActive(child(hero, "Hairstyles"), false);
        } else {
            setChildrenActive(child(hero, "Hairstyles/Beards"), false);
            setChildrenActive(child(hero, "Hairstyles/Hairstyles"), false);
        }
        return;
    }
    for (int s = 1; s <= kOutfits; ++s) {
        plat::GameObject* outfit = hero->findChild("Set_" + std::to_string(s));
        if (!outfit) continue;
        // An outfit may lack some of the eleven extra sets: findChild then yields null, which
        // setChildrenActive ignores.
        for (int e = 1; e <= kOutfits; ++e) setChildrenActive(outfit->findChild("ExtraSet_" + std::to_string(e)), false);
        setChildrenActive(outfit->findChild("Skin"), false);
    }
    setChildrenActive(child(hero, "Head"), false);
    plat::GameObject* acc = child(hero, "Accessories");
    for (const char* group : {"Sunglasses", "Glasses", "Watches", "Headphones", "Hats"})
        setChildrenActive(child(acc, group), false);
    if (female)
        for (const char* group : {"Earrings", "Chokers", "Bracelets"}) setChildrenActive(child(acc, group), false);
}

void HeroModel::dress(plat::GameObject* hero, const structClothesPlayer& look, ::sex sex,
                      const std::string& idHairstyle, const std::string& idBeard) {
    if (!hero) return;
    const bool female = sex == ::sex::female;

    // The skin belongs to the outfit; an outfit without extra sets shows neither.
    plat::GameObject* outfit = look.idMainSet && !look.idMainSet->empty() ? hero->findChild(*look.idMainSet) : nullptr;
    if (outfit && look.list_extraSets && !look.list_extraSets->empty()) {
        // The slot is a child of the outfit and the item a child of that slot: with main set
        // "Set_3" and slot "ExtraSet_2", the item is looked up under Set_3/ExtraSet_2.
        for (const auto& [slot, item] : *look.list_extraSets) showChild(outfit->findChild(slot), item);
        showChild(outfit->findChild("Skin"), look.idSkin);
    }

    if (female) {
        showChild(child(hero, "Hairstyles"), idHairstyle);
    } else {
        showChild(child(hero, "Hairstyles/Beards"), idBeard);
        showChild(child(hero, "Hairstyles/Hairstyles"), idHairstyle);
    }

    showChild(child(hero, "Head"), look.idHead);

    // A model without "Accessories" gives null here, and child and showChild pass that through, so
    // the lines below need no check.
    plat::GameObject* acc = child(hero, "Accessories");
    showChild(child(acc, "Hats"), look.idHat);
    showChild(child(acc, "Glasses"), look.idGlasses);
    showChild(child(acc, "Watches"), look.idWatches);
    showChild(child(acc, "Sunglasses"), look.idSunglasses);
    showChild(child(acc, "Headphones"), look.idHeadphones);
    if (female) {
        showChild(child(acc, "Earrings"), look.idEarrings);
        showChild(child(acc, "Chokers"), look.idChoker);
        showChild(child(acc, "Bracelets"), look.idBracelet);
    }
}

void HeroModel::hideChildrenObjects(plat::GameObject* hero, bool hide) { setChildrenActive(hero, !hide); }

// The model's animator sits on the player object or one of its parts.
static plat::Animator* animatorOf(plat::GameObject* hero) {
    if (!hero) return nullptr;
    plat::Animator* a = hero->getComponentInChildren<plat::Animator>(true);
    if (!a) plat::Log::warning("Hero '" + hero->name + "' has no animator");
    return a;
}

void HeroModel::setAnimation(plat::GameObject* hero, const std::string& id) {
    plat::Animator* a = animatorOf(hero);
    if (!a) return;
    // Compares the text, not the pointers. "Victory_1" turns that flag on and clears the rest; an
    // id that matches none of them leaves all flags off.
    for (const char* flag : kAnimationFlags) a->setBool(flag, id == flag);
}

void HeroModel::setIdle(plat::GameObject* hero) {
    if (plat::Animator* a = animatorOf(hero)) a->setBool("Idle", true);
}
