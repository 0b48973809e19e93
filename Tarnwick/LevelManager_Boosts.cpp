// The boosters on the board: the armed slot and the button locks, the taps
// that apply a bomb or a random colour, and the pre-level conversions.
#include <algorithm>

#include <nlohmann/json.hpp>

#include "Tarnwick/BoostAnimation.h"
#include "Tarnwick/BoostIcon.h"
#include "Tarnwick/BoostStock.h"
#include "Tarnwick/GameHooks.h"
#include "Tarnwick/InitScript.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/Random.h"
#include "platform/Renderer.h"
#include "platform/ObjectPath.h"
#include "platform/SceneLoader.h"

namespace Tarnwick {

namespace {

// These paths serve both as what to load and as the keys by which fallbackEffect tells the
// boosters apart, so both uses must share the constants.
constexpr const char* kBombEffect = "Prefabs/Effects/bomb";
constexpr const char* kRandomColorEffect = "Prefabs/Effects/random_color_item";

// Stands in for a missing effect resource: no picture, but the booster still applies.
std::shared_ptr<plat::GameObject> fallbackEffect(const std::string& resource) {
    // "Prefabs/Effects/bomb" becomes "bomb". Without a slash rfind gives npos, and adding 1 wraps
    // to 0, which keeps the whole name.
    auto name = resource.substr(resource.rfind('/') + 1);
    auto o = plat::GameObject::create(name);
    o->addComponent<plat::SpriteRenderer>();
    if (resource == kBombEffect) o->addComponent<BoostAnimation>()->boostType = BoostType::Bomb;
    if (resource == kRandomColorEffect) o->addComponent<BoostAnimation>()->boostType = BoostType::Random_color;
    return o;
}

// Accepts a colour string or an array of 3 or 4 numbers: [1, 0.5, 0] becomes (1, 0.5, 0) with
// alpha 1. Anything else is logged and turned into white, so a bad entry still yields a colour.
plat::Color readColor(const nlohmann::json& j) {
    if (j.is_string())
        if (auto c = plat::Color::parse(j.get<std::string>())) return *c;
    auto number = [](const nlohmann::json& v) { return v.is_number(); };
    if (j.is_array() && (j.size() == 3 || j.size() == 4) && std::all_of(j.begin(), j.end(), number))
        return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f};
    plat::Log::error("Match-3: scoresColors entry " + j.dump() + " is not a colour; white is used");
    return plat::Color::white();
}

}  // namespace

// A key that is absent or of the wrong type leaves the present value alone. Object paths are only
// stored here; bindScoreObjects and bindBoostIcons look them up later, so those have to run after
// this.
void LevelManager::load(const nlohmann::json& props) {
    if (auto it = props.find("InGameBoosts"); it != props.end() && it->is_array()) {
        inGameBoostPaths_.clear();
        for (const auto& p : *it)
            if (p.is_string()) inGameBoostPaths_.push_back(p.get<std::string>());
    }
    if (auto it = props.find("emptyBoostIcon"); it != props.end() && it->is_string())
        emptyBoostIconPath_ = it->get<std::string>();
    // Each entry adds exactly one colour, readable or not, so positions in the list match those in
    // the data.
    auto colours = [&](const char* key, std::vector<plat::Color>& out) {
        if (auto it = props.find(key); it != props.end() && it->is_array()) {
            out.clear();
            for (const auto& c : *it) out.push_back(readColor(c));
        }
    };
    colours("scoresColors", scoresColors);
    colours("scoresColorsOutline", scoresColorsOutline);
    if (auto it = props.find("showPopupScores"); it != props.end() && it->is_boolean())
        showPopupScores = it->get<bool>();
    if (auto it = props.find("popupScore"); it != props.end() && it->is_string()) popupScorePath_ = it->get<std::string>();
    for (std::size_t i = 0; i < starAnimPaths_.size(); ++i) {
        // Index 0 reads "star1Anim", and so on up the array.
        const std::string key = "star" + std::to_string(i + 1) + "Anim";
        if (auto it = props.find(key); it != props.end() && it->is_string()) starAnimPaths_[i] = it->get<std::string>();
    }
    if (auto it = props.find("gratzWords"); it != props.end() && it->is_array()) {
        gratzWordPaths_.clear();
        for (const auto& p : *it)
            if (p.is_string()) gratzWordPaths_.push_back(p.get<std::string>());
    }
    if (auto it = props.find("targetDiscriptions"); it != props.end() && it->is_array()) {
        targetDiscriptions.clear();
        for (const auto& t : *it)
            if (t.is_string()) targetDiscriptions.push_back(t.get<std::string>());
    }
    // Zero passes the check on purpose, since GenerateLevel applies only sizes above 0: [5, 0]
    // sets the phone's camera and leaves the tablet's as it is.
    if (auto it = props.find("workCameraSize"); it != props.end()) {
        if (it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number() &&
            (*it)[0].get<float>() >= 0 && (*it)[1].get<float>() >= 0)
            workCameraSize = {(*it)[0].get<float>(), (*it)[1].get<float>()};
        else
            plat::Log::error("Match-3: workCameraSize " + it->dump() + " is not [phone, tablet]; the camera keeps its size");
    }
    if (auto it = props.find("firstSquarePosition"); it != props.end()) {
        // A third number is accepted but dropped, as cells are laid out at z 0.
        if (it->is_array() && (it->size() == 2 || it->size() == 3) && std::all_of(it->begin(), it->end(), [](const auto& v) {
                return v.is_number();
            }))
            firstSquarePosition = {(*it)[0].get<float>(), (*it)[1].get<float>(), 0};
        else
            plat::Log::error("Match-3: firstSquarePosition " + it->dump() + " is not [x, y]; (0, 0) is used");
    }
}

// Paths are resolved from this object. An empty path is skipped silently, while one that finds
// nothing is logged and leaves the earlier reference in place.
void LevelManager::bindScoreObjects() {
    auto find = [this](const std::string& path, const char* what) -> plat::GameObject* {
        if (path.empty()) return nullptr;
        plat::GameObject* o = plat::findByPath(gameObject(), path);
        if (!o) plat::Log::error(std::string("Match-3: no ") + what + " '" + path + "' for the level");
        return o;
    };
    if (plat::GameObject* o = find(popupScorePath_, "score popup")) popupScore = o->ref();
    // The order must follow starAnimPaths_, whose index picks the target here, and that array must
    // not be longer than this one.
    plat::Ref<plat::GameObject>* stars[] = {&star1Anim, &star2Anim, &star3Anim};
    for (std::size_t i = 0; i < starAnimPaths_.size(); ++i)
        if (plat::GameObject* o = find(starAnimPaths_[i], "star effect")) *stars[i] = o->ref();
    // The list is cleared only when paths were loaded, so words that were set some other way
    // survive.
    if (!gratzWordPaths_.empty()) {
        gratzWords.clear();
        for (const auto& p : gratzWordPaths_)
            if (plat::GameObject* o = find(p, "praise word")) gratzWords.push_back(o->ref());
    }
}

// Follows the same rule as the score objects: without loaded paths the present buttons stay, and a
// path with no BoostIcon behind it is logged and left out.
void LevelManager::bindBoostIcons() {
    auto find = [this](const std::string& path) -> BoostIcon* {
        plat::GameObject* o = plat::findByPath(gameObject(), path);
        BoostIcon* icon = o ? o->getComponent<BoostIcon>() : nullptr;
        if (!icon) plat::Log::error("Match-3: no booster button '" + path + "' for the level");
        return icon;
    };
    if (!inGameBoostPaths_.empty()) {
        InGameBoosts.clear();
        for (const auto& p : inGameBoostPaths_)
            if (BoostIcon* icon = find(p)) InGameBoosts.push_back(icon->ref<BoostIcon>());
    }
    if (!emptyBoostIconPath_.empty())
        if (BoostIcon* icon = find(emptyBoostIconPath_)) emptyBoostIcon = icon->ref<BoostIcon>();
}

// Falls back to the empty icon when nothing is armed, so a non-null result does not mean that a
// booster is active. Use activeBoostType to find that out.
BoostIcon* LevelManager::ActivatedBoost() const {
    if (BoostIcon* armed = activatedBoost_.get()) return armed;
    return emptyBoostIcon.get();
}

BoostType LevelManager::activeBoostType() const {
    BoostIcon* armed = activatedBoost_.get();
    return armed ? armed->type : BoostType::None;
}

// Passing null, or an icon of type None, means that the armed booster has been used: it is spent,
// but only while the level is being played. DisarmBoost empties the slot without spending.
void LevelManager::setActivatedBoost(BoostIcon* value) {
    if (!value || value->type == BoostType::None) {
        BoostIcon* armed = activatedBoost_.get();
        if (armed && GameStatus_ == GameState::Playing) InitScript::SpendBoost(armed->type);
        activatedBoost_.reset();
        UnLockBoosts();
        return;
    }
    // Arming over another booster replaces it; the replaced one is not spent.
    activatedBoost_ = value->ref<BoostIcon>();
    // Must follow the assignment above, because LockBoosts leaves out whichever icon is armed at
    // that moment.
    LockBoosts();
    if (value->type == BoostType::ExtraMoves || value->type == BoostType::ExtraTime) {
        // The amount follows the level's limit, whichever of the two was pressed.
        Limit = plat::addSaturating(Limit, extraLimitFor(limitType));
        // These two take effect at once, so the booster just armed is spent and the buttons
        // unlock. The inner call takes the null branch and goes no deeper.
        setActivatedBoost(nullptr);
    }
}

void LevelManager::DisarmBoost() {
    activatedBoost_.reset();
    UnLockBoosts();
}

void LevelManager::LockBoosts() {
    BoostIcon* armed = ActivatedBoost();
    for (auto& r : InGameBoosts)
        if (BoostIcon* icon = r.get(); icon && icon != armed) icon->LockBoost();
}

void LevelManager::UnLockBoosts() {
    for (auto& r : InGameBoosts)
        if (BoostIcon* icon = r.get()) icon->UnLockBoost();
}

// Returns true when the tap was used up by a booster. A bomb cannot be put on a colour bomb or an
// ingredient; a random colour is refused only for colour bombs.
bool LevelManager::BoostTap(Item* item) {
    if (!item || DragBlocked()) return false;
    const BoostType t = activeBoostType();
    const char* effect = nullptr;
    const char* sound = nullptr;
    if (t == BoostType::Bomb && item->currentType != ItemsTypes::BOMB && item->currentType != ItemsTypes::INGREDIENT) {
        effect = kBombEffect;
        sound = "boostBomb";
    } else if (t == BoostType::Random_color && item->currentType != ItemsTypes::BOMB) {
        effect = kRandomColorEffect;
        sound = "boostColorReplace";
    } else {
        return false;  // an ordinary drag; the booster stays armed
    }
    GameHooks::get().playSound(sound);
    // From here further taps fail the test at the top, so a second booster cannot start on top of
    // this effect.
    setDragBlocked(true);
    plat::Transform& at = item->gameObject()->transform;
    if (plat::GameObject* fx = spawnBoostEffect(effect, at.position(), at.rotation())) {
        if (auto* sr = fx->getComponent<plat::SpriteRenderer>()) sr->sortingOrder = 4;
        BoostAnimation* ba = fx->getComponent<BoostAnimation>();
        if (!ba) {
            plat::Log::error(std::string("Match-3: \"") + effect + "\" has no booster effect; one is added");
            ba = fx->addComponent<BoostAnimation>();
            ba->boostType = t;
        }
        // The effect is handed the item's cell and not the item, as its work is tied to a place on
        // the board.
        ba->square = item->square;
    }
    setActivatedBoost(nullptr);  // spent at the tap
    return true;
}

plat::GameObject* LevelManager::spawnBoostEffect(const std::string& resource, plat::Vec3 at,
                                                 std::optional<plat::Quat> rotation) {
    std::shared_ptr<plat::GameObject> tpl = boostEffectTemplates.get(resource);
    if (!tpl) {
        tpl = plat::SceneLoader::loadFile(resource);
        if (!tpl) {
            plat::Log::warning("Match-3: effect \"" + resource + "\" is missing; a plain one stands in");
            tpl = fallbackEffect(resource);
        }
        boostEffectTemplates.set(resource, tpl);
    }
    return plat::instantiate(*tpl, nullptr, at, rotation);
}

// Meant for a board that already has its items, since it converts some of them. Each pending
// amount is set to 0 after use, so a second call changes nothing.
void LevelManager::SetPreBoosts() {
    auto apply = [this](int32_t& pending, BoostType kind, auto nextTypeOf) {
        if (pending <= 0) return;
        // One unit per kind, whatever the number of items it finds.
        InitScript::SpendBoost(kind);
        // With a pending amount of 3, one unit is spent and up to three items change. Only plain
        // items are drawn, so a later kind passes over items that already have a special type.
        for (Item* it : GetRandomItems(pending)) {
            it->nextType = nextTypeOf();
            it->ChangeType();
        }
        pending = 0;
    };
    apply(BoostPackage, BoostType::Packages, [] { return ItemsTypes::PACKAGE; });
    apply(BoostColorfullBomb, BoostType::Colorful_bomb, [] { return ItemsTypes::BOMB; });
    // The lambda runs once per item, so each stripe draws its own direction.
    apply(BoostStriped, BoostType::Stripes, [] {
        return plat::Random::global().range(0, 2) == 0 ? ItemsTypes::VERTICAL_STRIPPED : ItemsTypes::HORIZONTAL_STRIPPED;
    });
}

}  // namespace Tarnwick
