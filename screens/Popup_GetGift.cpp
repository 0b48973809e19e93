#include "screens/Popup_GetGift.h"

#include "platform/GameObject.h"
#include "platform/ui/Text.h"

void Popup_GetGift::onEnable() {
    wireOnce();
    // Read only on enabling, so the group must be switched before the popup is shown. With no
    // group wired, the texts are shown.
    const bool points = !infoPoints || infoPoints->activeSelf();
    for (plat::Text* t : {TextPoints, TextNamePoints})
        if (t) t->gameObject()->setActive(points);
}

// The gift was paid when the popup was filled; closing gives nothing more.
void Popup_GetGift::getAction() { gameObject()->setActive(false); }
