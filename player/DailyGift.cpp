/*
 * Settles the stored gift streak against today's date and, when a gift is due, pays it and fills
 * in the popup. due() only computes; getEverydayGift() gives it the two stored fields, writes the
 * settled streak back and moves the date to tomorrow when it pays, so a second call on the same
 * day finds nothing due. A missing popup or child does not stop the payment.
 */
#include "player/DailyGift.h"

#include "content/GlobalFunctions.h"
#include "platform/Calendar.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/HudHub.h"
#include "player/MyPlayer.h"

namespace {

plat::Text* textUnder(plat::GameObject* popup, const char* name) {
    plat::GameObject* o = popup ? popup->findChild(name) : nullptr;
    return o ? o->getComponent<plat::Text>() : nullptr;
}

void setText(plat::Text* t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace

DailyGift::Due DailyGift::due(int32_t currentDayGift, plat::LocalDateTime nextDateGift, plat::LocalDateTime today) {
    Due d;
    d.day = currentDayGift;
    d.nextDate = nextDateGift.isNever() ? nextDateGift : nextDateGift.date();
    // Both sides are compared as whole dates, so the hour of a launch cannot make a gift early or
    // late.
    today = today.date();
    // Never given, or a calendar day was missed: the streak starts over today.
    if (d.nextDate.isNever() || today > d.nextDate) {
        d.day = 1;
        d.nextDate = today;
    }
    // A stored date still ahead gives nothing and leaves the streak alone. With day 3 stored for
    // the 10th, the 9th gives nothing, the 10th gives day 3, and the 11th has already restarted at
    // day 1 and gives that.
    d.give = d.nextDate == today && d.day >= 1 && d.day <= 7;
    return d;
}

std::string DailyGift::giftSprite(int32_t day) {
    if (day <= 2) return "image_gift_1";
    if (day == 3) return "image_gift_2";
    if (day <= 5) return "image_gift_3";
    return "image_gift_4";
}

void DailyGift::getEverydayGift(HudHub& ui) {
    MyPlayer* p = ui.player();
    if (!p) return;
    const plat::LocalDateTime today = plat::Calendar::current().today();
    const Due d = due(p->currentDayGift, plat::LocalDateTime::fromSaved(p->nextDateGift), today);
    p->currentDayGift = d.day;
    p->nextDateGift = d.nextDate.toSaved();
    if (!d.give) {
        if (d.day < 1 || d.day > 7) plat::Log::warning("Daily gift: streak day " + std::to_string(d.day) + " has no gift");
        return;
    }
    const auto gift = MyPlayer::getDictGiftFromDay(d.day);
    if (!gift) return;
    const auto [money, points] = *gift;
    // Moved on before the payout, since a balance change can save the player and that save must
    // not show today's gift as still due.
    p->nextDateGift = today.addDays(1).toSaved();

    plat::GameObject* popup = ui.giftPopup();
    if (points > 0) {
        const std::string id = kPointsIds[static_cast<std::size_t>(
            plat::Random::global().range(0, static_cast<int32_t>(kPointsIds.size())))];
        p->updateParametr(id, points, false, false);
        setText(textUnder(popup, kTextNamePoints),
                GlobalFunctions::locText("Points") + " " + GlobalFunctions::getNameFromID(id));
    }
    p->updateBalance(money, true);

    setText(textUnder(popup, kTextMoney), plat::formatPattern("{0}$", {plat::numberText(money)}));
    setText(textUnder(popup, kTextPoints), plat::formatPattern("+{0}", {plat::numberText(points)}));
    setText(textUnder(popup, kTextDay),
            GlobalFunctions::locText("Day") + plat::formatPattern(" {0}", {plat::numberText(d.day)}));
    if (plat::GameObject* img = popup ? popup->findChild(kImageGift) : nullptr)
        if (auto* image = img->getComponent<plat::Image>()) image->sprite = giftSprite(d.day);
    if (d.day == 7) p->setCountActionInTask(typeTask::collectGifts7, 1);
    if (plat::GameObject* info = popup ? popup->findChild(kInfoPoints) : nullptr) info->setActive(points > 0);
    if (popup) popup->setActive(true);
    else plat::Log::warning("Daily gift: no gift popup in the scene; the gift is given without it");

    p->getGiftToday = true;
    // The popup shows the day just given, while the stored day is the next one: 3 becomes 4, 7
    // goes back to 1.
    p->currentDayGift = d.day >= 7 ? 1 : d.day + 1;
    p->saveData(false);
}
