#pragma once
// The game as it runs: the scene world on the real scene hub and HUD, the
// screens and the work game, in a 1280x720 window.
// A test plays it as a player does: taps where a control is seen (a covered,
// off-screen or scrolled-away control fails the tap), drags, keys, waiting.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ui/InputField.h"
#include "tests/support/SceneWorld.h"

class WholeGame : public SceneWorld<SceneControl, GameUI> {
protected:
    uint64_t seed() const override { return 5; }
    void beforeLoad() override {
        plat::Input::get().screenWidth = 1280;
        plat::Input::get().screenHeight = 720;
    }

    // Taps what the path names; the test fails when a finger could not.
    void tap(const std::string& path) {
        EXPECT_TRUE(harness.tap("Game/" + path)) << "could not tap " << path << ": " << lastHarnessLine();
        harness.stepFrames(1);
    }
    // Taps a text field and types into it, as the keyboard would once it has the focus.
    void typeInto(const std::string& path, const std::string& text) {
        tap(path);
        auto* field = game->findChild(path)->getComponent<plat::InputField>();
        ASSERT_TRUE(field && field->isFocused()) << path << " did not take the focus";
        field->type(text);
    }
    void key(const std::string& name) {
        harness.key(name);
        harness.stepFrames(1);
    }
    void wait(double seconds) { harness.stepSeconds(seconds); }
    bool shown(const std::string& path) const {
        plat::GameObject* o = game->findChild(path);
        return o && o->activeInHierarchy();
    }

    // New game from the title menu through the intro, as a new player does it.
    void playNewGame(const std::string& name = "Alex") {
        tap("MainMenu/Panel_Buttons/Button_NewGame");
        tap("MainMenu/Panel_ChooseHero/Button_Begin");
        typeInto("MainMenu/Panel_EnterName/InputField_Name", name);
        tap("MainMenu/Panel_EnterName/Button_SaveName");
        wait(27);  // the intro drive
    }

    // The rewards and the hero's words tapped away, as a player clears the city.
    void closeWords() {
        for (int i = 0; i < 5 && shown("HUD/Popup_GetReward"); ++i) tap("HUD/Popup_GetReward/Window/Button_Close");
        for (int i = 0; i < 8 && shown("HUD/Panel_Info"); ++i) tap("HUD/Panel_Info/Button_Close");
    }
    // A new game past its intro, the city cleared of words.
    void playNewGameToTheCity() {
        playNewGame();
        closeWords();
    }

    static std::string lastHarnessLine() {
        std::string last;
        for (const auto& l : plat::Log::lines())
            if (l.find("harness:") != std::string::npos) last = l;
        return last;
    }
};
