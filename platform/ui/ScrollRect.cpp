#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PropReaders.h"

namespace plat {

GameObject* ScrollRect::content() const {
    if (GameObject* c = content_.get()) return c;
    if (!gameObject()) return nullptr;
    GameObject* found = gameObject()->findChild(contentPath);
    if (!found) {
        Log::warning("ScrollRect '" + gameObject()->path() + "' has no content at '" + contentPath + "'");
        return nullptr;
    }
    content_ = found->ref();
    return found;
}

void ScrollRect::setNormalizedPosition(Vec2f p) {
    position_ = {std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, 0.0f, 1.0f)};
}

void ScrollRect::load(const nlohmann::json& j) {
    props::read(j, "content", contentPath);
    props::read(j, "horizontal", horizontal);
    props::read(j, "vertical", vertical);
    Vec2f p = position_;
    props::read(j, "normalizedPosition", p);
    setNormalizedPosition(p);
    content_.reset();
}

}  // namespace plat
