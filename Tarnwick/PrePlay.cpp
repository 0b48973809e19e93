/*
 * Decides which target panels to show before play and fills in the pictures of what to collect.
 * prePlayLayout makes the decision from level data alone, and onEnable applies it to the child
 * objects that awake looked up by the paths from load. Those paths must therefore be loaded before
 * awake runs.
 */
#include "Tarnwick/PrePlay.h"

#include <nlohmann/json.hpp>

#include "Tarnwick/LevelFields.h"
#include "Tarnwick/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Tarnwick {

PrePlayLayout prePlayLayout(const LevelFields& level, int32_t targetBlocks) {
    PrePlayLayout out;
    out.counts = level.ingrCountTarget;
    const bool ingredient = level.target == Target::INGREDIENT;
    for (std::size_t i = 0; i < 2; ++i)
        out.kinds[i] = ingredient ? static_cast<int32_t>(level.ingrTarget[i]) : static_cast<int32_t>(level.collectItems[i]);
    if (out.counts[0] > 0 || out.counts[1] > 0) {
        out.ingredients = true;
        // Counts 3 and 4 of the same kind become 7 and 0. This comes before the picture test, so
        // the emptied second entry shows no picture.
        if (out.counts[0] > 0 && out.counts[1] > 0 && out.kinds[0] == out.kinds[1]) {
            out.counts[0] += out.counts[1];
            out.counts[1] = 0;
            out.kinds[1] = 0;
        }
        // A count alone is not enough: kind 0 shows no picture, though its count still opens the
        // ingredients panel.
        for (std::size_t i = 0; i < 2; ++i) out.pictureShown[i] = out.counts[i] > 0 && out.kinds[i] > 0;
        // When exactly one picture is shown, it moves to x 0; two pictures keep their default
        // places.
        if (out.pictureShown[0] != out.pictureShown[1]) out.pictureX[out.pictureShown[0] ? 0 : 1] = 0;
    }
    // Blocks can appear together with ingredients, but the score panel shows only when neither
    // does.
    if (targetBlocks > 0) out.blocks = true;
    else if (!out.ingredients) out.score = true;
    return out;
}

void PrePlay::load(const nlohmann::json& props) {
    auto str = [&](const char* key, std::string& into) {
        if (auto it = props.find(key); it != props.end() && it->is_string()) into = it->get<std::string>();
    };
    auto list = [&](const char* key, std::vector<std::string>& into) {
        if (auto it = props.find(key); it != props.end() && it->is_array()) {
            // A list in the data replaces the old one, and entries that are not strings are
            // skipped. A missing key leaves the list alone.
            into.clear();
            for (const auto& s : *it)
                if (s.is_string()) into.push_back(s.get<std::string>());
        }
    };
    str("ingrObject", ingrPath_);
    str("blocksObject", blocksPath_);
    str("scoreTargetObject", scorePath_);
    list("ingredientSprites", ingredientSprites);
    list("colourSprites", colourSprites);
}

void PrePlay::awake() {
    ingrObject = gameObject()->findChild(ingrPath_);
    blocksObject = gameObject()->findChild(blocksPath_);
    scoreTargetObject = gameObject()->findChild(scorePath_);
}

void PrePlay::onEnable() {
    // All panels are hidden first, so none stays from an earlier showing, and without a level
    // manager all remain hidden.
    for (plat::GameObject* o : {ingrObject, blocksObject, scoreTargetObject})
        if (o) o->setActive(false);
    LevelManager* lm = LevelManager::THIS;
    if (!lm) return;
    const PrePlayLayout layout = prePlayLayout(*lm, lm->TargetBlocks());
    if (ingrObject && layout.ingredients) {
        ingrObject->setActive(true);
        const bool ingredient = lm->target == Target::INGREDIENT;
        for (std::size_t i = 0; i < 2; ++i) {
            plat::GameObject* pic = ingrObject->findChild(i == 0 ? "Ingr1" : "Ingr2");
            if (!pic) continue;
            pic->setActive(layout.pictureShown[i]);
            if (auto* r = pic->getComponent<plat::RectTransform>()) r->anchoredPosition.x = layout.pictureX[i];
            // Ingredient kinds count from 1; colour pictures sit two places on in their list.
            const auto& sprites = ingredient ? ingredientSprites : colourSprites;
            // Ingredient kind 1 takes entry 0 and colour 1 takes entry 3. Ingredient kind 0 gives
            // -1, which the range check below rejects, leaving the sprite unchanged.
            const int32_t at = ingredient ? layout.kinds[i] - 1 : layout.kinds[i] + 2;
            if (auto* img = pic->getComponent<plat::Image>(); img && at >= 0 && at < static_cast<int32_t>(sprites.size()))
                img->sprite = sprites[static_cast<std::size_t>(at)];
        }
    }
    if (blocksObject && layout.blocks) blocksObject->setActive(true);
    if (scoreTargetObject && layout.score) scoreTargetObject->setActive(true);
}

}  // namespace Tarnwick
