#include "player/RichListClient.h"

#include <cstdlib>

#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "player/SettingsKeys.h"

namespace {

std::string configValue(const char* envName, const char* settingsKey) {
    if (const char* v = std::getenv(envName); v && *v) return v;
    return plat::SettingsStore::current().getString(settingsKey);
}

std::shared_ptr<RichListClient>& installed() {
    static std::shared_ptr<RichListClient> client;
    return client;
}

}  // namespace

RichListConfig RichListConfig::fromEnvironmentAndSettings() {
    RichListConfig c;
    c.webURL = configValue("VANTOREL_RICHLIST_URL", SettingsKeys::richListUrl);
    c.privateCode = configValue("VANTOREL_RICHLIST_PRIVATE_CODE", SettingsKeys::richListPrivateCode);
    c.publicCode = configValue("VANTOREL_RICHLIST_PUBLIC_CODE", SettingsKeys::richListPublicCode);
    return c;
}

RichListClient& RichListClient::current() {
    auto& c = installed();
    if (!c) c = std::make_shared<BasicRichListClient>(RichListConfig::fromEnvironmentAndSettings());
    return *c;
}

void RichListClient::install(std::shared_ptr<RichListClient> client) { installed() = std::move(client); }

bool BasicRichListClient::usable() {
    if (config_.enabled()) return true;
    if (!offLogged_) {
        offLogged_ = true;
        plat::Log::info("Rich list is off: no leaderboard address and codes are configured");
    }
    return false;
}

void BasicRichListClient::startUploadCycle(MyPlayer&) {
    if (usable()) plat::Log::info("Rich list upload is not available in this build");
}

void BasicRichListClient::startDownload(MyPlayer&) {
    if (usable()) plat::Log::info("Rich list download is not available in this build");
}

void BasicRichListClient::deleteEntry(const std::string& namePlayerID) {
    if (!usable() || namePlayerID.empty()) return;
    // The address holds the write code: it goes to the client and nowhere else.
    plat::HttpClient::current().get(config_.webURL + config_.privateCode + "/delete/" +
                                    plat::HttpClient::escape(namePlayerID));
}
