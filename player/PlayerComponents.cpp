// The player layer's component types, by the names scene files use.
#include "platform/SceneLoader.h"
#include "player/HeroWornParts.h"
#include "player/MainMenu.h"
#include "player/MyPlayer.h"
#include "player/SaveNotice.h"

void registerPlayerComponents(plat::ComponentRegistry& registry) {
    registry.add<MyPlayer>("MyPlayer");
    registry.add<MainMenu>("MainMenu");
    registry.add<HeroWornParts>("HeroWornParts");
    registry.add<SaveNotice>("SaveNotice");
}
