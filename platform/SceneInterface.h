#pragma once
// A component's scene interface, listed once in the class beside its members,
// as saved records list their fields (platform/Reflect.h):
//
//   static constexpr auto sceneInterface() {
//       return std::tuple{plat::prop("speed", &Car::speed),
//                         plat::link("sceneControl", &Panel_Tasks::sceneControl),
//                         plat::linkNumbered("focusObject_", &Panel_Tasks::focusObjects),
//                         plat::op("closePanel", &Panel_Tasks::closePanel),
//                         plat::opArg("updateInfo", &Panel_Tasks::updateInfo)};
//   }
//
// - prop: a value read from the scene data (number, bool, text, vector, colour,
//   list of texts); a missing key keeps the member's default; propNumbered
//   fills an array. propEnum reads a text from the kind's table of names
//   ({"box", Shape::Box}, ...); propWith reads a value of the class's own shape
//   (a number or a list, a small object) with the reader it gives; propIn
//   reads into a member of a member (a box's centre); calls reads
//   the persistent calls of an event (onClick, onValueChanged).
// - onLoaded: what the class works out from the values just read (a clamp, a
//   cache to drop), run once the list's reads are done.
// - link: an object, a component (found on the named object) or a list of
//   either, named by path (platform/ObjectPath.h) and resolved once, before
//   awake or when the component first needs them (Component::wireOnce).
//   linkNumbered fills an array from name_1 .. name_N; linkOrFind falls back
//   to the scene's one component of that kind when the scene names none.
// - op / opArg: a name the scene's events, animation events and messages call;
//   opArg hands over the call's text argument (messageArgument()), opInt
//   that text as a whole number.
//
// ComponentOf walks the (public) list to load, wire and dispatch; nothing else repeats it.
// The kinds a link names are complete wherever the component is made (its
// registration), since finding one on an object asks for its full type.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ObjectPath.h"
#include "platform/PropReaders.h"
#include "platform/Scene.h"
#include "platform/ui/UiEvent.h"

namespace plat {

// The forms that name one member: what differs is how the walk treats it.
template <class Kind, class T, class M>
struct SceneMember {
    const char* name;  // the key, or a numbered form's prefix
    M T::*member;
};
struct PropKind;
struct LinkKind;
// A link the scene may leave out: then the scene's one component of that kind
// (hidden ones included), as the hubs are found.
struct LinkOrFindKind;
struct PropNumberedKind;
struct LinkNumberedKind;
struct CallsKind;
template <class T, class M>
using SceneProp = SceneMember<PropKind, T, M>;
template <class T, class M>
using SceneLink = SceneMember<LinkKind, T, M>;
template <class T, class M>
using SceneLinkOrFind = SceneMember<LinkOrFindKind, T, M>;
template <class T, class M>
using ScenePropNumbered = SceneMember<PropNumberedKind, T, M>;
template <class T, class M>
using SceneLinkNumbered = SceneMember<LinkNumberedKind, T, M>;
template <class T, class M>
using SceneCalls = SceneMember<CallsKind, T, M>;
// A text naming one value of an enumeration, as the scene data writes it.
template <class E>
struct EnumText {
    const char* text;
    E value;
};
template <class T, class E, std::size_t N>
struct ScenePropEnum {
    const char* name;
    E T::*member;
    std::array<EnumText<E>, N> texts;
};
template <class T, class M>
struct ScenePropWith {
    const char* name;
    M T::*member;
    void (*reader)(const nlohmann::json& value, M& into);  // throws on a bad value
};
// A value inside a member object (a box's centre).
template <class T, class O, class M>
struct ScenePropIn {
    const char* name;
    O T::*outer;
    M O::*inner;
};
template <class T>
struct SceneOnLoaded {
    void (T::*fn)();
};
template <class F, bool kTakesArgument>
struct SceneOp {
    const char* name;
    F fn;
};

template <class T, class M>
constexpr SceneProp<T, M> prop(const char* name, M T::*member) {
    return {name, member};
}
template <class T, class M>
constexpr SceneLink<T, M> link(const char* name, M T::*member) {
    return {name, member};
}
template <class T, class M>
constexpr SceneLinkOrFind<T, M> linkOrFind(const char* name, M T::*member) {
    return {name, member};
}
template <class T, class M>
constexpr ScenePropNumbered<T, M> propNumbered(const char* prefix, M T::*member) {
    return {prefix, member};
}
template <class T, class M>
constexpr SceneLinkNumbered<T, M> linkNumbered(const char* prefix, M T::*member) {
    return {prefix, member};
}
template <class T, class E, std::size_t N>
constexpr ScenePropEnum<T, E, N> propEnum(const char* name, E T::*member, const std::array<EnumText<E>, N>& texts) {
    return {name, member, texts};
}
template <class T, class M>
constexpr ScenePropWith<T, M> propWith(const char* name, M T::*member, void (*reader)(const nlohmann::json&, M&)) {
    return {name, member, reader};
}
template <class T, class O, class M>
constexpr ScenePropIn<T, O, M> propIn(const char* name, O T::*outer, M O::*inner) {
    return {name, outer, inner};
}
template <class T, class M>
constexpr SceneCalls<T, M> calls(const char* name, M T::*member) {
    return {name, member};
}
template <class T>
constexpr SceneOnLoaded<T> onLoaded(void (T::*fn)()) {
    return {fn};
}

// An operation taking a whole number from the text argument ("2" from a tab
// button); `fallback` when the call carries none.
template <class F>
struct SceneOpInt {
    const char* name;
    F fn;
    int32_t fallback;
};
template <class F>
constexpr SceneOpInt<F> opInt(const char* name, F fn, int32_t fallback) {
    return {name, fn, fallback};
}

template <class F>
constexpr SceneOp<F, false> op(const char* name, F fn) {
    return {name, fn};
}
template <class F>
constexpr SceneOp<F, true> opArg(const char* name, F fn) {
    return {name, fn};
}

namespace detail {

// The object the scene loader reads a component for: a fresh one is attached
// only once loaded, and its messages still name the object.
inline thread_local const GameObject* loadingFor = nullptr;

inline std::string ownerName(const Component& c) {
    if (c.gameObject()) return c.gameObject()->name;
    return loadingFor ? loadingFor->name : std::string("?");
}

// Sets one link from one path; logs a path that names nothing or an object
// without the component asked for. `in` is the " for field" / " in field" tail.
template <class P>
void wireOne(const Component& self, const std::string& path, const std::string& in, P*& into) {
    GameObject* o = path.empty() ? nullptr : findByPath(self.gameObject(), path);
    if constexpr (std::is_same_v<P, GameObject>) {
        into = o;
        if (!o) Log::error(ownerName(self) + ": no object '" + path + "'" + in);
    } else {
        if (!o) {
            Log::error(ownerName(self) + ": no object '" + path + "'" + in);
            return;
        }
        into = o->getComponent<P>();
        if (!into) Log::error(ownerName(self) + ": '" + path + "'" + in + " has no component of the expected kind");
    }
}

template <class P>
void wireList(const Component& self, const nlohmann::json& paths, const std::string& field, std::vector<P*>& into) {
    into.clear();
    for (const auto& p : paths) {
        if (!p.is_string()) continue;
        P* one = nullptr;
        wireOne(self, p.get<std::string>(), " in " + field, one);
        if (one) into.push_back(one);
    }
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

inline void badValue(const Component& self, const std::string& key, const std::exception& why) {
    Log::warning(ownerName(self) + ": bad value of " + key + ", default kept (" + why.what() + ")");
}

// A value of the wrong kind keeps the default and says so; the rest still loads.
template <class V>
void readProp(const Component& self, const nlohmann::json& props, const std::string& key, V& into) {
    try {
        props::read(props, key.c_str(), into);
    } catch (const std::exception& e) {
        badValue(self, key, e);
    }
}

// "a, b or c", for the message of a text that names none of them.
template <class E, std::size_t N>
std::string enumChoices(const std::array<EnumText<E>, N>& texts) {
    std::string out;
    std::size_t shown = 0, count = 0;
    for (const auto& t : texts) count += *t.text ? 1 : 0;
    for (const auto& t : texts) {
        if (!*t.text) continue;
        if (shown) out += shown + 1 == count ? " or " : ", ";
        out += t.text;
        ++shown;
    }
    return out;
}

template <class Self, class T, class M>
void loadEntry(Self& self, const nlohmann::json& props, nlohmann::json&, const SceneProp<T, M>& e) {
    readProp(self, props, e.name, static_cast<T&>(self).*e.member);
}

template <class Self, class T, class M>
void loadEntry(Self& self, const nlohmann::json& props, nlohmann::json&, const ScenePropNumbered<T, M>& e) {
    M& into = static_cast<T&>(self).*e.member;
    for (std::size_t i = 0; i < into.size(); ++i)
        readProp(self, props, e.name + std::to_string(i + 1), into[i]);
}

template <class Self, class T, class O, class M>
void loadEntry(Self& self, const nlohmann::json& props, nlohmann::json&, const ScenePropIn<T, O, M>& e) {
    readProp(self, props, e.name, (static_cast<T&>(self).*e.outer).*e.inner);
}

// An empty text keeps the value unless the table names "" itself.
template <class Self, class T, class E, std::size_t N>
void loadEntry(Self& self, const nlohmann::json& props, nlohmann::json&, const ScenePropEnum<T, E, N>& e) {
    auto it = props.find(e.name);
    if (it == props.end()) return;
    if (!it->is_string()) {
        badValue(self, e.name, std::invalid_argument(std::string(e.name) + " needs a text"));
        return;
    }
    const std::string& text = it->template get_ref<const std::string&>();
    for (const auto& t : e.texts)
        if (text == t.text) {
            static_cast<T&>(self).*e.member = t.value;
            return;
        }
    if (text.empty()) return;
    badValue(self, e.name,
             std::invalid_argument("unknown " + std::string(e.name) + " " + text + "; it is " + enumChoices(e.texts)));
}

template <class Self, class T, class M>
void loadEntry(Self& self, const nlohmann::json& props, nlohmann::json&, const ScenePropWith<T, M>& e) {
    auto it = props.find(e.name);
    if (it == props.end()) return;
    M value = static_cast<T&>(self).*e.member;
    try {
        e.reader(*it, value);
    } catch (const std::exception& why) {
        badValue(self, e.name, why);
        return;
    }
    static_cast<T&>(self).*e.member = std::move(value);
}

template <class Self, class T, class M>
void loadEntry(Self& self, const nlohmann::json& props, nlohmann::json&, const SceneCalls<T, M>& e) {
    auto it = props.find(e.name);
    if (it == props.end()) return;
    try {
        (static_cast<T&>(self).*e.member).persistent = readPersistentCalls(*it, e.name);
    } catch (const std::exception& why) {
        badValue(self, e.name, why);
    }
}

// Links keep their text until wiring: a string, or a list of strings.
inline void keepPath(const nlohmann::json& props, nlohmann::json& paths, const std::string& key) {
    auto it = props.find(key);
    if (it == props.end()) return;
    if (it->is_string()) paths[key] = *it;
    else if (it->is_array() && !it->empty() && (*it)[0].is_string()) paths[key] = *it;
}

template <class Self, class T, class M>
void loadEntry(Self&, const nlohmann::json& props, nlohmann::json& paths, const SceneLink<T, M>& e) {
    keepPath(props, paths, e.name);
}

template <class Self, class T, class M>
void loadEntry(Self&, const nlohmann::json& props, nlohmann::json& paths, const SceneLinkNumbered<T, M>& e) {
    for (std::size_t i = 0; i < std::tuple_size_v<M>; ++i) keepPath(props, paths, e.name + std::to_string(i + 1));
}

template <class Self, class T, class M>
void loadEntry(Self&, const nlohmann::json& props, nlohmann::json& paths, const SceneLinkOrFind<T, M>& e) {
    keepPath(props, paths, e.name);
}

// Operations have nothing to load.
template <class Self, class E>
void loadEntry(Self&, const nlohmann::json&, nlohmann::json&, const E&) {}

template <class Self, class E>
void wireEntry(Self&, const nlohmann::json&, const E&) {}

template <class Self, class T, class M>
void wireEntry(Self& self, const nlohmann::json& paths, const SceneLink<T, M>& e) {
    auto it = paths.find(e.name);
    if (it == paths.end()) return;
    M& into = static_cast<T&>(self).*e.member;
    if constexpr (IsVector<M>::value) {
        if (it->is_array()) wireList(self, *it, e.name, into);
    } else {
        if (it->is_string()) wireOne(self, it->template get<std::string>(), std::string(" for ") + e.name, into);
    }
}

template <class Self, class T, class M>
void wireEntry(Self& self, const nlohmann::json& paths, const SceneLinkOrFind<T, M>& e) {
    M& into = static_cast<T&>(self).*e.member;
    if (auto it = paths.find(e.name); it != paths.end() && it->is_string())
        wireOne(self, it->template get<std::string>(), std::string(" for ") + e.name, into);
    if (into) return;
    Scene* scene = self.gameObject() ? self.gameObject()->scene() : nullptr;
    if (scene) into = scene->template findObjectOfType<std::remove_pointer_t<M>>(true);
}

template <class Self, class T, class M>
void wireEntry(Self& self, const nlohmann::json& paths, const SceneLinkNumbered<T, M>& e) {
    M& into = static_cast<T&>(self).*e.member;
    for (std::size_t i = 0; i < into.size(); ++i) {
        const std::string field = e.name + std::to_string(i + 1);
        auto it = paths.find(field);
        if (it != paths.end() && it->is_string()) wireOne(self, it->template get<std::string>(), " for " + field, into[i]);
    }
}

template <class Self, class E>
bool callEntry(Self&, const std::string&, const E&) {
    return false;
}

template <class Self, class F, bool A>
bool callEntry(Self& self, const std::string& operation, const SceneOp<F, A>& e) {
    if (operation != e.name) return false;
    self.wireOnce();
    if constexpr (A) std::invoke(e.fn, self, messageArgument());
    else std::invoke(e.fn, self);
    return true;
}

template <class Self, class F>
bool callEntry(Self& self, const std::string& operation, const SceneOpInt<F>& e) {
    if (operation != e.name) return false;
    self.wireOnce();
    const std::string& arg = messageArgument();
    std::invoke(e.fn, self, arg.empty() ? e.fallback : static_cast<int32_t>(std::strtol(arg.c_str(), nullptr, 10)));
    return true;
}

template <class Self, class E>
void loadedEntry(Self&, const E&) {}

template <class Self, class T>
void loadedEntry(Self& self, const SceneOnLoaded<T>& e) {
    (static_cast<T&>(self).*e.fn)();
}

template <class Self>
void loadSceneInterface(Self& self, const nlohmann::json& props, std::shared_ptr<const nlohmann::json>& kept) {
    nlohmann::json paths = nlohmann::json::object();
    std::apply([&](const auto&... e) { (loadEntry(self, props, paths, e), ...); }, Self::sceneInterface());
    std::apply([&](const auto&... e) { (loadedEntry(self, e), ...); }, Self::sceneInterface());
    if (paths.empty()) return;
    if (kept) paths.update(*kept);  // a base's own links
    kept = std::make_shared<const nlohmann::json>(std::move(paths));
}

template <class Self>
void wireSceneInterface(Self& self, const std::shared_ptr<const nlohmann::json>& kept) {
    if (!kept) return;
    std::apply([&](const auto&... e) { (wireEntry(self, *kept, e), ...); }, Self::sceneInterface());
}

// A screen asked before it was first shown is wired first; a message it does
// not answer leaves it alone, its links may name objects still to come.
template <class Self>
bool callSceneOperation(Self& self, const std::string& operation) {
    bool handled = false;
    std::apply([&](const auto&... e) { ((handled = handled || callEntry(self, operation, e)), ...); },
               Self::sceneInterface());
    return handled;
}

}  // namespace detail
}  // namespace plat
