/*
 * Positions a cloned row from its template's anchored position, and leaves it untouched if either
 * object has no RectTransform.
 */
#include "screens/ListRows.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

void stackRow(plat::GameObject* row, const plat::GameObject* templ, int index) {
    constexpr float kGap = 6;
    auto* to = row ? row->getComponent<plat::RectTransform>() : nullptr;
    const auto* from = templ ? templ->getComponent<plat::RectTransform>() : nullptr;
    if (!to || !from) return;
    to->anchoredPosition = from->anchoredPosition;
    // y grows upwards, so lower rows subtract: with a template height of 40, row 2 sits 2 * (40 +
    // 6) = 92 below it.
    to->anchoredPosition.y -= static_cast<float>(index) * (from->sizeDelta.y + kGap);
}
