#pragma once
// What the scene's input is doing. The game writes only none, openedMenu
// and race; openedMenu stops map taps, drags, task checks and the gift.
#include <cstdint>

enum class modeGame : int32_t {
    none = 0,
    doAction = 1,
    freeMap = 2,
    openedMenu = 3,
    driveCar = 4,
    hospital = 5,
    showLocation = 6,
    followForHuman = 7,
    followToTargetPlace = 8,
    meeting = 9,
    race = 11,
};
