#include "city/HeroPreview.h"

#include <string>

#include "city/HeroOnMap.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Physics.h"
#include "player/HeroModel.h"
#include "player/MyPlayer.h"

namespace {

// The parts a look switches on; everything else on the hero is map-only.
bool wearablePart(const std::string& name) {
    return name.starts_with("Set_") || name == "Head" || name == "Hairstyles" || name == "Accessories";
}

template <class T>
void removeAll(plat::GameObject* o) {
    for (T* c : o->getComponents<T>()) {
        c->setEnabled(false);  // gone at once for the rest of the frame too
        plat::destroy(c);
    }
}

}  // namespace

void HeroPreview::remove(plat::Ref<plat::GameObject>& preview) {
    if (plat::GameObject* old = preview.get()) {
        old->setActive(false);  // out of sight now; the object goes at the end of the frame
        plat::destroy(old);
    }
    preview.reset();
}

plat::Ref<plat::GameObject> HeroPreview::make(plat::GameObject* hero, plat::GameObject* stand,
                                              plat::Ref<plat::GameObject>& previous) {
    remove(previous);
    if (!hero || !stand) {
        plat::Log::warning(std::string("Hero preview: no ") + (hero ? "stand" : "hero") + " to show");
        return {};
    }
    plat::GameObject* copy = plat::instantiate(*hero, stand, std::nullopt, stand->transform.rotation());
    copy->name = kName;
    copy->transform.setLocalPosition({0, 0, 0});
    copy->transform.setLocalScale({kScale, kScale, kScale});
    HeroModel::setIdle(copy);
    HeroModel::hideChildrenObjects(copy, false);
    removeAll<plat::Rigidbody>(copy);
    removeAll<MyPlayer>(copy);
    removeAll<HeroOnMap>(copy);
    // The scene's hero carries its map marker as second child; a hero tree
    // that starts with its outfits has none, and the outfits must stay.
    if (plat::GameObject* second = copy->child(1); second && !wearablePart(second->name)) second->setActive(false);
    previous = copy->ref();
    return previous;
}

plat::Animator* HeroPreview::animator(plat::GameObject* preview) {
    return preview ? preview->getComponentInChildren<plat::Animator>(true) : nullptr;
}
