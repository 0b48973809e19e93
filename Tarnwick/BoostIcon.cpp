/*
 * Runs one booster button: it mirrors the stock into a label, and a press arms, selects, cancels
 * or opens the shop. update polls the level and the stock every frame, so the armed mark and the
 * count follow changes made elsewhere. In-game kinds are armed through the level manager, while
 * pre-level kinds set check here and a pending count on the level. The work game uses its own
 * label and skips the lock, the plus sign and the shop.
 */
#include "Tarnwick/BoostIcon.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "Tarnwick/BoostStock.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/InitScript.h"
#include "Tarnwick/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"

namespace Tarnwick {

namespace {

bool workGame() { return GameHooks::get().workGame(); }

// These must stay the same three kinds that pendingOf handles: ActivateBoost dereferences its
// result unchecked once this returns true.
bool preLevel(BoostType t) {
    return t == BoostType::Packages || t == BoostType::Stripes || t == BoostType::Colorful_bomb;
}

// The pending count on the board that a pre-level kind fills.
int32_t* pendingOf(LevelManager& lm, BoostType t) {
    switch (t) {
        case BoostType::Packages: return &lm.BoostPackage;
        case BoostType::Stripes: return &lm.BoostStriped;
        case BoostType::Colorful_bomb: return &lm.BoostColorfullBomb;
        default: return nullptr;
    }
}

}  // namespace

void BoostIcon::load(const nlohmann::json& props) {
    // "type" names the component itself, so the kind goes by "boostType".
    if (auto it = props.find("boostType"); it != props.end()) {
        std::optional<BoostType> t;
        if (it->is_string()) t = boostFromName(it->get<std::string>());
        else if (it->is_number_integer()) t = boostFromName(std::to_string(it->get<int>()));
        if (t) type = *t;
        else plat::Log::error("Match-3: booster button with an unknown type " + it->dump() + "; it stands for none");
    }
    if (auto it = props.find("boostCount"); it != props.end() && it->is_string()) boostCountPath_ = it->get<std::string>();
    if (auto it = props.find("boostCountGUI"); it != props.end() && it->is_string())
        boostCountGUIPath_ = it->get<std::string>();
}

void BoostIcon::awake() { bindLabels(); }

void BoostIcon::bindLabels() {
    auto bind = [this](const std::string& path, plat::Ref<plat::Text>& into, const char* field) {
        // An empty path means the button has no such label and is passed over silently; a path
        // that leads to no text is logged.
        if (path.empty() || into) return;
        plat::GameObject* o = gameObject()->findChild(path);
        plat::Text* t = o ? o->getComponent<plat::Text>() : nullptr;
        if (t) into = t->ref<plat::Text>();
        else plat::Log::error("Match-3: booster button " + gameObject()->name + " has no label '" + path + "' for " + field);
    };
    bind(boostCountPath_, boostCount, "boostCount");
    bind(boostCountGUIPath_, boostCountGUI, "boostCountGUI");
}

void BoostIcon::onEnable() {
    LevelManager* lm = LevelManager::THIS;
    if (lm && lm->gameStatus() == GameState::Map) showChild("Indicator/Image/Check", false);
}

plat::Text* BoostIcon::label() const { return workGame() ? boostCountGUI.get() : boostCount.get(); }

const char* BoostIcon::nameFor(BoostType t, LIMIT limit) {
    // The wording follows the level's limit, not the kind: ExtraMoves on a level of time reads
    // "+30 sec". For other kinds the null makes update leave Text_Name alone.
    if (t != BoostType::ExtraMoves && t != BoostType::ExtraTime) return nullptr;
    return limit == LIMIT::TIME ? "+30 sec" : "+5 moves";
}

void BoostIcon::update() {
    if (LevelManager* lm = LevelManager::THIS) {
        // Compared every frame, so arming another button clears this mark without a call to this
        // one.
        showChild("Armed", lm->ActivatedBoost() == this);
        if (const char* name = nameFor(type, lm->limitType))
            if (plat::GameObject* o = gameObject()->findChild("Text_Name"))
                if (auto* t = o->getComponent<plat::Text>(); t && t->text != name) t->text = name;
    }
    plat::Text* l = label();
    if (!l) return;
    std::string shown = std::to_string(boostStock(type));
    if (l->text != shown) l->text = std::move(shown);
    // Comes after the label is written, because BoostCount reads the number back from that text.
    // While the button is selected the plus sign keeps its state.
    if (!check) ShowPlus(BoostCount() < 1);
}

void BoostIcon::ActivateBoost() {
    LevelManager* lm = LevelManager::THIS;
    // Cancelling comes before the lock and stock tests, so an armed or selected button can be
    // released even when it is locked or its stock is 0.
    if (lm && lm->ActivatedBoost() == this) {
        lm->DisarmBoost();
        return;
    }
    if (check && preLevel(type)) {
        if (int32_t* pending = lm ? pendingOf(*lm, type) : nullptr) *pending = 0;
        UnCheck();
        return;
    }
    if (IsLocked() || check || !lm) return;
    if (lm->gameStatus() != GameState::Playing && lm->gameStatus() != GameState::Map) return;
    if (BoostCount() < 1) {
        OpenBoostShop(type);
        return;
    }
    // The pending count is fixed and not taken from the stock: with 3 Stripes in stock,
    // BoostStriped still becomes 5, while a colour bomb sets 1.
    if (preLevel(type)) {
        // Nothing is spent until the board applies it.
        *pendingOf(*lm, type) = type == BoostType::Colorful_bomb ? 1 : 5;
        Check();
        return;
    }
    // An in-game kind is armed only while the board accepts drags; otherwise the press has no
    // effect.
    if (!lm->DragBlocked()) lm->setActivatedBoost(this);
}

void BoostIcon::UnCheckBoost() {
    // Acts on the level's armed booster without testing that it belongs to this button.
    if (LevelManager* lm = LevelManager::THIS) lm->DisarmBoost();
}

void BoostIcon::Check() {
    // The flag is set in both games, since ActivateBoost and update depend on it; only the
    // pictures are skipped in the work game.
    check = true;
    if (workGame()) return;
    showChild("Indicator/Image/Check", true);
    showChild("Indicator/Image/Count", false);
}

void BoostIcon::UnCheck() {
    check = false;
    if (workGame()) return;
    showChild("Indicator/Image/Check", false);
    showChild("Indicator/Image/Count", true);
}

// The work game dims the other buttons too, so the armed one stands out, but
// keeps their stock in sight and lets a press there replace the armed one.
void BoostIcon::LockBoost() {
    showChild("Lock", true);
    if (!workGame()) showChild("Indicator", false);
}

void BoostIcon::UnLockBoost() {
    showChild("Lock", false);
    if (!workGame()) showChild("Indicator", true);
}

bool BoostIcon::IsLocked() const {
    // The lock has no field of its own: it is the active state of the "Lock" child. The work game
    // still shows that child as dimming, so it must answer false here for presses to get through.
    if (workGame()) return false;
    plat::GameObject* lock = gameObject() ? gameObject()->findChild("Lock") : nullptr;
    return lock && lock->activeSelf();
}

int32_t BoostIcon::BoostCount() const {
    // A button without its label still goes by the stock itself.
    plat::Text* l = label();
    if (!l) return boostStock(type);
    int32_t n = 0;
    const char* b = l->text.data();
    // Reads the leading digits: "12" gives 12, while an empty text or one starting with a letter
    // gives 0.
    auto [end, ec] = std::from_chars(b, b + l->text.size(), n);
    return ec == std::errc() ? n : 0;
}

void BoostIcon::ShowPlus(bool show) {
    if (workGame()) return;
    showChild("Indicator/Plus", show);
}

void BoostIcon::InitBoost() {
    check = false;
    if (workGame()) return;
    showChild("Indicator/Image/Check", false);
    showChild("Indicator/Image/Count", true);
    // Clears the pending counts of all three pre-level kinds, whatever kind this button has.
    if (LevelManager* lm = LevelManager::THIS) lm->BoostColorfullBomb = lm->BoostPackage = lm->BoostStriped = 0;
}

void BoostIcon::OpenBoostShop(BoostType t) {
    if (workGame()) return;
    GameHooks::get().playSound("click");
    plat::Scene* sc = plat::Scene::current();
    plat::GameObject* canvas = sc ? sc->find("CanvasGlobal") : nullptr;
    plat::GameObject* shop = canvas ? canvas->findChild("BoostShop") : nullptr;
    if (shop) shop->setActive(true);
    else plat::Log::warning(std::string("Match-3: no booster shop for ") + boostKey(t) + " in this game");
}

void BoostIcon::showChild(const char* path, bool on) const {
    // A missing child is ignored, so a button may lack any of these parts.
    if (plat::GameObject* c = gameObject() ? gameObject()->findChild(path) : nullptr) c->setActive(on);
}

}  // namespace Tarnwick
