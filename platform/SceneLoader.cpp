/*
 * Turns a JSON scene file into a tree of game objects. Loading a file runs in two stages: first
 * the prefab files reachable from the root are parsed, shared between the calling thread and up to
 * three helpers, then the calling thread alone builds the tree recursively from those documents.
 * Building from JSON already in memory skips the first stage and reads prefabs as it meets them. A
 * prefab's tree is built first and the node naming it is laid over it, so the node's own keys win.
 */
#include "platform/SceneLoader.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/SceneInterface.h"
#include "platform/ThreadHeap.h"

namespace plat {

namespace {
// Bounds the scan and the build alike. In the build a prefab step costs a level just as a child
// does, so a prefab that names itself stops at depth 65 instead of recursing forever.
constexpr int kMaxDepth = 64;

// All or nothing: [0, 90] or a list holding a text gives back the whole fallback, never a mix of
// old and new axes.
Vec3 readVec3(const nlohmann::json& j, Vec3 fallback) {
    if (!j.is_array() || j.size() != 3) return fallback;
    for (auto& v : j)
        if (!v.is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// A file's tree, or a discarded value when the file is missing or not JSON.
nlohmann::json parseAsset(const std::string& assetPath) {
    // With exceptions off, bad JSON also comes back discarded. That is not an object, so the scan
    // finds no prefabs in it and the build reports the prefab as not loaded.
    auto text = Assets::readText(assetPath);
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json(nlohmann::json::value_t::discarded);
}

// The prefab files that building `node` reads, in the places build() looks for them.
void prefabsOf(const nlohmann::json& node, std::vector<std::string>& out, int depth = 0) {
    // The depth counts within one file here, since each document is scanned from 0.
    if (!node.is_object() || depth > kMaxDepth) return;
    if (auto p = node.find("prefab"); p != node.end() && p->is_string()) out.push_back(p->get<std::string>());
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (auto& kj : *kids) prefabsOf(kj, out, depth + 1);
}

// Every prefab file a scene reads, each parsed once, several at a time. Parsing
// the text is most of a scene's load, and a scene's files (the city, the
// screens, the cars) do not depend on each other until they are built.
class PrefabDocuments {
public:
    explicit PrefabDocuments(const nlohmann::json& root) {
        std::vector<std::string> found;
        prefabsOf(root, found);
        // No lock is needed yet, as no helper has started.
        for (auto& path : found) enqueue(path);
        if (queue_.empty()) return;
        // hardware_concurrency() may return 0; raising it to 1 keeps cores - 1 from wrapping round
        // to a huge unsigned number.
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        // With 8 cores and 2 files queued this is min(3, 7, 2) = 2 helpers beside the caller.
        // Files found later inside prefabs do not add threads.
        const unsigned helpers = std::min<unsigned>({kMaxHelpers, cores - 1, static_cast<unsigned>(queue_.size())});
        std::vector<std::thread> threads;
        for (unsigned i = 0; i < helpers; ++i)
            threads.emplace_back([this] {
                growThreadHeap(kHelperHeap);
                work();
            });
        // The caller works too, so with no helpers at all the files are still parsed.
        work();
        // Once the helpers are joined nothing writes docs_ any more, which is why find() reads it
        // without the mutex.
        for (auto& t : threads) t.join();
    }

    // The parsed file, or null when it was not one of the scene's.
    const nlohmann::json* find(const std::string& path) const {
        // A file that failed to parse is found as a discarded value, not as null, so the build
        // does not read it a second time.
        auto it = docs_.find(path);
        return it == docs_.end() ? nullptr : &it->second;
    }

private:
    static constexpr unsigned kMaxHelpers = 3;
    // Room for a helper's share of the city's files (2 to 6 MB of trees).
    static constexpr std::size_t kHelperHeap = 8u << 20;

    // The empty entry marks the path as seen before it is parsed. A row used ten times, or two
    // prefabs naming each other, is thus queued once. The caller holds mutex_ whenever helpers are
    // running.
    void enqueue(const std::string& path) {
        if (docs_.try_emplace(path).second) queue_.push_back(path);
    }

    void work() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // An empty queue alone does not mean the end: a file still being parsed may name more.
            // Only an empty queue with nobody busy lets a worker leave.
            changed_.wait(lock, [this] { return !queue_.empty() || busy_ == 0; });
            if (queue_.empty()) return;
            std::string path = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
            // Reading and parsing run unlocked, or the workers would take turns and gain nothing.
            lock.unlock();
            nlohmann::json doc = parseAsset(path);
            std::vector<std::string> found;
            prefabsOf(doc, found);
            lock.lock();
            // The map's nodes stay where they are, so find() may hand out pointers later.
            docs_[path] = std::move(doc);
            // New paths are queued under the same lock that lowers busy_, so no waiter can see an
            // empty queue and nobody busy while work is still to come.
            for (auto& p : found) enqueue(p);
            --busy_;
            // Wakes everyone, since this may bring several new files or be the moment for all to
            // leave.
            changed_.notify_all();
        }
    }

    std::unordered_map<std::string, nlohmann::json> docs_;
    std::deque<std::string> queue_;
    unsigned busy_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
};

std::shared_ptr<GameObject> buildNode(const nlohmann::json& node, int depth, const PrefabDocuments* prefabs);
}  // namespace

ComponentRegistry& ComponentRegistry::instance() {
    static ComponentRegistry r;
    static bool registered = false;
    if (!registered) {
        // Set before the call, so a registration that itself asks for instance() gets the registry
        // back instead of registering again.
        registered = true;
        registerPlatformComponents(r);
    }
    return r;
}

std::shared_ptr<Component> ComponentRegistry::make(const std::string& typeName) const {
    auto it = factories_.find(typeName);
    return it == factories_.end() ? nullptr : it->second();
}

// Null is for the root file alone; a prefab that fails further down is logged and replaced by a
// plain object.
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
    // Must outlive the build, which holds pointers into these documents.
    const PrefabDocuments prefabs(j);
    return buildNode(j, 0, &prefabs);
}

std::shared_ptr<GameObject> SceneLoader::build(const nlohmann::json& node, int depth) {
    // With no documents at hand, a prefab named by five nodes is read and parsed five times.
    return buildNode(node, depth, nullptr);
}

namespace {
std::shared_ptr<GameObject> buildNode(const nlohmann::json& node, int depth, const PrefabDocuments* prefabs) {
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
        const std::string path = p->get<std::string>();
        const nlohmann::json* pj = prefabs ? prefabs->find(path) : nullptr;
        // Owns a prefab read on the spot; pj points at it until the recursive build below returns.
        nlohmann::json read;
        if (!pj) {
            read = parseAsset(path);
            pj = &read;
        }
        if (pj->is_object()) obj = buildNode(*pj, depth + 1, prefabs);
        if (!obj) Log::error("Prefab not loaded: " + p->get<std::string>());
    }
    if (!obj) obj = GameObject::create(node.value("name", std::string("GameObject")));
    // From here on only keys that are present change the object. A node that gives just a rotation
    // keeps the prefab's name, position and scale.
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
            // The new component serves to learn the concrete type behind the name. If the object
            // already has a live one of that type, the new one is dropped and the entry loads over
            // the old values. Two entries of one type in the same list also share a component,
            // once components() lists the first.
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
                // Lets messages logged during load name the object, as a fresh component has no
                // owner yet. Both ways out clear it, or later messages could name an object that
                // is gone.
                detail::loadingFor = obj.get();
                c->load(cj);
                detail::loadingFor = nullptr;
            } catch (const std::exception& e) {
                detail::loadingFor = nullptr;
                Log::error("Component '" + type + "' in '" + obj->name + "' has bad properties: " + e.what());
            }
            // Reached after a failed load too: the component stays, with whatever it had read
            // before the exception. One taken from the prefab is attached already.
            if (fresh) obj->attachComponent(c);
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array()) {
        // These come on top of the children the prefab brought; a child that cannot be built is
        // left out and its siblings go on.
        for (auto& kj : *kids)
            if (auto k = buildNode(kj, depth + 1, prefabs)) obj->addChild(k);
    }
    return obj;
}
}  // namespace

}  // namespace plat
