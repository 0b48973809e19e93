#pragma once
// The object references a hub component takes from its scene data: each
// field names an object by path ("Canvas/Panel_Bank") or a list of paths.
// Paths follow the scene's one path rule (platform/ObjectPath.h).
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/OrderedDict.h"

class SceneWiring {
public:
    // Keeps every string and list-of-strings property.
    void read(const nlohmann::json& props);

    bool has(const std::string& field) const { return paths_.contains(field) || lists_.contains(field); }
    // The raw text of a field ("" when unset): sprite names and the like.
    std::string text(const std::string& field) const { return paths_.get(field); }

    // Sets `into` when the field is given; a given path that names nothing is logged.
    void bind(const plat::GameObject* owner, const std::string& field, plat::GameObject*& into) const;
    template <class T>
    void bind(const plat::GameObject* owner, const std::string& field, T*& into) const {
        if (!paths_.contains(field)) return;
        plat::GameObject* o = nullptr;
        bind(owner, field, o);
        if (!o) return;
        into = o->getComponent<T>();
        if (!into) plat::Log::error(owner_name(owner) + ": '" + paths_.get(field) + "' for " + field +
                                    " has no component of the expected kind");
    }
    void bind(const plat::GameObject* owner, const std::string& field, std::vector<plat::GameObject*>& into) const;

    static plat::GameObject* resolve(const plat::GameObject* owner, const std::string& path);

private:
    static std::string owner_name(const plat::GameObject* owner) { return owner ? owner->name : std::string("?"); }
    plat::OrderedDict<std::string, std::string> paths_;
    plat::OrderedDict<std::string, std::vector<std::string>> lists_;
};
