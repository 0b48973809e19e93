/*
 * Turns a component's scene properties into object pointers in two steps: read() sorts the JSON by
 * field name into single paths and path lists, then bind() looks them up from an owner. Until then
 * they stay text, so read() must come first.
 */
#include "player/SceneWiring.h"

#include <nlohmann/json.hpp>

#include "platform/ObjectPath.h"

void SceneWiring::read(const nlohmann::json& props) {
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it.key() == "type") continue;
        if (it->is_string()) {
            paths_.set(it.key(), it->get<std::string>());
        } else if (it->is_array() && !it->empty() && (*it)[0].is_string()) {
            // The first element decides whether an array counts: ["A", 3, "B"] keeps A and B, [3,
            // "A"] is ignored.
            std::vector<std::string> list;
            for (const auto& p : *it)
                if (p.is_string()) list.push_back(p.get<std::string>());
            lists_.set(it.key(), std::move(list));
        }
    }
}

plat::GameObject* SceneWiring::resolve(const plat::GameObject* owner, const std::string& path) {
    return path.empty() ? nullptr : plat::findByPath(owner, path);
}

void SceneWiring::bind(const plat::GameObject* owner, const std::string& field, plat::GameObject*& into) const {
    if (!paths_.contains(field)) return;
    const std::string path = paths_.get(field);
    // A path that finds nothing sets the target to null, while an absent field leaves it alone.
    into = resolve(owner, path);
    if (!into) plat::Log::error(owner_name(owner) + ": no object '" + path + "' for " + field);
}

void SceneWiring::bind(const plat::GameObject* owner, const std::string& field,
                       std::vector<plat::GameObject*>& into) const {
    const auto* list = lists_.find(field);
    if (!list) return;
    into.clear();
    for (const auto& path : *list) {
        // Missing objects leave no gap, so later entries move up and positions may differ from the
        // scene's list.
        if (plat::GameObject* o = resolve(owner, path)) into.push_back(o);
        else plat::Log::error(owner_name(owner) + ": no object '" + path + "' in " + field);
    }
}
