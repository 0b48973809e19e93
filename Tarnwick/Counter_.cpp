/*
 * Keeps one text label up to date, choosing what to show by the name of its object. Each frame
 * update asks textFor for the string, and an empty answer leaves the label as it is. Only the
 * label named "Limit" goes further: limitLook also gives its scale, its colours and whether the
 * low-time sound is due. limitLook works from its arguments alone, while textFor also reads the
 * settings store and InitScript.
 */
#include "Tarnwick/Counter_.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Tarnwick/GameHooks.h"
#include "Tarnwick/InitScript.h"
#include "Tarnwick/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Numbers.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"

namespace Tarnwick {

namespace {

std::string twoDigits(int32_t v) { return (v < 10 && v >= 0 ? "0" : "") + std::to_string(v); }

}  // namespace

LimitLook limitLook(LIMIT type, int32_t limit, bool playing) {
    LimitLook look;
    if (type == LIMIT::TIME) {
        // 125 seconds split into 2 minutes and 125 - 120 = 5 seconds, shown as "02:05".
        int32_t minutes = static_cast<int32_t>(std::floor(static_cast<double>(limit) / 60.0));
        int32_t seconds = static_cast<int32_t>(std::floor(static_cast<double>(limit) - minutes * 60.0));
        look.text = plat::formatPattern("{0}:{1}", {twoDigits(minutes), twoDigits(seconds)});
        look.scale = 0.68f;
        // The warning look begins at exactly 30 seconds and needs a level in play; 31 seconds, or
        // 30 in another state, does not trigger it.
        if (limit <= 30 && playing) {
            look.color = {0.84705883f, 0, 0, 1};
            look.outline = plat::Color::white();
            look.alert = true;
        }
    } else {
        look.text = plat::numberText(limit);
        // With 6 moves or more update applies the look's colours; at 5 or fewer it leaves the
        // label's colour alone.
        look.recolor = limit > 5;
    }
    return look;
}

std::string Counter_::textFor(const std::string& name, const LevelManager& lm, int32_t levelNum) {
    auto& store = plat::SettingsStore::current();
    if (name == "Score") {
        return plat::numberText(lm.payOut()) + "$";  // what the level pays as it stands
    }
    if (name == "BestScore")
        return "Best score:" + plat::numberText(store.getInt("Score" + std::to_string(store.getInt("OpenLevel", 0)), 0));
    if (name == "ScoreTarget") return plat::numberText(lm.ScoreTargetMiniGame) + "$";
    if (name == "Limit") return limitLook(lm.limitType, lm.Limit, lm.gameStatus() == GameState::Playing).text;
    if (name == "TargetBlocks") return plat::numberText(lm.TargetBlocks());
    if (name == "TargetIngr1") return plat::numberText(lm.ingrCountTarget[0]);
    if (name == "TargetIngr2") return plat::numberText(lm.ingrCountTarget[1]);
    if (name == "TargetScore") return plat::numberText(lm.star1);
    if (name == "Level") return plat::numberText(levelNum);
    // Before an InitScript instance exists, the static count stands in for GetLife.
    if (name == "Lifes") return plat::numberText(InitScript::Instance ? InitScript::Instance->GetLife() : InitScript::Lifes);
    if (name == "Gems") return plat::numberText(InitScript::Gems);
    if (name == "TargetDescription1") {
        std::size_t entry = 0;
        switch (lm.target) {
            case Target::SCORE: entry = 0; break;
            case Target::BLOCKS: entry = 1; break;
            case Target::INGREDIENT: entry = 2; break;
            case Target::COLLECT: entry = 3; break;
        }
        // A list too short for this target gives an empty text, so the label keeps what it had.
        if (entry >= lm.targetDiscriptions.size()) return {};
        std::string text = lm.targetDiscriptions[entry];
        // "%n" (as "%1") is the first star's score, "%2" and "%3" the others': the
        // third is the score of the full pay.
        const std::pair<const char*, int32_t> marks[] = {{"%n", lm.star1}, {"%1", lm.star1}, {"%2", lm.star2}, {"%3", lm.star3}};
        for (const auto& [mark, value] : marks) {
            const std::string star = plat::numberText(value);
            // Each mark is two characters long, which is the 2 replaced here. The search resumes
            // behind the inserted number, so inserted text is not scanned again for the same mark.
            for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + star.size()))
                text.replace(at, 2, star);
        }
        return text;
    }
    return {};
}

void Counter_::onEnable() {
    alert = false;
    // Zero means the sound has not played since the label was enabled, so re-enabling it lets the
    // next alert sound at once.
    lastTime = 0;
    // Read once here, so the "Level" label picks up a new OpenLevel only when it is next enabled.
    levelNum = plat::SettingsStore::current().getInt("OpenLevel", 0);
}

void Counter_::update() {
    LevelManager* lm = LevelManager::THIS;
    auto* txt = gameObject()->getComponent<plat::Text>();
    if (!lm || !txt) return;
    const std::string& name = gameObject()->name;
    lastText = textFor(name, *lm, levelNum);
    if (lastText.empty()) return;
    txt->text = lastText;
    if (name != "Limit") return;
    LimitLook look = limitLook(lm->limitType, lm->Limit, lm->gameStatus() == GameState::Playing);
    float s = look.scale;
    gameObject()->transform.setLocalScale({s, s, s});
    if (lm->limitType == LIMIT::MOVES && look.recolor) alert = false;
    if (look.recolor) {
        txt->color = look.color;
        if (auto* o = gameObject()->getComponent<plat::Outline>()) o->effectColor = look.outline;
    }
    // Plays at the first alert, then again only after more than 30 seconds of unscaled time: a
    // sound at 100 allows the next one just after 130.
    if (look.alert && (lastTime == 0 || plat::Time::unscaledTime - lastTime > 30)) {
        lastTime = static_cast<float>(plat::Time::unscaledTime);
        GameHooks::get().playSound("timeOut");
    }
}

}  // namespace Tarnwick
