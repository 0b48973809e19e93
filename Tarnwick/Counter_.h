#pragma once
// A HUD number of the running level, chosen by the object's name ("Score",
// "Limit", "TargetBlocks", ...), refreshed every frame.
#include <cstdint>
#include <string>

#include "Tarnwick/Enums.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace Tarnwick {

class LevelManager;

// How the limit counter looks.
struct LimitLook {
    std::string text;
    float scale = 1;
    bool recolor = true;  // false: keep the colours it has
    plat::Color color = plat::Color::white();
    plat::Color outline{0.5803922f, 0.23921569f, 0.37254903f, 1};
    bool alert = false;  // time is short: the time-out sound is due
};
LimitLook limitLook(LIMIT type, int32_t limit, bool playing);

class Counter_ : public plat::ComponentOf<Counter_> {
public:
    float lastTime = 0;
    bool alert = false;
    int32_t levelNum = 0;
    std::string lastText;

    void onEnable() override;
    void update() override;
    // The text for a counter of that name; empty for names the level does not know.
    static std::string textFor(const std::string& name, const LevelManager& lm, int32_t levelNum);
};

}  // namespace Tarnwick
