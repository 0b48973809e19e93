/*
 * Turns the path texts of a component's scene data into object pointers. read() must run first, as
 * it fills the two tables; bind() then looks a field up there and passes its path to resolve(),
 * which searches from the narrowest scope to the widest. A field that was not given leaves the
 * caller's variable as it was.
 */
#include "player/SceneWiring.h"

#include <nlohmann/json.hpp>

#include "platform/Scene.h"
#include "platform/ui/UiEvent.h"

void SceneWiring::read(const nlohmann::json& props) {
    for (auto it = props.begin(); it != props.end(); ++it) {
        if (it.key() == "type") continue;
        if (it->is_string()) {
            paths_.set(it.key(), it->get<std::string>());
        } else if (it->is_array() && !it->empty() && (*it)[0].is_string()) {
            // The first element decides that this is a list; later elements that are not text are
            // dropped, so ["A", 3, "B"] keeps two paths.
            std::vector<std::string> list;
            for (const auto& p : *it)
                if (p.is_string()) list.push_back(p.get<std::string>());
            lists_.set(it.key(), std::move(list));
        }
    }
}

plat::GameObject* SceneWiring::resolve(const plat::GameObject* owner, const std::string& path) {
    if (path.empty() || !owner) return nullptr;
    // From the owner and then each of its parents, so a tree works both alone
    // and hung under a bigger scene.
    const std::string_view p(path);
    const std::size_t slash = p.find('/');
    const std::string_view first = p.substr(0, slash);
    for (const plat::GameObject* a = owner; a; a = a->parent()) {
        // The whole path is tried below each ancestor first. If that fails and the ancestor itself
        // is the first segment, only the rest is searched: at an ancestor named Canvas,
        // "Canvas/Panel_Bank" becomes "Panel_Bank".
        if (plat::GameObject* o = a->findChild(path)) return o;
        if (a->name == first) {
            if (slash == std::string_view::npos) return const_cast<plat::GameObject*>(a);
            if (plat::GameObject* o = a->findChild(p.substr(slash + 1))) return o;
        }
    }
    if (plat::GameObject* o = plat::detail::resolvePath(owner, path)) return o;
    plat::Scene* scene = owner->scene() ? owner->scene() : plat::Scene::current();
    if (!scene) return nullptr;
    // Last resort: the whole text is compared with plain object names, and the first match in the
    // scene's order wins.
    for (plat::GameObject* o : scene->allObjects())
        if (o->name == path) return o;
    return nullptr;
}

void SceneWiring::bind(const plat::GameObject* owner, const std::string& field, plat::GameObject*& into) const {
    if (!paths_.contains(field)) return;
    const std::string path = paths_.get(field);
    // Assigned even when the lookup fails, so a wrong path replaces an earlier value with null.
    into = resolve(owner, path);
    if (!into) plat::Log::error(owner_name(owner) + ": no object '" + path + "' for " + field);
}

void SceneWiring::bind(const plat::GameObject* owner, const std::string& field,
                       std::vector<plat::GameObject*>& into) const {
    const auto* list = lists_.find(field);
    if (!list) return;
    // Cleared only once the field is known to exist. Paths that name nothing are skipped, so the
    // result can be shorter than the list in the data.
    into.clear();
    for (const auto& path : *list) {
        if (plat::GameObject* o = resolve(owner, path)) into.push_back(o);
        else plat::Log::error(owner_name(owner) + ": no object '" + path + "' in " + field);
    }
}
