/*
 * Keeps the player's entry on the online board up to date and reads the board back into scoreList.
 * An upload runs as a chain of routines, each polling its request once a frame and moving on only
 * after success; a finished add leads to a new download. Replies are limited in size, split into
 * rows and cleaned before they replace the list. The client judges its configuration once, when
 * built, and its requesting methods pass usable() first. Routines carry their own copy of the
 * configuration, so replacing the client leaves running ones intact.
 */
#include "player/RichListClient.h"

#include <charconv>
#include <cstdlib>
#include <optional>

#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/Numbers.h"
#include "platform/RichText.h"
#include "platform/Routine.h"
#include "platform/SettingsStore.h"
#include "player/MyPlayer.h"
#include "player/SettingsKeys.h"

namespace {

// A variable that is set but empty counts as unset, so the stored setting is used then.
std::string configValue(const char* envName, const char* settingsKey) {
    if (const char* v = std::getenv(envName); v && *v) return v;
    return plat::SettingsStore::current().getString(settingsKey);
}

// The one slot shared by current() and install(); while it is null, current() has to build a
// client.
std::shared_ptr<RichListClient>& installed() {
    static std::shared_ptr<RichListClient> client;
    return client;
}

// Line feed is left out because rows are already split there before a score is trimmed.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A decimal 32-bit integer with an optional sign and blanks around it.
std::optional<int32_t> parseScore(std::string_view text) {
    text = trimmed(text);
    // from_chars reads a minus sign but no plus, so the plus is taken off by hand. A digit must
    // follow it, or "+-5" would pass as -5.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12x" is refused, and so is "3000000000", which does not fit
    // 32 bits.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Control characters dropped, cut at a whole UTF-8 character.
std::string cleanName(std::string_view raw) {
    std::string out;
    for (unsigned char c : raw)
        if (c >= 0x20 && c != 0x7f) out.push_back(static_cast<char>(c));
    // Steps back while the first byte to be dropped is a UTF-8 continuation byte. With 63 letters
    // and then a two-byte character at 63 and 64, byte 64 is a continuation, so the cut moves to
    // 63 and the whole character goes.
    if (out.size() > kRichListMaxNameBytes) {
        std::size_t cut = kRichListMaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

// Service errors may quote the address; the write code must not reach the log.
std::string withoutCode(std::string text, const std::string& code) {
    // An empty code would match at every position, and the loop below would never end.
    if (code.empty()) return text;
    // The search resumes behind the three asterisks just written, so replaced text is not scanned
    // again.
    for (std::size_t at = text.find(code); at != std::string::npos; at = text.find(code, at + 3))
        text.replace(at, code.size(), "***");
    return text;
}

// A null request counts as finished: the waiting loop ends and errorOf() then reports it as a
// failure.
bool waitsFor(const std::shared_ptr<plat::HttpRequest>& r) { return r && !r->isDone(); }

std::string errorOf(const std::shared_ptr<plat::HttpRequest>& r) {
    if (!r) return "no request";
    return r->error();
}

// The configuration is taken by value because the routine outlives the call that starts it; a
// reference could dangle after the first co_await.
plat::Routine databaseDownload(RichListConfig config, MyPlayer& player) {
    auto request = plat::HttpClient::current().get(config.listUrl());
    while (waitsFor(request)) co_await plat::NextFrame{};
    if (std::string error = errorOf(request); !error.empty()) {
        plat::Log::warning("Error uploading" + withoutCode(error, config.privateCode));
        co_return;
    }
    // The limit itself still passes: 65536 bytes are parsed, 65537 are refused.
    if (request->body().size() > kRichListMaxReplyBytes) {
        // Keep the last good list rather than half of an oversized one.
        plat::Log::warning("Rich list reply of " + std::to_string(request->body().size()) +
                           " bytes refused; the previous list stays");
        co_return;
    }
    OrganizeInfo(player, request->body());
}

plat::Routine databaseUpload(RichListConfig config, MyPlayer& player) {
    // The balance of this moment is what this cycle uploads.
    const int32_t score = richListScore(player.balance);
    const std::string id = player.namePlayerID;
    plat::HttpClient::current().get(config.deleteUrl(id));  // not awaited
    auto add = plat::HttpClient::current().get(config.addUrl(id, score));
    while (waitsFor(add)) co_await plat::NextFrame{};
    // A failed add ends the cycle here, so scoreList keeps its earlier rows.
    if (std::string error = errorOf(add); !error.empty()) {
        plat::Log::warning("Error uploading" + withoutCode(error, config.privateCode));
        co_return;
    }
    plat::Log::info("Upload Successful");
    player.DownloadScores();
}

plat::Routine databaseUploadDelete(RichListConfig config, MyPlayer& player) {
    auto request = plat::HttpClient::current().get(config.deleteUrl(player.namePlayerID));
    while (waitsFor(request)) co_await plat::NextFrame{};
    // Without a confirmed delete nothing is added; the next cycle starts again from the delete.
    if (std::string error = errorOf(request); !error.empty()) {
        plat::Log::warning("Error uploading" + withoutCode(error, config.privateCode));
        co_return;
    }
    plat::Log::info("Delete Successful");
    // Moving the configuration is fine only here, after its last use in this routine.
    player.startRoutine(databaseUpload(std::move(config), player), "DatabaseUpload");
}

}  // namespace

RichListConfig RichListConfig::fromEnvironmentAndSettings() {
    RichListConfig c;
    c.webURL = configValue("VANTOREL_RICHLIST_URL", SettingsKeys::richListUrl);
    c.privateCode = configValue("VANTOREL_RICHLIST_PRIVATE_CODE", SettingsKeys::richListPrivateCode);
    c.publicCode = configValue("VANTOREL_RICHLIST_PUBLIC_CODE", SettingsKeys::richListPublicCode);
    return c;
}

// Collects every fault rather than stopping at the first, joined by "; ". The texts name the part
// that is wrong but not its value, so the result can be logged.
std::string RichListConfig::malformed() const {
    auto all = [](std::string_view text, std::size_t size, auto&& allowed) {
        if (text.size() != size) return false;
        for (char c : text)
            if (!allowed(c)) return false;
        return true;
    };
    auto base64Url = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    };
    auto lowerHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
    std::string out;
    auto add = [&](const char* what) { out += (out.empty() ? "" : "; ") + std::string(what); };
    if (!std::string_view(webURL).ends_with("/lb/")) add("the address does not end in \"/lb/\"");
    if (!all(privateCode, 44, base64Url)) add("the write code is not 44 URL-safe base64 characters");
    if (!all(publicCode, 24, lowerHex)) add("the read code is not 24 lowercase hexadecimal digits");
    return out;
}

// An empty id would leave the path ending at "/delete/", so callers check the id before they
// start.
std::string RichListConfig::deleteUrl(std::string_view namePlayerID) const {
    return webURL + privateCode + "/delete/" + plat::HttpClient::escape(namePlayerID);
}

std::string RichListConfig::addUrl(std::string_view namePlayerID, int32_t score) const {
    return webURL + privateCode + "/add/" + plat::HttpClient::escape(namePlayerID) + "/" + std::to_string(score);
}

std::string RichListConfig::listUrl() const { return webURL + publicCode + "/pipe/0/100"; }

// Saturating matters for large fortunes: a balance of 3000000000 is sent as 2147483647 instead of
// overflowing.
int32_t richListScore(double balance) { return plat::toInt32Saturating(balance); }

// Works in two passes: first the non-empty lines are gathered as views into rawData, then each is
// turned into a row. The views need rawData to stay alive until the return; the rows own their
// text.
std::vector<PlayerScore> parseRichList(std::string_view rawData) {
    std::vector<std::string_view> lines;
    while (!rawData.empty()) {
        const std::size_t end = rawData.find('\n');
        std::string_view line = rawData.substr(0, end);
        // A reply with CR LF line ends has the same rows.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        // The last line may lack a line feed; substr has then already taken the remainder.
        if (end == std::string_view::npos) break;
        rawData.remove_prefix(end + 1);
    }
    if (lines.size() > kRichListMaxRows) {
        plat::Log::warning("Rich list reply has " + std::to_string(lines.size()) + " lines; the first " +
                           std::to_string(kRichListMaxRows) + " are kept");
        lines.resize(kRichListMaxRows);
    }

    std::vector<PlayerScore> rows(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t bar = line.find('|');
        std::optional<int32_t> score;
        if (bar != std::string_view::npos) {
            std::string_view rest = line.substr(bar + 1);
            // For "Ann|500|7" the bar is at 3, rest is "500|7" and the score 500. With no second
            // bar, all of rest is taken.
            score = parseScore(rest.substr(0, rest.find('|')));
        }
        if (!score) {
            // The number counts non-empty lines from 1, so it can differ from the line's place in
            // the raw reply.
            plat::Log::warning("Rich list line " + std::to_string(i + 1) + " has no score; the rest is left blank");
            break;
        }
        const std::string name = cleanName(line.substr(0, bar));
        plat::Log::info(name + ": " + std::to_string(*score));
        rows[i] = PlayerScore(name, *score);  // as sent; the screen escapes it
    }
    return rows;
}

// The old list is replaced as a whole, so an empty reply empties it.
void OrganizeInfo(MyPlayer& player, std::string_view rawData) { player.scoreList = parseRichList(rawData); }

// The reference lasts only as long as the client stays installed or has another owner, so fetch it
// anew rather than keep it across install().
RichListClient& RichListClient::current() {
    auto& c = installed();
    if (!c) c = std::make_shared<BasicRichListClient>(RichListConfig::fromEnvironmentAndSettings());
    return *c;
}

void RichListClient::install(std::shared_ptr<RichListClient> client) { installed() = std::move(client); }

BasicRichListClient::BasicRichListClient(RichListConfig config) : config_(std::move(config)) {
    if (!config_.enabled()) return;  // not configured: said once, when first used
    const std::string wrong = config_.malformed();
    if (wrong.empty()) return;
    // Kept as a flag because config_.enabled() looks only for non-empty values and would still say
    // yes. offLogged_ is set too, so usable() does not add its "not configured" line to this
    // warning.
    malformed_ = true;
    offLogged_ = true;
    plat::Log::warning("Rich list is off: " + wrong);
}

bool BasicRichListClient::usable() {
    if (enabled()) return true;
    if (!offLogged_) {
        offLogged_ = true;
        plat::Log::info("Rich list is off: no leaderboard address and codes are configured");
    }
    return false;
}

void BasicRichListClient::startUploadCycle(MyPlayer& player) {
    if (!usable()) return;
    if (player.namePlayerID.empty()) {
        // Would address the board's whole entry list rather than one entry.
        plat::Log::warning("Rich list upload skipped: the player has no rich-list id yet");
        return;
    }
    // The routine gets a copy of config_ and belongs to the player, so it does not depend on this
    // client staying installed.
    player.startRoutine(databaseUploadDelete(config_, player), "DatabaseUploadDelete");
}

void BasicRichListClient::startDownload(MyPlayer& player) {
    if (!usable()) return;
    player.startRoutine(databaseDownload(config_, player), "DatabaseDownload");
}

void BasicRichListClient::deleteEntry(const std::string& namePlayerID) {
    // usable() comes first, so the notice that the list is off is logged even when the id is
    // empty.
    if (!usable() || namePlayerID.empty()) return;
    // The address holds the write code: it goes to the client and nowhere else.
    plat::HttpClient::current().get(config_.deleteUrl(namePlayerID));
}
