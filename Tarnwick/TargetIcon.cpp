/*
 * Shows one level target as a picture with a remaining count, a check mark or a failed mark.
 * SetTarget ties the icon to a target; otherwise target() looks one up by picture on first use.
 * update then picks the mark from the target and the game state, while the count text is pulled
 * through a callback to GetCount.
 */
#include "Tarnwick/TargetIcon.h"

#include <algorithm>

#include "Tarnwick/LevelManager.h"
#include "Tarnwick/TargetObject.h"
#include "Tarnwick/TargetText.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Tarnwick {

plat::Image* TargetIcon::image() const {
    // The picture may stand on a child "Picture", leaving the icon's rect room for its count.
    if (auto* own = gameObject()->getComponent<plat::Image>()) return own;
    plat::GameObject* p = gameObject()->findChild("Picture");
    return p ? p->getComponent<plat::Image>() : nullptr;
}
plat::Text* TargetIcon::text() const {
    plat::GameObject* o = textObj.get();
    return o ? o->getComponent<plat::Text>() : nullptr;
}
bool TargetIcon::checkShown() const { return checkObject && checkObject->activeSelf(); }

void TargetIcon::awake() {
    if (!checkObject)
        if (plat::GameObject* c = gameObject()->findChild("Check")) checkObject = c->ref();
    if (!textObj)
        if (plat::GameObject* t = gameObject()->findChild("Text")) textObj = t->ref();
}

std::shared_ptr<TargetObject> TargetIcon::target() {
    auto t = target_.lock();
    // With no manager yet the attempt is not used up, so a later call can still bind. Once tried,
    // a miss is final until SetTarget, which keeps the error below from being logged on each
    // update.
    if (t || bindTried_ || !LevelManager::THIS) return t;
    bindTried_ = true;
    std::string picture = image() ? image()->sprite : std::string();
    for (auto& live : LevelManager::THIS->targetObject)
        if (live->icon == picture) {
            target_ = live;
            return live;
        }
    plat::Log::error("Match-3: target icon \"" + picture + "\" has no target in level " +
                     std::to_string(LevelManager::THIS->currentLevel));
    return nullptr;
}

void TargetIcon::SetTarget(const std::shared_ptr<TargetObject>& t) {
    target_ = t;
    if (!t) return;
    if (checkObject) checkObject->setActive(false);
    if (auto* img = image()) img->sprite = t->icon;
    count = t->targetCount;
    if (auto* tx = text()) tx->text = plat::numberText(t->targetCount);
    // A score target counts against the first star's score, which replaces the targetCount stored
    // above.
    if (t->type == Target::SCORE && LevelManager::THIS) count = LevelManager::THIS->star1;
    // Every kind shows what is still to get (for a score, the points): a bare
    // "1" beside the score's icon told the player nothing.
    if (textObj) {
        auto* tt = textObj->getComponent<TargetText>();
        if (!tt) tt = textObj->addComponent<TargetText>();
        // The callback holds a reference and tests it, so an icon that is gone gives an empty
        // text.
        tt->TextUpdate = [self = ref<TargetIcon>()] { return self ? self->GetCount() : std::string(); };
    }
}

void TargetIcon::update() {
    auto t = target();
    if (!t) return;
    GameState s = LevelManager::THIS ? LevelManager::THIS->gameStatus() : GameState::Map;
    // Done is tested first, so a reached target keeps its check even after the game is lost. The
    // last case removes a mark once neither condition holds and brings the count back.
    if (t->Done()) SetCheck();
    else if (s == GameState::PreFailed || s == GameState::GameOver) SetFailed();
    else if (checkShown()) SetContinue();
}

void TargetIcon::SetCheck() {
    if (checkObject) {
        checkObject->setActive(true);
        if (auto* img = checkObject->getComponent<plat::Image>()) img->sprite = checkUncheck[0];
    }
    if (textObj) textObj->setActive(false);
}

void TargetIcon::SetFailed() {
    if (checkObject) {
        checkObject->setActive(true);
        if (auto* img = checkObject->getComponent<plat::Image>()) img->sprite = checkUncheck[1];
    }
    if (textObj) textObj->setActive(false);
}

void TargetIcon::SetContinue() {
    if (checkObject) checkObject->setActive(false);
    if (textObj) textObj->setActive(true);
}

std::string TargetIcon::GetCount() {
    auto t = target();
    // Going past the target shows 0: a count of -2 becomes 0. An icon without a target gives an
    // empty text.
    return t ? plat::numberText(std::max(0, t->GetCount())) : std::string();
}

std::string TargetIcon::GetBlocks() const {
    return LevelManager::THIS ? plat::numberText(LevelManager::THIS->TargetBlocks()) : std::string();
}

std::string TargetIcon::GetScoreTarget() const { return plat::numberText(count - LevelManager::Score); }

}  // namespace Tarnwick
