#pragma once
// The points a car drives through, keyed 0, 1, 2 ... One dictionary is
// shared by every car of a path. A point destroyed later reads as none.
#include <cstdint>

#include "platform/GameObject.h"
#include "platform/OrderedDict.h"
#include "platform/Ref.h"

using WaypointPoints = plat::OrderedDict<int32_t, plat::Ref<plat::GameObject>>;
