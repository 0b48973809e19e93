/*
 * Hands saving and loading of the player to the installed SaveGateway, which decides on refusals
 * and does the writing. saveMyPlayer first has to find the MyPlayer component on the object it is
 * given. saveGameData goes round the gateway and writes its own file directly.
 */
#include "player/SaveController.h"

#include <vector>

#include "content/structInventoryItem.h"
#include "platform/Files.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Scene.h"
#include "player/MyPlayer.h"
#include "player/SaveGateway.h"

bool SaveController::saveMyPlayer(plat::GameObject* playerObject, bool saveReserveData) {
    // A null object and an object without the component both end up as a null player and are
    // refused alike.
    const MyPlayer* player = playerObject ? playerObject->getComponent<MyPlayer>() : nullptr;
    if (!player) {
        plat::Log::warning(SaveGateway::kRefused);
        return false;
    }
    return SaveGateway::current().saveMyPlayer(*player, saveReserveData);
}

// Skips the check for a home and a bank account that the gateway's saveMyPlayer makes.
bool SaveController::saveMyPlayer_(const MyPlayer& myPlayer, const std::string& nameFile) {
    return SaveGateway::current().saveMyPlayer_(myPlayer, nameFile);
}

std::optional<MyPlayerData> SaveController::loadMyPlayer() { return SaveGateway::current().loadMyPlayer(); }

void SaveController::saveGameData(typeData type) {
    if (type == typeData::products) {
        std::vector<structInventoryItem> list;
        plat::Scene* scene = plat::Scene::current();
        if (plat::GameObject* o = scene ? scene->find("MyPlayer") : nullptr) {
            if (const MyPlayer* p = o->getComponent<MyPlayer>())
                for (const auto& [key, product] : p->inv_products)
                    if (product) list.push_back({product->id, product->idPlace, product->count});
        }
        (void)list;  // gathered and then not written, as ever
    }
    std::string error;
    // Runs for each type, and the empty contents replace whatever the file held.
    if (!plat::Files::writeAtomic(plat::Paths::dataDir() / kGameDataFile, {}, &error)) {
        plat::Log::error("Save failed: " + error);
        return;
    }
    plat::Log::info("Save Player");
}
