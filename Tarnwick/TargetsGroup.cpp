/*
 * Keeps a row of icons in step with the live targets of the running level. Enabling builds the row
 * at once and subscribes to level loads. Each load clears the row and builds it again, linking
 * icon and target both ways, and disabling unsubscribes and clears.
 */
#include "Tarnwick/TargetsGroup.h"

#include "Tarnwick/LevelManager.h"
#include "Tarnwick/TargetIcon.h"
#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneLoader.h"
#include "platform/SettingsStore.h"

namespace Tarnwick {

void TargetsGroup::load(const nlohmann::json& props) {
    auto it = props.find("iconTemplate");
    if (it == props.end() || !it->is_string()) return;
    iconTemplate = plat::SceneLoader::loadFile(it->get<std::string>());
    if (!iconTemplate) plat::Log::error("Match-3: no target icon \"" + it->get<std::string>() + "\"; the targets show no icons");
}

void TargetsGroup::onEnable() {
    Rebuild();
    // Live targets are replaced at each load; the icons follow them.
    loaded_ = LevelManager::OnLevelLoaded.add([self = ref<TargetsGroup>()] {
        if (self) self->Rebuild();
    });
}

void TargetsGroup::onDisable() {
    LevelManager::OnLevelLoaded.remove(loaded_);
    loaded_ = 0;
    Clear();
}

void TargetsGroup::Clear() {
    for (auto& icon : TargetIcons)
        if (TargetIcon* i = icon.get()) plat::destroy(i->gameObject());
    TargetIcons.clear();
}

void TargetsGroup::Rebuild() {
    Clear();
    levelNum = plat::SettingsStore::current().getInt("OpenLevel", 0);
    LevelManager* lm = LevelManager::THIS;
    // Clear has already run, so without a level manager or a template the row is left empty.
    if (!lm || !iconTemplate) return;
    for (auto& t : lm->targetObject) {
        plat::GameObject* o = plat::instantiate(*iconTemplate, gameObject());
        if (!o) continue;
        TargetIcon* icon = o->getComponent<TargetIcon>();
        if (!icon) icon = o->addComponent<TargetIcon>();
        // awake runs before the target is bound, so that SetTarget meets an icon already set up.
        icon->awake();
        icon->SetTarget(t);
        TargetIcons.push_back(icon->ref<TargetIcon>());
        t->guiObj = icon->ref<TargetIcon>();
    }
}

}  // namespace Tarnwick
