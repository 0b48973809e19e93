#pragma once
// The listeners of a UI event. Persistent calls come from the scene file and
// are plain data (a target path and a message), so a cloned widget keeps
// them; run-time listeners are added by code, are not copied by a clone, and
// removeAllListeners clears only them, as the game's screens expect.
//
//   "onClick": [ {"target": "Panel_Bank", "message": "openPanel"},
//                {"target": "GameUI", "message": "showHelp", "argument": "bank"} ]
//
// A target path is found from the widget by the scene's one path rule
// (platform/ObjectPath.h); "" or "." is the widget's own object.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace plat {

class GameObject;

struct PersistentCall {
    std::string target;
    std::string message;
    std::string argument;  // readable by the receiver through messageArgument()
};

// The argument of the persistent call being delivered now ("" outside one).
const std::string& messageArgument();

namespace detail {
// Sends the calls' messages in order; a missing target or an unhandled
// message is logged and the rest still run.
void sendPersistentCalls(const GameObject* context, const std::vector<PersistentCall>& calls);
std::vector<PersistentCall> readPersistentCalls(const nlohmann::json& list, const std::string& what);
void listenerFailed(const GameObject* context, const char* what);
}  // namespace detail

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& o) : persistent(o.persistent) {}  // run-time listeners stay with the original
    UiEvent& operator=(const UiEvent& o) {
        persistent = o.persistent;
        runtime_.clear();
        return *this;
    }

    std::vector<PersistentCall> persistent;

    int addListener(Listener fn) {
        int id = ++nextId_;
        runtime_.push_back({id, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    bool removeListener(int id) {
        return std::erase_if(runtime_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void removeAllListeners() { runtime_.clear(); }
    std::size_t listenerCount() const { return runtime_.size(); }

    // Persistent calls first, then run-time listeners in the order added. A
    // listener added or removed while the event runs counts from the next run.
    void invoke(const GameObject* context, Args... args) {
        detail::sendPersistentCalls(context, persistent);
        auto snapshot = runtime_;
        for (auto& e : snapshot) {
            // One failing listener must not keep the others from running.
            try {
                (*e.fn)(args...);
            } catch (const std::exception& ex) {
                detail::listenerFailed(context, ex.what());
            }
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> runtime_;
    int nextId_ = 0;
};

}  // namespace plat
