/*
 * Clears all the calendar's marks, then sets them again from the player's currentDayGift; closing
 * frees the mode and brings the character button back.
 */
#include "screens/Panel_Gifts.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"
#include "player/SceneHub.h"

namespace {

void show(plat::GameObject* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

void Panel_Gifts::openGiftsAction() {
    wireOnce();
    // Runs before the player check, so without a player no day stays marked.
    for (int32_t i = 0; i < kDays; ++i) {
        show(focusGift[i], false);
        show(clearGift[i], false);
    }
    const MyPlayer* p = sceneControl ? sceneControl->livePlayer() : nullptr;
    if (!p) return;
    int32_t d = p->currentDayGift;
    // A streak never started waits on day 1; one outside the week starts over there.
    if (d < 1 || d > kDays) {
        if (d != 0) plat::Log::warning("Gift calendar: streak day " + std::to_string(d) + " shown as day 1");
        d = 1;
    }
    // Days count from 1 and the arrays from 0: on day 3, indexes 0 and 1 show as cleared and index
    // 2 gets the focus.
    for (int32_t i = 0; i < d - 1; ++i) show(clearGift[i], true);
    show(focusGift[d - 1], true);
}

void Panel_Gifts::closePanel() {
    wireOnce();
    if (sceneControl) sceneControl->setMode(modeGame::none);
    gameObject()->setActive(false);
    if (HudHub* ui = sceneControl ? sceneControl->wiredHud() : nullptr) ui->showCharacterButton(true);
}
