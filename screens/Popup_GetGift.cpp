/*
 * Carries the fields of the gift popup for the code that fills them, matches the points texts to
 * their group when shown, and hides itself on getAction.
 */
#include "screens/Popup_GetGift.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void Popup_GetGift::load(const nlohmann::json& props) { wiring_.read(props); }

void Popup_GetGift::wireOnce() {
    if (wired_) return;
    wired_ = true;
    const plat::GameObject* me = gameObject();
    wiring_.bind(me, "textDay", textDay);
    wiring_.bind(me, "textMoney", textMoney);
    wiring_.bind(me, "TextPoints", TextPoints);
    wiring_.bind(me, "TextNamePoints", TextNamePoints);
    wiring_.bind(me, "image_giftObj", image_giftObj);
    wiring_.bind(me, "infoPoints", infoPoints);
    for (std::size_t i = 0; i < image_gift.size(); ++i) {
        const std::string field = "image_gift_" + std::to_string(i + 1);
        // A picture the scene does not name keeps its default from the header.
        if (wiring_.has(field)) image_gift[i] = wiring_.text(field);
    }
}

void Popup_GetGift::onEnable() {
    wireOnce();
    // Read only on enabling, so the group must be switched before the popup is shown. With no
    // group wired, the texts are shown.
    const bool points = !infoPoints || infoPoints->activeSelf();
    for (plat::Text* t : {TextPoints, TextNamePoints})
        if (t) t->gameObject()->setActive(points);
}

bool Popup_GetGift::onMessage(const std::string& op) {
    if (op != "getAction") return false;
    getAction();
    return true;
}

// The gift was paid when the popup was filled; closing gives nothing more.
void Popup_GetGift::getAction() { gameObject()->setActive(false); }
