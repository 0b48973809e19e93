// The rich list against a scripted leaderboard: the upload cycle's requests
// and their order, what each failure stops, the parse of list replies and
// that neither outside names nor the write code leak where they must not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/HttpClient.h"
#include "platform/Log.h"
#include "platform/RichText.h"
#include "player/RichListClient.h"
#include "PlayerFixture.h"

namespace {

// Ends in a slash because the codes are appended to it directly.
constexpr const char* kUrl = "http://board.test/lb/";
// 44 characters long, which the test of malformed codes relies on when it drops one.
constexpr const char* kWrite = "Wr1te-Code_abcdefghijklmnopqrstuvwxyz0123456";
constexpr const char* kRead = "0123456789abcdef01234567";

// Swaps the recording rich list for the real BasicRichListClient on top of a scripted HTTP client.
// An address that a test does not script answers with status 200 and an empty body, so a cycle
// runs through unless told otherwise.
class RichListCycle : public PlayerFixture {
protected:
    // The player is made while the base fixture's recording client is still installed, so nothing
    // that happens then reaches the HTTP client. The log is cleared last for the same reason:
    // tests count lines in it.
    void SetUp() override {
        PlayerFixture::SetUp();
        makeNewPlayer("Ann Lee");
        http = std::make_shared<plat::ScriptedHttpClient>();
        http->scriptOthers({200, "", "", 1});
        plat::HttpClient::install(http);
        RichListClient::install(std::make_shared<BasicRichListClient>(RichListConfig{kUrl, kWrite, kRead}));
        // Set by hand because del() and add() use this id by default when they build the expected
        // addresses.
        player->namePlayerID = "AnnLee_321";
        plat::Log::clear();
    }
    void TearDown() override {
        plat::HttpClient::install(nullptr);
        PlayerFixture::TearDown();
    }

    std::string del(const std::string& id = "AnnLee_321") const { return std::string(kUrl) + kWrite + "/delete/" + id; }
    std::string add(int32_t score, const std::string& id = "AnnLee_321") const {
        return std::string(kUrl) + kWrite + "/add/" + id + "/" + std::to_string(score);
    }
    // Reading uses the read code, while delete and add carry the write code. The 100 is also the
    // number of rows the parser keeps at most.
    std::string list() const { return std::string(kUrl) + kRead + "/pipe/0/100"; }

    // Frames as the game runs them: replies first, then the scene.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            http->poll();
            scene.step(1.0f / 60.0f);
        }
    }

    std::shared_ptr<plat::ScriptedHttpClient> http;
};

// The balance goes from 0 to 1234.99 and only its whole part, 1234, appears in the add address.
// Each scripted row has more fields than the two that end up in the score list.
TEST_F(RichListCycle, CountedMoneyChangeDeletesTwiceAddsThenDownloads) {
    http->script(list(), {200, "Bob_100|5000|0||04/05/2024 10:00:00|1\nAnnLee_321|1234|0||04/05/2024|2\n", "", 1});
    player->balance = 0;
    player->updateBalance(1234.99, true);
    // A request goes out only after the reply to the one before, so the four of them need several
    // frames.
    frames(10);

    // Comparing the whole list also proves that nothing else was sent.
    EXPECT_EQ(http->requested(), (std::vector<std::string>{del(), del(), add(1234), list()}));
    EXPECT_TRUE(plat::Log::contains("Delete Successful"));
    EXPECT_TRUE(plat::Log::contains("Upload Successful"));
    ASSERT_TRUE(player->scoreList.has_value());
    ASSERT_EQ(player->scoreList->size(), 2u);
    EXPECT_EQ((*player->scoreList)[0].username, "Bob_100");
    EXPECT_EQ((*player->scoreList)[0].score, 5000);
    EXPECT_EQ((*player->scoreList)[1].username, "AnnLee_321");
    EXPECT_EQ((*player->scoreList)[1].score, 1234);
    EXPECT_TRUE(plat::Log::contains("Bob_100: 5000"));
}

// Every case breaks one step of the same cycle. A failed first delete even prevents the second,
// while a failed list comes after the score has already been uploaded.
TEST_F(RichListCycle, EachFailureStopsWhatFollowsAndSaysWhy) {
    struct Case {
        std::string failing;  // "delete", "add" or "list"
        std::vector<std::string> expected;
        std::string logLine;
    };
    const std::vector<Case> cases = {
        {"delete", {del()}, "Error uploadingCould not resolve host: board.test"},
        {"add", {del(), del(), add(50)}, "Error uploadingHTTP 500"},
        {"list", {del(), del(), add(50), list()}, "Error uploadingHTTP 404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        // A new client gives each case an empty request list and no scripts from the case before.
        // The rich-list client is not rebuilt, so it has to look up the installed HTTP client when
        // it sends.
        http = std::make_shared<plat::ScriptedHttpClient>();
        http->scriptOthers({200, "", "", 1});
        plat::HttpClient::install(http);
        const std::string& what = c.failing;
        // Status 0 with an error text means that no HTTP reply came, and the text itself is
        // logged. The other two cases have a status but no text, so the log says "HTTP 500" or
        // "HTTP 404".
        if (what == "delete") http->script(del(), {0, "", "Could not resolve host: board.test", 1});
        if (what == "add") http->script(add(50), {500, "", "", 1});
        if (what == "list") http->script(list(), {404, "", "", 1});
        plat::Log::clear();
        // Planted so that an overwritten or emptied list would be noticed.
        player->scoreList = std::vector<PlayerScore>{{"Kept_1", 7}};
        player->balance = 50;
        player->UploadScore();
        frames(10);

        EXPECT_EQ(http->requested(), c.expected);
        EXPECT_EQ(plat::Log::count(c.logLine), 1);
        // Logged once the add is answered, so only the case that fails later, at the list, gets
        // that far.
        EXPECT_EQ(plat::Log::contains("Upload Successful"), what == "list");
        // A failed download, or none at all, leaves the last list as it was.
        ASSERT_TRUE(player->scoreList.has_value());
        ASSERT_EQ(player->scoreList->size(), 1u);
        EXPECT_EQ((*player->scoreList)[0].username, "Kept_1");
    }
}

// hold(true) keeps replies back, which freezes the cycle after its first request.
TEST_F(RichListCycle, UploadsTheBalanceOfTheMomentTheAddIsSent) {
    http->hold(true);
    player->balance = 100;
    player->UploadScore();
    frames(3);
    EXPECT_EQ(http->requested(), std::vector<std::string>{del()});
    // Money moves while the first delete is still out: the add carries the new sum.
    player->balance = 250.5;
    http->hold(false);
    frames(3);
    ASSERT_GE(http->requested().size(), 3u);
    // Index 2 follows the two deletes. The balance of 250.5 is sent as 250; had it been read when
    // the cycle began, this would be add(100).
    EXPECT_EQ(http->requested()[2], add(250));
}

// The second cycle starts before the first has sent its add. Each makes two deletes, one add and
// one list, hence 4, 2 and 2. Both adds carry 20 because the balance is read at sending time.
// Counts are compared, not order, since the two cycles may interleave.
TEST_F(RichListCycle, OverlappingCyclesBothRunToTheirEnd) {
    player->balance = 10;
    player->UploadScore();
    player->balance = 20;
    player->UploadScore();
    frames(10);
    const auto& r = http->requested();
    EXPECT_EQ(std::count(r.begin(), r.end(), del()), 4);
    EXPECT_EQ(std::count(r.begin(), r.end(), add(20)), 2);
    EXPECT_EQ(std::count(r.begin(), r.end(), list()), 2);
    EXPECT_EQ(plat::Log::count("Upload Successful"), 2);
}

// The first delete is already out when the object is switched off. Its reply is then released, but
// the cycle must neither log it nor go on to the second delete.
TEST_F(RichListCycle, RequestsStopWhenThePlayerObjectGoesInactive) {
    http->hold(true);
    player->UploadScore();
    frames(2);
    playerObject->setActive(false);
    http->hold(false);
    frames(5);
    EXPECT_EQ(http->requested(), std::vector<std::string>{del()});
    EXPECT_FALSE(plat::Log::contains("Delete Successful"));
    // And an inactive player starts nothing new.
    player->UploadScore();
    player->DownloadScores();
    frames(3);
    EXPECT_EQ(http->requested().size(), 1u);
}

// Characters with a meaning in an address are percent-encoded, while dots and underscores stay.
// The percent sign itself becomes %25, so an id that already looks encoded is not read as
// something else.
TEST_F(RichListCycle, PlayerIdCannotReshapeTheAddress) {
    player->namePlayerID = "Jo/../x?y#z%_1";
    player->balance = 5;
    player->UploadScore();
    frames(10);
    ASSERT_GE(http->requested().size(), 3u);
    EXPECT_EQ(http->requested()[0], del("Jo%2F..%2Fx%3Fy%23z%25_1"));
    EXPECT_EQ(http->requested()[2], add(5, "Jo%2F..%2Fx%3Fy%23z%25_1"));

    // Without an id the delete would name the board itself: nothing is sent.
    http->clearRequested();
    player->namePlayerID.clear();
    player->UploadScore();
    frames(3);
    EXPECT_TRUE(http->requested().empty());
    EXPECT_TRUE(plat::Log::contains("no rich-list id"));
}

TEST_F(RichListCycle, WriteCodeNeverReachesTheLog) {
    // A service error that quotes the address it failed on.
    http->script(del(), {0, "", "Failed to connect to " + del(), 1});
    player->UploadScore();
    frames(5);
    EXPECT_TRUE(plat::Log::contains("Error uploadingFailed to connect to http://board.test/lb/***/delete/AnnLee_321"));
    // Goes through the whole log, because the code could also appear in a line other than the one
    // expected above.
    for (const auto& line : plat::Log::lines()) EXPECT_EQ(line.find(kWrite), std::string::npos) << line;
}

// The codes and the address go into request paths as they are: one out of
// form could send requests elsewhere. It keeps the rich list off, said at
// start without the codes themselves.
TEST_F(RichListCycle, CodesAndAddressOutOfFormKeepTheRichListOff) {
    const std::string write44 = kWrite;
    struct Case {
        RichListConfig config;
        // The words that must follow "Rich list is off: " in the log, naming the part at fault
        // without quoting it.
        const char* why;
    };
    // Several codes have the right length and only wrong characters, so a length check alone would
    // let them pass: "../../../" and the 35 characters after it make 44. The others are one
    // character short, or use capitals where the read code takes lowercase.
    const Case cases[] = {
        {{kUrl, "Wr1te/Code_abcdefghijklmnopqrstuvwxyz0123456", kRead}, "the write code"},
        {{kUrl, "Wr1te#Code_abcdefghijklmnopqrstuvwxyz0123456", kRead}, "the write code"},
        {{kUrl, "../../../abcdefghijklmnopqrstuvwxyz012345678", kRead}, "the write code"},
        {{kUrl, "Wr1te+Code_abcdefghijklmnopqrstuvwxyz0123456", kRead}, "the write code"},  // plain base64
        {{kUrl, write44.substr(1), kRead}, "the write code"},
        {{kUrl, kWrite, "0123456789ABCDEF01234567"}, "the read code"},
        {{kUrl, kWrite, "0123456789abcdef0123456"}, "the read code"},
        {{kUrl, kWrite, "../../0123456789abcdef01"}, "the read code"},
        {{"http://board.test/lb", kWrite, kRead}, "the address"},
        {{"http://board.test/lb/x", kWrite, kRead}, "the address"},
        {{"http://board.test/other/", kWrite, kRead}, "the address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config.webURL + " " + c.why);
        plat::Log::clear();
        http->clearRequested();
        RichListClient::install(std::make_shared<BasicRichListClient>(c.config));
        // Checked before any request is tried, so the complaint has to come from creating or
        // installing the client.
        EXPECT_TRUE(plat::Log::contains("Rich list is off: " + std::string(c.why)));
        player->UploadScore();
        player->DownloadScores();
        // Upload and download go through the player; deletion is called on the client directly, so
        // all three ways of sending are tried.
        RichListClient::current().deleteEntry("AnnLee_321");
        frames(5);
        EXPECT_TRUE(http->requested().empty());
        // Still one line after three calls: it is said once, not at every attempt.
        EXPECT_EQ(plat::Log::count("Rich list is off"), 1);
        for (const auto& line : plat::Log::lines()) {
            EXPECT_EQ(line.find(c.config.privateCode), std::string::npos) << line;
            EXPECT_EQ(line.find(c.config.publicCode), std::string::npos) << line;
        }
    }
    // Codes of the right form are taken without a word.
    plat::Log::clear();
    // A well-formed configuration works again straight after the refused ones, so a refusal does
    // not outlive its client.
    RichListClient::install(std::make_shared<BasicRichListClient>(RichListConfig{kUrl, kWrite, kRead}));
    EXPECT_FALSE(plat::Log::contains("Rich list is off"));
    player->DownloadScores();
    frames(3);
    EXPECT_EQ(http->requested(), std::vector<std::string>{list()});
}

TEST_F(RichListCycle, OversizedReplyIsRefusedAndTheOldListStays) {
    // Filled with whole, valid rows until just past the limit, so size is the only reason to
    // refuse the reply.
    std::string huge;
    while (huge.size() <= kRichListMaxReplyBytes) huge += "Someone_123|42|0||date|1\n";
    http->script(list(), {200, huge, "", 1});
    player->scoreList = std::vector<PlayerScore>{{"Kept_1", 7}};
    player->DownloadScores();
    frames(5);
    ASSERT_EQ(player->scoreList->size(), 1u);
    EXPECT_EQ((*player->scoreList)[0].username, "Kept_1");
    EXPECT_TRUE(plat::Log::contains("refused"));
}

// The fraction is dropped toward zero, so -1234.99 gives -1234 and not -1235. Limits and NaN need
// handling before the conversion, because casting a double that does not fit an int32_t is
// undefined in C++.
TEST(RichListScore, WholePartClampedTo32Bits) {
    const struct {
        double balance;
        int32_t score;
    } cases[] = {
        {1234.99, 1234},
        {-1234.99, -1234},
        {-0.5, 0},
        {3e10, std::numeric_limits<int32_t>::max()},
        {-3e10, std::numeric_limits<int32_t>::min()},
        {std::nan(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(richListScore(c.balance), c.score) << c.balance;
}

// Rows are not sorted: 700 stays ahead of 9000. A bad row ends the parse but not the result, which
// keeps one blank entry for it and for each line after it, so "A_1|5", "B_2", "C_3|7" still give
// three rows. The largest score that fits is 2147483647, one below the value in the overflow case.
TEST(RichListParse, RepliesGiveRowsInReplyOrder) {
    using Rows = std::vector<std::pair<std::string, int32_t>>;
    const struct {
        const char* name;
        std::string reply;
        Rows rows;
    } cases[] = {
        {"six fields, trailing line feed", "Zed_900|700|1|x|d|2\nAmy_101|9000|0|y|d|1\n", {{"Zed_900", 700}, {"Amy_101", 9000}}},
        {"empty reply", "", {}},
        {"empty lines dropped", "\n\nA_1|1\n\nB_2|-2\n\n", {{"A_1", 1}, {"B_2", -2}}},
        {"CR LF line ends", "A_1|1|x\r\nB_2|2|y\r\n", {{"A_1", 1}, {"B_2", 2}}},
        {"blanks around the score and a plus sign", "A_1| 15 |x\nB_2|+3\n", {{"A_1", 15}, {"B_2", 3}}},
        {"no second field ends the parse", "A_1|5\nB_2\nC_3|7\n", {{"A_1", 5}, {"", 0}, {"", 0}}},
        {"a score that is no integer ends it", "A_1|5\nB_2|12.5\nC_3|7\n", {{"A_1", 5}, {"", 0}, {"", 0}}},
        {"a score beyond 32 bits ends it", "A_1|2147483648\nB_2|1\n", {{"", 0}, {"", 0}}},
        {"an empty score ends it", "A_1||3\n", {{"", 0}}},
        {"a name with tags shows them literally", "<color=red>Boss</color>|3\n",
         {{"<color=red>Boss</color>", 3}}},
        {"control characters leave the name", "Tab\tBell\a_1|3\n", {{"TabBell_1", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rows got;
        // Copied into pairs so that a single comparison covers names, scores, order and number of
        // rows.
        for (const auto& row : parseRichList(c.reply)) got.emplace_back(row.username, row.score);
        EXPECT_EQ(got, c.rows);
    }
}

// The rows keep the names as sent (the screen escapes them once, where they show).
TEST(RichListParse, NamesAreKeptAsSentAndLongOnesAreCut) {
    const auto rows = parseRichList("<b>Big</b>|1\n" + std::string(200, 'n') + "|2\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].username, "<b>Big</b>");
    EXPECT_EQ(rows[1].username, std::string(kRichListMaxNameBytes, 'n'));

    // A cut never splits a character: "é" is two bytes.
    std::string accented;
    while (accented.size() < kRichListMaxNameBytes + 4) accented += "\xC3\xA9";
    // The leading "x" puts each two-byte pair at an odd offset, so a plain cut at an even limit
    // would fall in the middle of one.
    const auto cut = parseRichList("x" + accented + "|1\n");
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_LE(cut[0].username.size(), kRichListMaxNameBytes);
    // One byte plus whole pairs is always odd; half a character left at the end would make it
    // even.
    EXPECT_EQ(cut[0].username.size() % 2, 1u);  // "x" and whole pairs
}

// Of the rows P_0 to P_149 the first hundred are kept, so the last one is P_99.
TEST(RichListParse, AtMostTheHundredRowsAskedFor) {
    std::string reply;
    for (int i = 0; i < 150; ++i) reply += "P_" + std::to_string(i) + "|" + std::to_string(1000 - i) + "\n";
    const auto rows = parseRichList(reply);
    ASSERT_EQ(rows.size(), kRichListMaxRows);
    EXPECT_EQ(rows.back().username, "P_99");
}

}  // namespace
