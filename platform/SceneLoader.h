#pragma once
// Builds object trees ("prefabs") from JSON scene files under assets/.
//
//   { "name": "Panel_Bank", "tag": "UI", "active": false,
//     "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "Text", "text": "Bank", "fontSize": 24 } ],
//     "children": [ ... ],
//     "prefab": "ui/row.json" }          <- start from another file's tree
//
// Component types are looked up in the registry by name; each component
// reads its own properties in Component::load. Unknown types and bad files
// are logged and skipped, never fatal.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"

namespace plat {

class ComponentRegistry {
public:
    using Factory = std::function<std::shared_ptr<Component>()>;
    static ComponentRegistry& instance();

    template <class T>
    void add(const std::string& typeName) {
        factories_[typeName] = [] { return std::make_shared<T>(); };
    }
    void add(const std::string& typeName, Factory f) { factories_[typeName] = std::move(f); }
    std::shared_ptr<Component> make(const std::string& typeName) const;
    bool has(const std::string& typeName) const { return factories_.count(typeName) != 0; }

private:
    std::unordered_map<std::string, Factory> factories_;
};

// Registers the platform's own component types (UI widgets, cameras, colliders, ...).
void registerPlatformComponents(ComponentRegistry& registry);

class SceneLoader {
public:
    // A tree from a file under assets/ ("city/buildings.json"); null when the file is missing or bad.
    static std::shared_ptr<GameObject> loadFile(const std::string& assetPath);
    // A tree from parsed JSON.
    static std::shared_ptr<GameObject> build(const nlohmann::json& node, int depth = 0);
};

}  // namespace plat
