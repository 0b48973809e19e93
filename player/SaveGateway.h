#pragma once
// How the player reaches its save files. The refusal rule (no home or no
// bank account: logged, nothing written) is here; where the records go is the
// installed gateway's. The game installs the file-backed one at start; until
// then, and in tests, an in-memory gateway keeps the records by file name.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/OrderedDict.h"
#include "player/MyPlayerData.h"

class MyPlayer;

class SaveGateway {
public:
    static constexpr const char* kPlayerFile = "player.fun";
    static constexpr const char* kReserveFile = "playerReserve.fun";
    static constexpr const char* kRefused = "Not save! Data is NULL!";
    static constexpr const char* kSaved = "Save Player";
    static constexpr const char* kSavingAgain = "Saving works again.";
    static constexpr const char* kSaveLost =
        "The saved game could not be read, so a new game has started. The damaged files are kept in the save folder.";

    // What the player is told about saving: a new serial for each new thing
    // to tell, so a fault is told once however many writes fail.
    struct Notice {
        int serial = 0;
        std::string text;
        bool lasting = false;   // shown until the next notice, not for a moment
        bool goodNews = false;  // saving works again
    };

    virtual ~SaveGateway() = default;

    // Writes "player.fun", then "playerReserve.fun" when asked. False when
    // the player was refused or a write failed.
    bool saveMyPlayer(const MyPlayer& player, bool saveReserveData);
    // One file, from the live player; "Save Player" is logged once it is written.
    bool saveMyPlayer_(const MyPlayer& player, const std::string& nameFile);
    // The record of "player.fun"; nothing (logged) when there is no usable one.
    virtual std::optional<MyPlayerData> loadMyPlayer() = 0;

    // Waits until every write handed over is finished (before a load, on quit).
    virtual void flush() {}
    // Reports writes that finished since the last call; once a frame.
    virtual void poll() {}

    // A readable record is there (either copy): a game to continue. Nothing
    // is moved or written.
    virtual bool hasSavedGame() = 0;
    // Before a new game replaces a saved one: the copies are kept aside,
    // never written over. False when one stayed (the new game then does not
    // write over it either).
    virtual bool setSavedGameAside() = 0;

    const Notice& notice() const { return notice_; }
    // False from a failed write until one succeeds.
    bool saving() const { return failure_.empty(); }

    // "The game cannot be saved: " and why, in the player's words.
    static std::string cannotSaveText(int errorCode);

    // The gateway in use: an in-memory one until another is installed;
    // nullptr puts a fresh in-memory one back.
    static SaveGateway& current();
    static void install(std::shared_ptr<SaveGateway> gateway);

protected:
    virtual bool write(const std::string& fileName, const MyPlayerData& record) = 0;
    // Each finished write: the player hears when saving stops or works again.
    void noteWrite(bool ok, int errorCode);
    void tell(std::string text, bool lasting, bool goodNews = false);

private:
    Notice notice_;
    std::string failure_;  // the text told for the fault going on; empty while saves work
};

// Keeps each file's record in memory, detached from the live player as a
// file round trip would leave it.
class MemorySaveGateway : public SaveGateway {
public:
    std::optional<MyPlayerData> loadMyPlayer() override;
    bool hasSavedGame() override { return has(kPlayerFile); }
    bool setSavedGameAside() override;

    bool has(const std::string& fileName) const { return files_.contains(fileName); }
    const MyPlayerData* file(const std::string& fileName) const { return files_.find(fileName); }
    // Every file name written, in order.
    const std::vector<std::string>& writes() const { return writes_; }
    void clearWrites() { writes_.clear(); }
    void removeFile(const std::string& fileName) { files_.remove(fileName); }

protected:
    bool write(const std::string& fileName, const MyPlayerData& record) override;

private:
    plat::OrderedDict<std::string, MyPlayerData> files_;
    std::vector<std::string> writes_;
};
