#pragma once
// The save file's entry points: the live MyPlayer to its saved MyPlayerData
// and back. Stateless; the files themselves are the installed SaveGateway's
// (the file-backed one in the game).
#include <cstdint>
#include <optional>
#include <string>

#include "player/MyPlayerData.h"

namespace plat {
class GameObject;
}
class MyPlayer;

// What saveGameData was asked to keep; only products collect anything.
enum class typeData : int32_t {
    none = 0,
    products = 1,
    cars = 2,
    apartments = 3,
};

class SaveController {
public:
    static constexpr const char* kGameDataFile = "data.fun";

    // Writes the player of playerObject to "player.fun" and, when asked, to
    // "playerReserve.fun". A player without a home or a bank account, or an
    // object without a player, is refused: logged, nothing written.
    static bool saveMyPlayer(plat::GameObject* playerObject, bool saveReserveData);
    static bool saveMyPlayer_(const MyPlayer& myPlayer, const std::string& nameFile);
    // The saved player; nothing (logged) when there is none that reads.
    static std::optional<MyPlayerData> loadMyPlayer();

    // Never called by the game. The data it gathers is never written: the
    // file is left empty, since the runtime's formatter refuses a null graph.
    static void saveGameData(typeData type);
    static void loadGameData() {}
};
