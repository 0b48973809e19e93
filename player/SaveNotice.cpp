/*
 * Polls the current gateway's notice each frame and shows it on a banner when its serial or the
 * gateway itself has changed. start() must find both banner and text, or update() does nothing.
 */
#include "player/SaveNotice.h"

#include <nlohmann/json.hpp>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/SaveGateway.h"

void SaveNotice::start() {
    banner = gameObject()->findChild(bannerPath_);
    plat::GameObject* t = gameObject()->findChild(textPath_);
    text = t ? t->getComponent<plat::Text>() : nullptr;
    if (!banner || !text) plat::Log::error("SaveNotice: no banner '" + bannerPath_ + "' with a text '" + textPath_ + "'");
    if (banner) banner->setActive(false);
}

void SaveNotice::update() {
    if (!banner || !text) return;
    const SaveGateway& gateway = SaveGateway::current();
    const SaveGateway::Notice& notice = gateway.notice();
    // The gateway is compared too, because a new one counts its serials from 0 again and could
    // match the number last shown.
    if (&gateway != gateway_ || notice.serial != shownSerial_) {
        gateway_ = &gateway;
        shownSerial_ = notice.serial;
        if (!notice.text.empty()) {
            text->text = notice.text;
            if (auto* back = banner->getComponent<plat::Image>()) back->color = notice.goodNews ? goodColor : faultColor;
            banner->setActive(true);
            // A brief notice at second 100 is hidden at 106; -1 marks one without an end.
            hideAt_ = notice.lasting ? -1 : plat::Time::unscaledTime + kBriefSeconds;
        }
    }
    // The test for hideAt_ >= 0 keeps a lasting notice from counting as already expired.
    if (banner->activeSelf() && hideAt_ >= 0 && plat::Time::unscaledTime >= hideAt_) banner->setActive(false);
}
