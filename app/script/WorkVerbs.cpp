// The work level played as a player would, through the auto-player's drivers.
#include <cstdio>

#include "Tarnwick/LevelManager.h"
#include "app/script/VerbHandlers.h"
#include "content/DataGame.h"
#include "drivers/AutoPlayer.h"
#include "drivers/TargetIcons.h"
#include "hubs/MiniGameBridge.h"
#include "platform/Log.h"
#include "platform/Mixer.h"
#include "platform/Time.h"

namespace vantorel::verbs {

Step workLevel(ScriptContext&, const ScriptCommand& c) {
    MiniGameBridge::scriptedLevel = std::stoi(c.args[0]);
    return Step::Next;
}

Step expectTargets(ScriptContext& x, const ScriptCommand& c) {
    auto& in = x.input();
    if (auto problem = Tarnwick::targetIconsProblem(in.screenWidth, in.screenHeight, !c.args.empty())) return x.fail(c, *problem);
    return Step::Next;
}

Step workPlay(ScriptContext& x, const ScriptCommand& c) {
    // Whenever the board rests, a finger drags the item the move search would
    // hint onto its neighbour, until the level has paid (work-day), the moves
    // given are made and the board rests again (work-moves), or the level
    // starts to close (work-to-end).
    Tarnwick::LevelManager* lm = Tarnwick::LevelManager::THIS;
    const bool some = c.verb->name == "work-moves";
    const bool toEnd = c.verb->name == "work-to-end";
    const int maxMoves = std::stoi(c.args[0]);
    auto& in = x.input();
    if (x.phase == 0) {
        if (!lm) return x.fail(c, "no work level is running");
        x.waitUntil = plat::Time::time + 600;
        x.count = 0;
        x.phase = 1;
    }
    if (x.phase == 1) {
        if (!DataGame::loadMiniGame) {  // paid out, back in the city
            if (some) return x.fail(c, "the work level ended after " + std::to_string(x.count) + " moves");
            return Step::NextFrame;
        }
        if (plat::Time::time > x.waitUntil) return x.fail(c, "the work level did not end in 600 s");
        if (!lm) return Step::Again;  // the level is being built again
        const bool closing = Tarnwick::levelClosing(*lm);
        if (closing && toEnd) return Step::Next;
        if (closing && some) return x.fail(c, "the work level ended after " + std::to_string(x.count) + " moves");
        if (!Tarnwick::boardAtRest(*lm)) return Step::Again;
        if (some && x.count >= maxMoves) return Step::Next;
        const auto pick = some && c.args.size() > 1 ? Tarnwick::MovePick::Lowest : Tarnwick::MovePick::Hinted;
        auto move = Tarnwick::pickMove(*lm, pick);
        if (!move) return Step::Again;  // the board regenerates itself
        if (x.count >= maxMoves) return x.fail(c, "the level needed more than " + c.args[0] + " moves");
        auto drag = Tarnwick::dragOnScreen(*lm, *move, in.screenWidth, in.screenHeight);
        if (!drag) return x.fail(c, "the hinted cells are not on the board's camera");
        x.from = drag->from;
        x.to = drag->to;
        x.pressAt(x.from);
        ++x.count;
        {
            // Lines a move up with the sound output's own clock (a disk capture's time).
            char at[32];
            std::snprintf(at, sizeof at, "%.3f", plat::Mixer::global().clock());
            plat::Log::info("Script: move " + std::to_string(x.count) + " at audio " + at + " s");
        }
        x.phase = 2;
        return Step::Again;
    }
    constexpr int kDragFrames = 8;
    if (x.phase < 2 + kDragFrames) {
        const float t = static_cast<float>(x.phase - 1) / static_cast<float>(kDragFrames);
        x.holdAt(strokeAt(x.from, x.to, t));
        ++x.phase;
        return Step::Again;
    }
    x.releaseAt(x.to);
    plat::Log::info("work-day: move " + std::to_string(x.count));
    x.phase = 1;
    return Step::Again;
}

}  // namespace vantorel::verbs
