#include "platform/SceneLoader.h"

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/SceneInterface.h"

namespace plat {

namespace {
constexpr int kMaxDepth = 64;

Vec3 readVec3(const nlohmann::json& j, Vec3 fallback) {
    if (!j.is_array() || j.size() != 3) return fallback;
    for (auto& v : j)
        if (!v.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}
}  // namespace

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry r;
    static bool registered = false;
    if (!registered) {
        registered = true;
        registerPlatformComponents(r);
    }
    return r;
}

std::shared_ptr<Component> ComponentRegistry::make(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

std::shared_ptr<GameObject> SceneLoader::loadFile(const std::string& assetPath) {
    auto text = Assets::readText(assetPath);
    if (!text) {
        Log::error("Scene file not found: " + assetPath);
        return nullptr;
    }
    nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::error("Scene file is not valid JSON: " + assetPath);
        return nullptr;
    }
    return build(j);
}

std::shared_ptr<GameObject> SceneLoader::build(const nlohmann::json& node, int depth) {
    if (!node.is_object()) {
        Log::error("Scene node is not an object");
        return nullptr;
    }
    if (depth > kMaxDepth) {
        Log::error("Scene tree too deep");
        return nullptr;
    }
    std::shared_ptr<GameObject> obj;
    if (auto p = node.find("prefab"); p != node.end() && p->is_string()) {
        auto text = Assets::readText(p->get<std::string>());
        nlohmann::json pj = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (pj.is_object()) obj = build(pj, depth + 1);
        if (!obj) Log::error("Prefab not loaded: " + p->get<std::string>());
    }
    if (!obj) obj = GameObject::create(node.value("name", std::string("GameObject")));
    if (node.contains("name") && node["name"].is_string()) obj->name = node["name"].get<std::string>();
    if (node.contains("tag") && node["tag"].is_string()) obj->tag = node["tag"].get<std::string>();
    if (node.contains("active") && node["active"].is_boolean()) obj->setActive(node["active"].get<bool>());
    if (node.contains("position")) obj->transform.setLocalPosition(readVec3(node["position"], obj->transform.localPosition()));
    if (node.contains("rotation"))
        obj->transform.setLocalEulerAngles(readVec3(node["rotation"], obj->transform.localEulerAngles()));
    if (node.contains("scale")) obj->transform.setLocalScale(readVec3(node["scale"], obj->transform.localScale()));

    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (auto& cj : *comps) {
            if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) {
                Log::error("Component without a type in '" + obj->name + "'");
                continue;
            }
            std::string type = cj["type"].get<std::string>();
            // A prefab's component of the same type takes the overrides.
            std::shared_ptr<Component> c = ComponentRegistry::instance().make(type);
            bool fresh = true;
            if (c)
                for (auto& existing : obj->components())
                    if (!existing->isDestroyed() && typeid(*c) == typeid(*existing)) {
                        c = existing;
                        fresh = false;
                        break;
                    }
            if (!c) {
                Log::error("Unknown component type '" + type + "' in '" + obj->name + "'");
                continue;
            }
            try {
                if (cj.contains("enabled") && cj["enabled"].is_boolean()) c->setEnabled(cj["enabled"].get<bool>());
                detail::loadingFor = obj.get();
                c->load(cj);
                detail::loadingFor = nullptr;
            } catch (const std::exception& e) {
                detail::loadingFor = nullptr;
                Log::error("Component '" + type + "' in '" + obj->name + "' has bad properties: " + e.what());
            }
            if (fresh) obj->attachComponent(c);
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
        for (auto& kj : *kids)
            if (auto k = build(kj, depth + 1)) obj->addChild(k);
    }
    return obj;
}

}  // namespace plat
