#pragma once
// A level controller in a headless scene with zero-length clips, and helpers
// to lay out a board from a level text and put items of chosen colours.
#include <gtest/gtest.h>

#include <string>

#include "Tarnwick/GameHooks.h"
#include "Tarnwick/Item.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/Square.h"
#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"

class BoardTest : public testing::Test {
protected:
    plat::Scene scene;
    Tarnwick::LevelManager* lm = nullptr;

    void SetUp() override {
        plat::Time::reset();
        plat::Log::clear();
        plat::Random::global().seed(7);
        plat::Assets::setRoot(VANTOREL_ASSETS_DIR);
        plat::SettingsStore::install(nullptr);
        plat::Animator::setZeroLengthClips(true);
        Tarnwick::GameHooks::reset();
        Tarnwick::LevelManager::resetStatics();
        lm = scene.createObject("CameraMiniGame")->addComponent<Tarnwick::LevelManager>();
        scene.step(0.02f);
    }
    void TearDown() override {
        Tarnwick::LevelManager::resetStatics();
        plat::Animator::setZeroLengthClips(false);
    }

    // Loads a text as level 1 (whose targets exist) and builds the cells only.
    void build(const std::string& text) {
        lm->currentLevel = 1;
        ASSERT_TRUE(lm->ProcessGameDataFromString(text)) << plat::Log::lines().back();
        lm->GenerateLevel();
        scene.step(0.02f);
    }
    Tarnwick::Square* sq(int c, int r) { return lm->GetSquare(c, r); }
    // An item of a chosen colour standing in its cell.
    Tarnwick::Item* put(int c, int r, int color) {
        Tarnwick::Item* it = sq(c, r)->GenItem(false);
        scene.step(0.02f);  // the item takes its first colour when it starts
        it->SetColor(color);
        return it;
    }
    void settle(double seconds = 1.0) { scene.runFor(seconds, 0.02f); }
};
