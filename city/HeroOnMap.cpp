/*
 * Keeps the hero beside the current place on the map, or beside the finish object while the intro
 * drive runs; lateUpdate picks the spot and place() moves and turns the object.
 */
#include "city/HeroOnMap.h"

#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Scene.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

plat::Vec3 HeroOnMap::spotFor(const plat::GameObject& place, float gap) {
    plat::Vec3 at = place.transform.position();
    if (const auto* box = place.getComponent<plat::BoxCollider>()) {
        const plat::Bounds b = box->bounds();
        // A box from x 10 to 20 and z 0 to 8 with gap 3 gives x 23, z 4; the height stays that of
        // the object.
        at = {b.max.x, at.y, (b.min.z + b.max.z) * 0.5f};
    }
    return {at.x + gap, at.y, at.z};
}

plat::Vec3 HeroOnMap::introSpot(const plat::GameObject& finish, float gap) {
    return finish.transform.position() + plat::Vec3{gap + kCarHalfWidth, 0, -kIntroShort};
}

void HeroOnMap::lateUpdate() {
    // Only the live player's object; a preview copy has lost its record.
    const MyPlayer* p = gameObject()->getComponent<MyPlayer>();
    if (!p || !p->enabled()) return;
    // The new game's drive ends at the start flat's door: the hero waits there.
    const bool intro = p->sceneControl && p->sceneControl->introRunning();
    plat::Scene* scene = intro ? gameObject()->scene() : nullptr;
    if (plat::GameObject* finish = scene ? scene->find(kIntroFinish) : nullptr) {
        place(introSpot(*finish, gap));
        // Forgetting the last place makes the first frame after the drive position the hero again,
        // even when the current place is the same.
        placedAt_.reset();
        return;
    }
    if (!p->currentBuild || p->currentBuild == placedAt_.get()) return;
    place(spotFor(*p->currentBuild, gap));
    placedAt_ = p->currentBuild->ref();
}

void HeroOnMap::place(const plat::Vec3& at) {
    transform().setPosition(at);
    transform().setEulerAngles({0, 180, 0});
}
