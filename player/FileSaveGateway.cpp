/*
 * Turns the player's record into save files and back, writing in the call or through a background
 * writer. write() serialises on the calling thread; the result reaches finished() at once without
 * a writer, or at the next poll() with one. Loading, looking for a saved game and setting files
 * aside flush first, so they see what earlier saves left on disk. A file that should have been
 * moved aside but could not be is listed in guarded_, and write() refuses its name from then on.
 */
#include "player/FileSaveGateway.h"

#include <cerrno>
#include <span>

#include "platform/BackgroundWriter.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/nrbf/Bind.h"

FileSaveGateway::FileSaveGateway(std::filesystem::path folder, Writes writes) : folder_(std::move(folder)) {
    if (writes == Writes::InBackground) writer_ = std::make_unique<plat::BackgroundWriter>();
}

// The writer finishes what it was handed before it stops.
FileSaveGateway::~FileSaveGateway() = default;

void FileSaveGateway::flush() {
    if (!writer_) return;
    writer_->flush();
    // Flushing the writer does not report anything by itself; this hands the finished writes'
    // outcomes to finished() before flush() returns.
    poll();
}

void FileSaveGateway::poll() {
    if (!writer_) return;
    // Outcomes are taken here and not on the worker, so the log lines and noteWrite() run on the
    // thread that polls.
    for (const auto& outcome : writer_->takeOutcomes()) finished(outcome.ok, outcome.errorCode, outcome.error);
}

void FileSaveGateway::finished(bool ok, int errorCode, const std::string& error) {
    if (ok) plat::Log::info(kSaved);
    else plat::Log::error("Save failed, the previous file is kept: " + error);
    noteWrite(ok, errorCode);
}

std::filesystem::path FileSaveGateway::pathOf(const std::string& fileName) const {
    return (folder_.empty() ? plat::Paths::dataDir() : folder_) / fileName;
}

bool FileSaveGateway::write(const std::string& fileName, const MyPlayerData& record) {
    const std::filesystem::path file = pathOf(fileName);
    if (guarded_.contains(fileName)) {
        plat::Log::error("Save failed: " + file.string() + " could not be moved aside, so it is kept as it is");
        // No write was tried, so the error code is supplied by hand and the refusal is noted like
        // any other failed write.
        noteWrite(false, EACCES);
        return false;
    }
    plat::nrbf::serializeInto(record, buffer_);
    if (writer_) {
        // The bytes move to the writer, and the buffer it returns serves the next save. True means
        // handed over, not written: a failure shows only in a later poll().
        buffer_ = writer_->submit(file, std::move(buffer_));
        return true;
    }
    std::string error;
    int errorCode = 0;
    const std::string_view bytes(reinterpret_cast<const char*>(buffer_.data()), buffer_.size());
    const bool ok = plat::Files::writeAtomic(file, bytes, &error, 0644, &errorCode);
    finished(ok, errorCode, error);
    return ok;
}

std::optional<MyPlayerData> FileSaveGateway::readFile(const std::filesystem::path& file, std::string* why) {
    auto bytes = plat::Files::readBytes(file, why, kMaxFileBytes);
    if (!bytes) return std::nullopt;
    auto record = plat::nrbf::deserialize<MyPlayerData>(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), why);
    if (!record) return std::nullopt;
    // A record that decodes can still be refused, and loadMyPlayer() then treats the file as
    // broken and turns to the reserve. The day repair below is milder: it changes the record in
    // memory, logs a warning and lets it load.
    if (std::string beyond = record->beyondTheGame(); !beyond.empty()) {
        if (why) *why = "more than the game makes: " + beyond;
        return std::nullopt;
    }
    if (std::string mended = record->mendDays(); !mended.empty())
        plat::Log::warning(file.string() + ": " + mended);
    return std::move(*record);
}

void FileSaveGateway::keepAside(const std::string& fileName, const std::string& why) {
    if (!plat::Files::keepAside(pathOf(fileName), why)) guarded_.insert(fileName);
}

std::optional<MyPlayerData> FileSaveGateway::loadMyPlayer() {
    // The files as the last save left them, and no temporary of ours in the way.
    flush();
    const std::filesystem::path main = pathOf(kPlayerFile);
    // Temporaries of writes that never reached their rename.
    plat::Files::removeStaleTemps(main);
    plat::Files::removeStaleTemps(pathOf(kReserveFile));

    if (!plat::Files::exists(main)) {
        plat::Log::info("Save file not found " + main.string());
        // A crash after a broken file was moved aside leaves only the reserve copy.
        return loadReserve(false);
    }
    std::string why;
    if (auto record = readFile(main, &why)) {
        plat::Log::info("File Player load success!");
        return record;
    }
    plat::Log::error("Save file " + main.string() + " does not read: " + why);
    // Has to come before the reserve is tried, because loadReserve() writes that copy back under
    // this very name. If the move fails, write() refuses the name, and the reserve record is still
    // returned for play.
    keepAside(kPlayerFile, why);
    return loadReserve(true);
}

std::optional<MyPlayerData> FileSaveGateway::loadReserve(bool mainBroken) {
    const std::filesystem::path reserve = pathOf(kReserveFile);
    if (!plat::Files::exists(reserve)) {
        // With no reserve and no broken main file this is simply a first start, so the player is
        // told of a loss only when a main file existed and did not read.
        if (mainBroken) {
            plat::Log::warning("No reserve copy at " + reserve.string() + "; a new player starts");
            tell(kSaveLost, false);
        }
        return std::nullopt;
    }
    std::string why;
    auto record = readFile(reserve, &why);
    if (!record) {
        plat::Log::error("Reserve copy " + reserve.string() + " does not read either: " + why + "; a new player starts");
        keepAside(kReserveFile, why);
        tell(kSaveLost, false);
        return std::nullopt;
    }
    plat::Log::warning("Loaded the reserve copy " + reserve.string() + " instead");
    plat::Log::info("File Player load success!");
    // "player.fun" again at once: a new player must never be what the next start finds.
    if (write(kPlayerFile, *record)) flush();
    return record;
}

bool FileSaveGateway::hasSavedGame() {
    flush();
    // Each file is read in full, not just looked up, so a broken one does not count as a saved
    // game. Nothing is moved aside here.
    for (const char* name : {kPlayerFile, kReserveFile})
        if (readFile(pathOf(name), nullptr)) return true;
    return false;
}

bool FileSaveGateway::setSavedGameAside() {
    flush();
    bool allAside = true;
    for (const char* name : {kPlayerFile, kReserveFile}) {
        const std::filesystem::path file = pathOf(name);
        if (!plat::Files::exists(file)) continue;
        // A failed move does not end the loop, so the other file still gets its turn. The one left
        // behind is guarded, which keeps the new game from writing over it.
        if (!plat::Files::keepAside(file, "a new game replaces it", "previous")) {
            guarded_.insert(name);
            allAside = false;
        }
    }
    return allAside;
}
