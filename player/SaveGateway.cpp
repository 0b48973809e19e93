/*
 * Turns the live player into records, hands them to the installed gateway's write(), and keeps the
 * one notice that tells the player how saving fares. A gateway reports finished writes through
 * noteWrite(), which calls tell() only when the situation changes. The in-memory gateway stores
 * detached copies and never reports a fault.
 */
#include "player/SaveGateway.h"

#include <cerrno>
#include <cstring>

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
    // The reserve write stands before "&& ok" so that it still runs when the first file failed;
    // the result is true only if both succeeded.
    if (saveReserveData) ok = saveMyPlayer_(player, kReserveFile) && ok;
    return ok;
}

bool SaveGateway::saveMyPlayer_(const MyPlayer& player, const std::string& nameFile) {
    return write(nameFile, MyPlayerData(player));
}

// Codes with the same remedy share one text, which noteWrite() relies on to recognise a repeated
// fault.
std::string SaveGateway::cannotSaveText(int errorCode) {
    std::string why;
    switch (errorCode) {
        case ENOSPC:
        case EDQUOT: why = "the disk is full."; break;
        case EACCES:
        case EPERM:
        case EROFS: why = "the save folder is not writable."; break;
        case ENOENT:
        case ENOTDIR: why = "the save folder is missing."; break;
        default: why = std::string("the disk reports \"") + std::strerror(errorCode) + "\"."; break;
    }
    return "The game cannot be saved: " + why;
}

// Compares texts, not codes: ENOSPC followed by EDQUOT is told once, ENOSPC followed by EACCES
// twice. The first success after a fault tells the good news, later ones nothing.
void SaveGateway::noteWrite(bool ok, int errorCode) {
    if (ok) {
        if (failure_.empty()) return;
        failure_.clear();
        tell(kSavingAgain, false, true);
        return;
    }
    std::string text = cannotSaveText(errorCode);
    if (text == failure_) return;  // the same fault, already told
    failure_ = text;
    tell(std::move(text), true);
}

void SaveGateway::tell(std::string text, bool lasting, bool goodNews) {
    plat::Log::warning("Told the player: " + text);
    // The serial grows with each notice, so the same text told again still counts as new. The
    // first notice has serial 1; 0 means nothing was told.
    notice_ = {notice_.serial + 1, std::move(text), lasting, goodNews};
}

SaveGateway& SaveGateway::current() {
    auto& g = installed();
    if (!g) g = std::make_shared<MemorySaveGateway>();
    return *g;
}

void SaveGateway::install(std::shared_ptr<SaveGateway> gateway) { installed() = std::move(gateway); }

bool MemorySaveGateway::write(const std::string& fileName, const MyPlayerData& record) {
    files_.set(fileName, record.detached());
    writes_.push_back(fileName);
    plat::Log::info(kSaved);
    return true;
}

bool MemorySaveGateway::setSavedGameAside() {
    for (const char* name : {kPlayerFile, kReserveFile})
        if (const MyPlayerData* old = files_.find(name)) {
            // old points into files_, so the record is copied out before the entry is removed.
            MyPlayerData kept = old->detached();
            files_.remove(name);
            files_.set(std::string(name) + ".previous", std::move(kept));
        }
    return true;
}

std::optional<MyPlayerData> MemorySaveGateway::loadMyPlayer() {
    const MyPlayerData* s = files_.find(kPlayerFile);
    if (!s) {
        plat::Log::info(std::string("Save file not found ") + kPlayerFile);
        return std::nullopt;
    }
    plat::Log::info("File Player load success!");
    // A detached copy again, so the loaded game cannot change the stored record.
    return s->detached();
}
