#pragma once
// The save files on disk, in the data folder: "player.fun" and its reserve
// copy "playerReserve.fun", each one MS-NRBF stream with a MyPlayerData root.
// Writes replace a file atomically, so a write that stops half way leaves the
// previous file. A file that does not read is moved aside (never written
// over) and the reserve copy is tried before a new player starts; so is a
// missing file. A reserve copy that loads becomes "player.fun" again at once.
//
// In the game the writes go to a worker thread (the fsync alone takes
// milliseconds): a save costs the frame only its serialisation, a write is
// logged (and a failure told to the player) on the next poll, and a load or
// the quit waits for the writes handed over first.
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "player/SaveGateway.h"

namespace plat {
class BackgroundWriter;
}

class FileSaveGateway : public SaveGateway {
public:
    // Far above any real player; a bigger file is not read at all.
    static constexpr std::size_t kMaxFileBytes = std::size_t(64) << 20;

    enum class Writes { Now, InBackground };

    // An empty folder means the data folder at the time of each call.
    explicit FileSaveGateway(std::filesystem::path folder = {}, Writes writes = Writes::Now);
    ~FileSaveGateway() override;

    std::optional<MyPlayerData> loadMyPlayer() override;
    bool hasSavedGame() override;
    bool setSavedGameAside() override;
    void flush() override;
    void poll() override;

    std::filesystem::path pathOf(const std::string& fileName) const;

    // The record of one file; nothing, with the reason, when it does not read.
    static std::optional<MyPlayerData> readFile(const std::filesystem::path& file, std::string* why);

protected:
    bool write(const std::string& fileName, const MyPlayerData& record) override;

private:
    // Moves an unreadable file aside; when that fails the file is guarded
    // against writes for the rest of the run.
    void keepAside(const std::string& fileName, const std::string& why);
    // The reserve copy when "player.fun" is missing or broken, written back
    // as "player.fun" at once; nothing when it is missing or broken too.
    std::optional<MyPlayerData> loadReserve(bool mainBroken);
    void finished(bool ok, int errorCode, const std::string& error);

    std::filesystem::path folder_;
    std::set<std::string> guarded_;
    std::vector<uint8_t> buffer_;  // kept between writes
    std::unique_ptr<plat::BackgroundWriter> writer_;  // null: writes happen in the call
};
