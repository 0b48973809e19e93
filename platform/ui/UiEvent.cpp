/*
 * Reads and delivers the persistent calls of UI events. readPersistentCalls turns JSON into plain
 * records, and sendPersistentCalls resolves each target by path and sends it the message by name.
 * The argument travels beside the message in one shared string, which messageArgument() exposes
 * during the delivery. Malformed entries throw at load time, while a missing target at delivery is
 * only logged.
 */
#include "platform/ui/UiEvent.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace plat {

namespace {
std::string& currentArgument() {
    static std::string arg;
    return arg;
}
}  // namespace

const std::string& messageArgument() { return currentArgument(); }

namespace detail {

GameObject* resolvePath(const GameObject* context, const std::string& path) {
    if (!context) return nullptr;
    if (path.empty() || path == ".") return const_cast<GameObject*>(context);
    Scene* scene = context->scene();
    // The top of the widget's own tree: the object directly under the scene's holder.
    const GameObject* top = context;
    while (top->parent() && !(scene && top->parent() == scene->root())) top = top->parent();
    if (GameObject* g = top->findChild(path)) return g;
    // findChild searches below top, so a path that begins with top's own name is handled here.
    // Example: for "Panel/Close" with top named Panel, the first part matches top and "Close" is
    // looked up beneath it.
    std::string_view p(path);
    std::size_t slash = p.find('/');
    std::string_view first = p.substr(0, slash);
    if (top->name == first) {
        if (slash == std::string_view::npos) return const_cast<GameObject*>(top);
        if (GameObject* g = top->findChild(p.substr(slash + 1))) return g;
    }
    if (!scene) return nullptr;
    // Several roots may share the first name, so one that lacks the rest of the path does not end
    // the search.
    for (auto& r : scene->root()->children()) {
        if (r->isDestroyed() || r->name != first) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* g = r->findChild(p.substr(slash + 1))) return g;
    }
    return scene->find(path);
}

void sendPersistentCalls(const GameObject* context, const std::vector<PersistentCall>& calls) {
    for (const auto& call : calls) {
        GameObject* target = resolvePath(context, call.target);
        std::string who = context ? context->path() : std::string("?");
        if (!target) {
            Log::warning("UI event of '" + who + "': no object '" + call.target + "' for '" + call.message + "'");
            continue;
        }
        // The receiver may fire another event, which overwrites the shared string. Saving and
        // restoring it lets the outer receiver still read its own argument after the nested
        // delivery.
        std::string saved = std::exchange(currentArgument(), call.argument);
        bool handled = false;
        try {
            handled = target->sendMessage(call.message);
        } catch (const std::exception& e) {
            Log::error("UI event '" + call.message + "' on '" + target->path() + "' failed: " + e.what());
            // Counts as handled, so the failure is not reported a second time as a missing
            // message.
            handled = true;
        }
        currentArgument() = saved;
        if (!handled) Log::warning("UI event of '" + who + "': '" + target->path() + "' has no '" + call.message + "'");
    }
}

std::vector<PersistentCall> readPersistentCalls(const nlohmann::json& list, const std::string& what) {
    std::vector<PersistentCall> out;
    if (!list.is_array()) throw std::invalid_argument(what + " needs a list of calls");
    for (auto& c : list) {
        if (!c.is_object() || !c.contains("message") || !c["message"].is_string())
            throw std::invalid_argument(what + " entry needs a message");
        PersistentCall pc;
        pc.target = c.value("target", std::string());
        pc.message = c["message"].get<std::string>();
        // An argument that is not a string is kept as its JSON text: the number 5 becomes "5" and
        // true becomes "true".
        if (auto a = c.find("argument"); a != c.end()) pc.argument = a->is_string() ? a->get<std::string>() : a->dump();
        out.push_back(std::move(pc));
    }
    return out;
}

// UiEvent::invoke calls this from its catch block and then goes on to the next listener. A null
// context is printed as "?".
void listenerFailed(const GameObject* context, const char* what) {
    Log::error("UI listener of '" + (context ? context->path() : std::string("?")) + "' failed: " + what);
}

}  // namespace detail
}  // namespace plat
