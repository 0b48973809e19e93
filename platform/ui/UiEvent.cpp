/*
 * Delivers a UI event's persistent calls and reads them from JSON. Each target is found by path
 * and sent its message while the argument stands in one shared string, which messageArgument()
 * reads. A missing target, a std::exception or an unhandled message is logged, and the next call
 * follows.
 */
#include "platform/ui/UiEvent.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPath.h"

namespace plat {

namespace {
std::string& currentArgument() {
    static std::string arg;
    return arg;
}
}  // namespace

const std::string& messageArgument() { return currentArgument(); }

namespace detail {

void sendPersistentCalls(const GameObject* context, const std::vector<PersistentCall>& calls) {
    for (const auto& call : calls) {
        GameObject* target = findByPath(context, call.target);
        std::string who = context ? context->path() : std::string("?");
        if (!target) {
            Log::warning("UI event of '" + who + "': no object '" + call.target + "' for '" + call.message + "'");
            continue;
        }
        // A receiver may set off another event from inside its message, so the outer argument is
        // kept and put back: after a nested call with "x", the receiver of "bank" reads "bank"
        // again.
        std::string saved = std::exchange(currentArgument(), call.argument);
        bool handled = false;
        try {
            handled = target->sendMessage(call.message);
        } catch (const std::exception& e) {
            Log::error("UI event '" + call.message + "' on '" + target->path() + "' failed: " + e.what());
            // A receiver that threw did have the message, so the warning below about a missing one
            // must not follow.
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
        // An argument that is not a string is kept as its JSON text: 5 becomes "5".
        if (auto a = c.find("argument"); a != c.end()) pc.argument = a->is_string() ? a->get<std::string>() : a->dump();
        out.push_back(std::move(pc));
    }
    return out;
}

void listenerFailed(const GameObject* context, const char* what) {
    Log::error("UI listener of '" + (context ? context->path() : std::string("?")) + "' failed: " + what);
}

}  // namespace detail
}  // namespace plat
