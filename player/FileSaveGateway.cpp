#include "player/FileSaveGateway.h"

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
    poll();
}

void FileSaveGateway::poll() {
    if (!writer_) return;
    for (const auto& outcome : writer_->takeOutcomes())
        if (!outcome.ok) plat::Log::error("Save failed, the previous file is kept: " + outcome.error);
}

std::filesystem::path FileSaveGateway::pathOf(const std::string& fileName) const {
    return (folder_.empty() ? plat::Paths::dataDir() : folder_) / fileName;
}

bool FileSaveGateway::write(const std::string& fileName, const MyPlayerData& record) {
    const std::filesystem::path file = pathOf(fileName);
    if (guarded_.contains(fileName)) {
        plat::Log::error("Not saved: " + file.string() + " could not be read nor moved aside, so it is kept as it is");
        return false;
    }
    plat::nrbf::serializeInto(record, buffer_);
    if (writer_) {
        buffer_ = writer_->submit(file, std::move(buffer_));
        return true;
    }
    std::string error;
    const std::string_view bytes(reinterpret_cast<const char*>(buffer_.data()), buffer_.size());
    if (!plat::Files::writeAtomic(file, bytes, &error)) {
        plat::Log::error("Save failed, the previous file is kept: " + error);
        return false;
    }
    return true;
}

std::optional<MyPlayerData> FileSaveGateway::readFile(const std::filesystem::path& file, std::string* why) {
    auto bytes = plat::Files::read(file, why, kMaxFileBytes);
    if (!bytes) return std::nullopt;
    auto record = plat::nrbf::deserialize<MyPlayerData>(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()), why);
    if (!record) return std::nullopt;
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
    keepAside(kPlayerFile, why);
    return loadReserve(true);
}

std::optional<MyPlayerData> FileSaveGateway::loadReserve(bool mainBroken) {
    const std::filesystem::path reserve = pathOf(kReserveFile);
    if (!plat::Files::exists(reserve)) {
        if (mainBroken) plat::Log::warning("No reserve copy at " + reserve.string() + "; a new player starts");
        return std::nullopt;
    }
    std::string why;
    auto record = readFile(reserve, &why);
    if (!record) {
        plat::Log::error("Reserve copy " + reserve.string() + " does not read either: " + why + "; a new player starts");
        keepAside(kReserveFile, why);
        return std::nullopt;
    }
    plat::Log::warning("Loaded the reserve copy " + reserve.string() + " instead");
    plat::Log::info("File Player load success!");
    // "player.fun" again at once: a new player must never be what the next start finds.
    if (write(kPlayerFile, *record)) flush();
    return record;
}
