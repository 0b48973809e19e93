#pragma once
// The one-liners the HUD hub's files share: null-safe show and set-text, and
// what counts as a home.
#include <string>

#include "content/Enums.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace GameUIParts {

inline void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}
inline void show(plat::Button* b, bool on) {
    if (b) b->gameObject()->setActive(on);
}
inline void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}
inline bool isHome(typeBuilds kind) { return kind == typeBuilds::apartment || kind == typeBuilds::house; }

}  // namespace GameUIParts
