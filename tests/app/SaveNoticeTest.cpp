// A save that fails is told over whatever screen is up, once for as long as
// the fault lasts, and its end is told too; a save that could not be read is
// told when Continue starts a new game in its place.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Files.h"
#include "platform/ui/Text.h"
#include "player/FileSaveGateway.h"
#include "player/SaveNotice.h"
#include "tests/support/SaveFolder.h"
#include "tests/support/WholeGame.h"

namespace {

namespace fs = std::filesystem;

class SaveNoticeOnScreen : public WholeGame {
protected:
    void SetUp() override {
        WholeGame::SetUp();
        folder = std::make_unique<SaveFolder>("notice");
    }
    void TearDown() override {
        folder.reset();
        WholeGame::TearDown();
    }
    std::string banner() const {
        if (!shown("SaveNotice/Banner")) return "";
        return game->findChild("SaveNotice/Banner/Text")->getComponent<plat::Text>()->text;
    }

    std::unique_ptr<SaveFolder> folder;
    const std::filesystem::path& dir() const { return folder->dir; }
    FileSaveGateway& disk() const { return *folder->disk; }
};

}  // namespace

TEST_F(SaveNoticeOnScreen, AFaultStaysToldUntilSavingWorksAgainWhichIsToldForAMoment) {
    playNewGame();
    EXPECT_EQ(banner(), "");
    // The data folder turns into a plain file: no write can succeed, not even as root.
    fs::remove_all(dir());
    ASSERT_TRUE(plat::Files::writeAtomic(dir(), "in the folder's place"));

    tap("HUD/UpperUI/Button_MainMenu");  // the exit saves both copies
    EXPECT_EQ(banner(), "The game cannot be saved: the save folder is missing.");
    const int told = disk().notice().serial;
    tap("MainMenu/Panel_Buttons/Button_Continue");
    wait(20);
    player->updateBalance(10, false);
    wait(1);
    EXPECT_EQ(banner(), "The game cannot be saved: the save folder is missing.") << "the fault lasts, so does the notice";
    EXPECT_EQ(disk().notice().serial, told) << "told once, not at every save";

    fs::remove(dir());
    fs::create_directories(dir());
    player->updateBalance(10, false);
    wait(0.5);
    EXPECT_EQ(banner(), SaveGateway::kSavingAgain);
    wait(SaveNotice::kBriefSeconds);
    EXPECT_EQ(banner(), "");
    std::string why;
    auto saved = FileSaveGateway::readFile(dir() / "player.fun", &why);
    ASSERT_TRUE(saved) << why;
    EXPECT_EQ(saved->balance, player->balance);
}

TEST_F(SaveNoticeOnScreen, ContinueOverTwoUnreadableCopiesSaysSo) {
    ASSERT_TRUE(plat::Files::writeAtomic(dir() / "player.fun", "not a save"));
    ASSERT_TRUE(plat::Files::writeAtomic(dir() / "playerReserve.fun", "not a save either"));
    settings->setInt("firstLaunch", 1);
    menu->updateUI();
    tap("MainMenu/Panel_Buttons/Button_Continue");
    wait(1);
    EXPECT_EQ(banner(), SaveGateway::kSaveLost);
    wait(SaveNotice::kBriefSeconds);
    EXPECT_EQ(banner(), "");
}
