/*
 * Turns the live player into a MyPlayerData record and passes it to the installed gateway's write,
 * after checking that the player is complete enough to save. The in-memory gateway is the
 * fallback, made when current() finds none installed.
 */
#include "player/SaveGateway.h"

#include "platform/Log.h"
#include "player/MyPlayer.h"

namespace {

std::shared_ptr<SaveGateway>& installed() {
    static std::shared_ptr<SaveGateway> gateway;
    return gateway;
}

}  // namespace

bool SaveGateway::saveMyPlayer(const MyPlayer& player, bool saveReserveData) {
    // The car table is a member here and always exists.
    if (player.apartments.empty() || !player.bankData) {
        plat::Log::warning(kRefused);
        return false;
    }
    bool ok = saveMyPlayer_(player, kPlayerFile);
    // The write stands left of the && so that the reserve file is still attempted when the first
    // write failed.
    if (saveReserveData) ok = saveMyPlayer_(player, kReserveFile) && ok;
    return ok;
}

bool SaveGateway::saveMyPlayer_(const MyPlayer& player, const std::string& nameFile) {
    if (!write(nameFile, MyPlayerData(player))) return false;
    plat::Log::info("Save Player");
    return true;
}

SaveGateway& SaveGateway::current() {
    auto& g = installed();
    if (!g) g = std::make_shared<MemorySaveGateway>();
    return *g;
}

void SaveGateway::install(std::shared_ptr<SaveGateway> gateway) { installed() = std::move(gateway); }

bool MemorySaveGateway::write(const std::string& fileName, const MyPlayerData& record) {
    // A detached record is stored, so later changes to the live player do not reach it.
    files_.set(fileName, record.detached());
    writes_.push_back(fileName);
    return true;
}

std::optional<MyPlayerData> MemorySaveGateway::loadMyPlayer() {
    const MyPlayerData* s = files_.find(kPlayerFile);
    if (!s) {
        plat::Log::info(std::string("Save file not found ") + kPlayerFile);
        return std::nullopt;
    }
    plat::Log::info("File Player load success!");
    // Detached again, so the caller can change the result without altering the stored record.
    return s->detached();
}
