#pragma once
// The online rich list as the player and the title menu reach it. The
// service's address and codes are deployment configuration; without them the
// rich list is off, which the log says once. The write code is never logged,
// shown or kept anywhere but here.
//
// Every counted money change deletes the player's entry, deletes it again
// without waiting, adds it with the balance of that moment and downloads the
// top of the list. The requests run as routines of the player, so they stop
// with the player object; cycles are not serialised and may overlap.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "player/PlayerScore.h"

class MyPlayer;

struct RichListConfig {
    std::string webURL;       // base address ending in "/lb/"
    std::string privateCode;  // write code
    std::string publicCode;   // read code

    bool enabled() const { return !webURL.empty() && !privateCode.empty() && !publicCode.empty(); }
    // What does not have its form, for the log and without the values: the
    // address must end in "/lb/", the write code be 44 URL-safe base64
    // characters, the read code 24 lowercase hexadecimal digits. Empty when
    // all three hold, since they go into request paths as they are.
    std::string malformed() const;

    // The environment (VANTOREL_RICHLIST_URL, VANTOREL_RICHLIST_PRIVATE_CODE,
    // VANTOREL_RICHLIST_PUBLIC_CODE) wins over the settings store's keys.
    static RichListConfig fromEnvironmentAndSettings();

    // The three requests; the player id is escaped as a path segment.
    std::string deleteUrl(std::string_view namePlayerID) const;
    std::string addUrl(std::string_view namePlayerID, int32_t score) const;
    std::string listUrl() const;
};

// A list reply bigger than this is refused whole: the top 100 fit many times over.
inline constexpr std::size_t kRichListMaxReplyBytes = 64 * 1024;
// The list request asks for 100 entries; a reply never yields more rows.
inline constexpr std::size_t kRichListMaxRows = 100;
// Longer names are cut (at a whole character) so one entry can't flood the screen.
inline constexpr std::size_t kRichListMaxNameBytes = 64;

// The score an entry carries: the balance's whole part, clamped to 32 bits.
int32_t richListScore(double balance);

// Parses a list reply ("name|score|..." lines) into rows in reply order.
// Names come back safe for rich text. A line without an integer score ends
// the parse: the rows after it stay blank.
std::vector<PlayerScore> parseRichList(std::string_view rawData);

class RichListClient {
public:
    virtual ~RichListClient() = default;

    // The delete-and-add cycle with the player's current balance.
    virtual void startUploadCycle(MyPlayer& player) = 0;
    // Downloads the top of the list into the player's scoreList.
    virtual void startDownload(MyPlayer& player) = 0;
    // Deletes one entry; the reply is not awaited.
    virtual void deleteEntry(const std::string& namePlayerID) = 0;
    // False when the rich list is off, so its screen can say so.
    virtual bool available() const { return true; }

    // The client in use; until one is installed, the basic client below with
    // the configuration read at first use. nullptr puts that back.
    static RichListClient& current();
    static void install(std::shared_ptr<RichListClient> client);
};

// Talks to the service through plat::HttpClient::current(); routines named
// "DatabaseUploadDelete", "DatabaseUpload" and "DatabaseDownload" run on the
// player component.
class BasicRichListClient : public RichListClient {
public:
    // A configuration whose address or codes do not have their form is logged
    // here, once, and keeps the rich list off.
    explicit BasicRichListClient(RichListConfig config);

    void startUploadCycle(MyPlayer& player) override;
    void startDownload(MyPlayer& player) override;
    void deleteEntry(const std::string& namePlayerID) override;
    bool available() const override { return enabled(); }

    bool enabled() const { return config_.enabled() && !malformed_; }

private:
    // False (and one log line per client) when the rich list is off.
    bool usable();

    RichListConfig config_;
    bool malformed_ = false;
    bool offLogged_ = false;
};

// Replaces the player's scoreList with the parsed reply (logging each row).
void OrganizeInfo(MyPlayer& player, std::string_view rawData);
