#pragma once
// A loaded tree written out as text, one object a line (its place, name, tag,
// activity, transform and components in order), so two loads can be compared.
#include <sstream>
#include <string>
#include <typeinfo>

#include "platform/GameObject.h"

namespace testsupport {

inline void dumpTree(const plat::GameObject& o, std::ostringstream& out, const std::string& at) {
    const plat::Vec3 p = o.transform.localPosition(), r = o.transform.localEulerAngles(), s = o.transform.localScale();
    out << at << " '" << o.name << "' tag=" << o.tag << " active=" << o.activeSelf() << " pos=" << p.x << ',' << p.y
        << ',' << p.z << " rot=" << r.x << ',' << r.y << ',' << r.z << " scale=" << s.x << ',' << s.y << ',' << s.z;
    for (const auto& c : o.components()) out << " [" << typeid(*c).name() << (c->enabled() ? "" : " off") << ']';
    out << '\n';
    for (std::size_t i = 0; i < o.childCount(); ++i) dumpTree(*o.child(i), out, at + '/' + std::to_string(i));
}

inline std::string dumpTree(const plat::GameObject& root) {
    std::ostringstream out;
    dumpTree(root, out, "");
    return out.str();
}

}  // namespace testsupport
