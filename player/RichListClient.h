#pragma once
// The online rich list as the player and the title menu reach it. The
// service's address and codes are deployment configuration; without them the
// rich list is off, which the log says once. The write code is never logged,
// shown or kept anywhere but here.
#include <memory>
#include <string>

class MyPlayer;

struct RichListConfig {
    std::string webURL;       // base address ending in "/lb/"
    std::string privateCode;  // write code
    std::string publicCode;   // read code

    bool enabled() const { return !webURL.empty() && !privateCode.empty() && !publicCode.empty(); }

    // The environment (VANTOREL_RICHLIST_URL, VANTOREL_RICHLIST_PRIVATE_CODE,
    // VANTOREL_RICHLIST_PUBLIC_CODE) wins over the settings store's keys.
    static RichListConfig fromEnvironmentAndSettings();
};

class RichListClient {
public:
    virtual ~RichListClient() = default;

    // The delete-and-add cycle with the player's current balance.
    virtual void startUploadCycle(MyPlayer& player) = 0;
    // Downloads the top of the list into the player's scoreList.
    virtual void startDownload(MyPlayer& player) = 0;
    // Deletes one entry; the reply is not awaited.
    virtual void deleteEntry(const std::string& namePlayerID) = 0;

    // The client in use; until one is installed, the basic client below with
    // the configuration read at first use. nullptr puts that back.
    static RichListClient& current();
    static void install(std::shared_ptr<RichListClient> client);
};

// Sends the title menu's delete; the upload and download cycles come with
// the full client and only log until then.
class BasicRichListClient : public RichListClient {
public:
    explicit BasicRichListClient(RichListConfig config) : config_(std::move(config)) {}

    void startUploadCycle(MyPlayer& player) override;
    void startDownload(MyPlayer& player) override;
    void deleteEntry(const std::string& namePlayerID) override;

    bool enabled() const { return config_.enabled(); }

private:
    // False (and one log line per client) when the rich list is off.
    bool usable();

    RichListConfig config_;
    bool offLogged_ = false;
};
