#pragma once
// The work game's own scene file (scenes/minigame.json) with the real level
// texts, clip table, effect resources and booster panel, on a 1280x720
// screen, with the work game's counters panel (ui/screens/Panel_MiniGame.json)
// on a HUD canvas like the game's. A day starts a level as the day cycle does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Tarnwick/GameHooks.h"
#include "Tarnwick/InitScript.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/MoveSearch.h"
#include "Tarnwick/Square.h"
#include "Tarnwick/TarnwickComponents.h"
#include "drivers/Harness.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"

class WorkBoardWorld : public testing::Test {
protected:
    void SetUp() override {
        plat::Time::reset();
        plat::Log::clear();
        plat::Random::global().seed(3);
        plat::Assets::setRoot(VANTOREL_ASSETS_DIR);
        plat::SettingsStore::install(nullptr);
        plat::Animator::setZeroLengthClips(false);  // the clip table's own lengths
        Tarnwick::GameHooks::reset();
        Tarnwick::LevelManager::resetStatics();
        Tarnwick::InitScript::resetStatics();
        registerTarnwickComponents(plat::ComponentRegistry::instance());
        auto& in = plat::Input::get();
        in.screenWidth = 1280;
        in.screenHeight = 720;

        game = harness.load("scenes/minigame.json");
        plat::GameObject* hud = harness.scene().createObject("HUD");
        auto* canvas = hud->addComponent<plat::Canvas>();
        canvas->sortingOrder = 5;
        canvas->referenceResolution = {1280, 720};
        counters = harness.load("ui/screens/Panel_MiniGame.json");
        counters->setParent(hud, false);
        harness.stepFrames(1);
        plat::GameObject* camObject = game->findChild("CameraMiniGame");
        ASSERT_TRUE(camObject);
        cam = camObject->getComponent<plat::Camera>();
        lm = camObject->getComponent<Tarnwick::LevelManager>();
        level = game->findChild("LevelMiniGame");
        ASSERT_TRUE(cam && lm && level);
    }
    void TearDown() override {
        Tarnwick::GameHooks::reset();
        Tarnwick::LevelManager::resetStatics();
        Tarnwick::InitScript::resetStatics();
        plat::Input::get().reset();
    }

    // What the day cycle does when a work day starts: the city camera gives way,
    // the counters and the board's objects show, the level loads and is built.
    void startDay(int32_t levelNumber, int32_t target = 1000) {
        cam->setEnabled(true);
        counters->setActive(true);
        level->setActive(true);
        lm->GameField = level->findChild("GameField")->ref();
        lm->Level = level->ref();
        if (!lm->onFindMatches) lm->installBoardFlow();
        plat::SettingsStore::current().setInt("OpenLevel", levelNumber);
        ASSERT_TRUE(lm->LoadLevel()) << plat::Log::lines().back();
        lm->ScoreTargetMiniGame = target;
        lm->setGameStatus(Tarnwick::GameState::WaitForPopup);
    }
    bool runUntil(const std::function<bool()>& done, double seconds) {
        return harness.scene().runUntil(done, seconds, 1.0f / 60.0f);
    }
    bool boardReady(double seconds = 4) {
        return runUntil([&] { return lm->gameStatus() == Tarnwick::GameState::Playing && !lm->DragBlocked() &&
                                     !lm->anyItemFalling(); },
                        seconds);
    }

    // Screen point (pixels, origin bottom-left) where the camera shows a world point.
    plat::Vec2f screenOf(plat::Vec3 world) const {
        plat::Vec3 p = cam->worldToScreenPoint(world, 1280, 720);
        return {p.x, p.y};
    }
    plat::Vec2f screenOf(const Tarnwick::Item* it) const { return screenOf(it->transform().position()); }

    // A finger's drag: pressed at `from`, moved over a few frames to `to`, lifted there.
    void drag(plat::Vec2f from, plat::Vec2f to, int moveFrames = 6) {
        auto& in = plat::Input::get();
        in.pointerPosition = from;
        in.pointerDown = in.pointerHeld = true;
        harness.stepFrames(1);
        for (int i = 1; i <= moveFrames; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moveFrames);
            in.pointerPosition = {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t};
            in.pointerHeld = true;
            harness.stepFrames(1);
        }
        in.pointerHeld = false;
        in.pointerUp = true;
        harness.stepFrames(1);
    }
    void tap(plat::Vec2f at) { drag(at, at, 1); }

    // The swap the hint would show now, as the mover's item and its neighbour.
    struct Move {
        Tarnwick::Item* mover = nullptr;
        Tarnwick::Item* other = nullptr;
    };
    Move hintedMove() const {
        Move m;
        auto found = Tarnwick::findMove(lm->snapshot(), Tarnwick::kItemColorCount);
        if (!found) return m;
        m.mover = lm->squaresArray[static_cast<std::size_t>(found->mover)]->itemPtr();
        m.other = lm->squaresArray[static_cast<std::size_t>(found->target)]->itemPtr();
        return m;
    }
    int32_t itemCount() const { return static_cast<int32_t>(lm->GetItems().size()); }

    plat::Harness harness;
    plat::GameObject* game = nullptr;
    plat::GameObject* counters = nullptr;
    plat::GameObject* level = nullptr;
    plat::Camera* cam = nullptr;
    Tarnwick::LevelManager* lm = nullptr;
};
