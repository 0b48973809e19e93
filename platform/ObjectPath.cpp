/*
 * Resolves a path by trying ever wider places and returning the first hit, or null when nothing
 * matches. The walk up from the starting object goes through under(); only then come the scene's
 * root holder and, for a path without a slash, the search by bare name.
 */
#include "platform/ObjectPath.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace plat {

namespace {
// `path` under `a`, or `path` starting with `a`'s own name.
GameObject* under(const GameObject* a, std::string_view path, std::string_view first, std::string_view rest,
                  bool hasRest) {
    if (GameObject* o = a->findChild(path)) return o;
    // At an object named "Panel", "Panel/Text" looks for "Text" below it, and plain "Panel" is the
    // object itself.
    if (a->name != first) return nullptr;
    return hasRest ? a->findChild(rest) : const_cast<GameObject*>(a);
}
}  // namespace

GameObject* findByPath(const GameObject* from, std::string_view path) {
    if (!from) return nullptr;
    if (path.empty() || path == ".") return const_cast<GameObject*>(from);
    const std::size_t slash = path.find('/');
    const bool hasRest = slash != std::string_view::npos;
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = hasRest ? path.substr(slash + 1) : std::string_view{};

    Scene* scene = from->scene() ? from->scene() : Scene::current();
    const GameObject* holder = scene ? scene->root() : nullptr;
    // Stops short of the scene's root holder, so this walk does not match the holder's own name.
    for (const GameObject* a = from; a && a != holder; a = a->parent())
        if (GameObject* o = under(a, path, first, rest, hasRest)) return o;
    if (!scene) return nullptr;
    if (GameObject* o = holder->findChild(path)) return o;
    if (!hasRest) {
        if (GameObject* o = scene->find(path)) return o;
        for (GameObject* o : scene->allObjects())
            if (o->name == path) return o;
    }
    return nullptr;
}

}  // namespace plat
