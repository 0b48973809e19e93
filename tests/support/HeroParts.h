#pragma once
// What the window draws of a hero model: the pieces ("TCP_..." objects, by
// their path under the hero) that hold a renderer shown in the hierarchy.
// A shown renderer outside every piece is reported as the path "<outside>".
#include <set>
#include <string>

#include "platform/GameObject.h"
#include "platform/Renderer.h"

namespace heroparts {

inline void collect(const plat::GameObject& o, const std::string& path, const std::string& piece, bool shown,
                    std::set<std::string>& out) {
    shown = shown && o.activeSelf();
    if (!shown) return;
    const std::string here = path.empty() ? o.name : path + "/" + o.name;
    const std::string in = o.name.starts_with("TCP_") ? here : piece;
    for (const plat::Renderer* r : o.getComponents<plat::Renderer>())
        if (r->enabled()) out.insert(in.empty() ? "<outside>" : in);
    for (const auto& c : o.children()) collect(*c, here, in, shown, out);
}

// The pieces drawn, by path under the hero (the hero itself shown or not).
inline std::set<std::string> drawn(const plat::GameObject& hero) {
    std::set<std::string> out;
    for (const auto& c : hero.children()) collect(*c, "", "", true, out);
    return out;
}

}  // namespace heroparts
