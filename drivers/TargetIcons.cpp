/*
 * Compares each live target of the running level with the icon drawn for it and returns the first
 * mismatch as a sentence. The counts are gathered on the way, for the log line on success and for
 * the message when no target has gone down.
 */
#include "drivers/TargetIcons.h"

#include <algorithm>

#include "Tarnwick/LevelManager.h"
#include "Tarnwick/TargetIcon.h"
#include "Tarnwick/TargetObject.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tarnwick {

std::optional<std::string> targetIconsProblem(int screenWidth, int screenHeight, bool someCollected) {
    LevelManager* lm = LevelManager::THIS;
    if (!lm || lm->targetObject.empty()) return "no work level with targets is running";
    std::string seen;
    bool collected = false;
    for (const auto& t : lm->targetObject) {
        TargetIcon* icon = t->guiObj.get();
        if (!icon || !icon->gameObject()->activeInHierarchy()) return "target '" + t->icon + "' has no icon shown";
        plat::Rect r = plat::RectTransform::screenRectOf(icon->gameObject(), screenWidth, screenHeight);
        // The whole icon must fit, but touching the edge is allowed: a right side equal to the
        // screen width passes.
        if (r.empty() || r.x < 0 || r.y < 0 || r.right() > screenWidth || r.top() > screenHeight)
            return "the icon of '" + t->icon + "' is not inside the screen";
        // A count below zero is treated as nothing left, so -2 is reported as 0.
        const int32_t left = std::max(0, t->GetCount());
        if (t->Done()) {
            if (!icon->checkShown()) return "target '" + t->icon + "' is done but shows no check";
        } else {
            // An unfinished target needs its number both active and equal to the count left, so a
            // hidden but correct text fails too.
            plat::Text* text = icon->text();
            if (!text || !icon->textObj->activeInHierarchy() || text->plainText() != plat::numberText(left))
                return "the icon of '" + t->icon + "' reads '" + (text ? text->plainText() : std::string()) +
                       "' with " + plat::numberText(left) + " still to get";
        }
        if (icon->image() && icon->image()->sprite != t->icon) return "the icon of '" + t->icon + "' shows another picture";
        collected = collected || t->countCollected > 0;
        seen += " " + t->icon + "=" + plat::numberText(left);
    }
    // One target with something collected is enough, and this is judged only after every icon has
    // passed.
    if (someCollected && !collected) return "no target has gone down:" + seen;
    plat::Log::info("targets:" + seen);
    return std::nullopt;
}

}  // namespace Tarnwick
