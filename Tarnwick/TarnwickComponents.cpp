/*
 * Ties the names used in scene files to the package's component types, so that a loader holding
 * the registry can create them by name. The strings are the contract with the scenes: a class can
 * be renamed freely, but a changed string no longer matches the files that use it.
 */
#include "Tarnwick/TarnwickComponents.h"

#include "Tarnwick/Background.h"
#include "Tarnwick/BoostComponents.h"
#include "Tarnwick/Counter_.h"
#include "Tarnwick/GameFieldAnim.h"
#include "Tarnwick/InitScript.h"
#include "Tarnwick/KeepUIInScreen.h"
#include "Tarnwick/LevelDebugger.h"
#include "Tarnwick/LevelManager.h"
#include "Tarnwick/MapCamera.h"
#include "Tarnwick/MovesLabel.h"
#include "Tarnwick/PrePlay.h"
#include "Tarnwick/ProgressBarScript.h"
#include "Tarnwick/RewardedButton.h"
#include "Tarnwick/SoundBase.h"
#include "Tarnwick/TargetIcon.h"
#include "Tarnwick/TargetsGroup.h"
#include "platform/SceneLoader.h"

void registerTarnwickComponents(plat::ComponentRegistry& registry) {
    registry.add<Tarnwick::LevelManager>("LevelManager");
    registry.add<Tarnwick::GameFieldAnim>("GameFieldAnim");
    registry.add<Tarnwick::Counter_>("Counter_");
    registry.add<Tarnwick::MovesLabel>("MovesLabel");
    registry.add<Tarnwick::TargetsGroup>("TargetsGroup");
    registry.add<Tarnwick::TargetIcon>("TargetIcon");
    registry.add<Tarnwick::InitScript>("InitScript");
    registry.add<Tarnwick::SoundBase>("SoundBase");
    registry.add<Tarnwick::ProgressBarScript>("ProgressBarScript");
    registry.add<Tarnwick::Background>("Background");
    registry.add<Tarnwick::MapCamera>("MapCamera");
    // This type sits in a nested namespace but is registered under its short name, like the
    // others.
    registry.add<Tarnwick::Scripts::GUI::KeepUIInScreen>("KeepUIInScreen");
    registry.add<Tarnwick::RewardedButton>("RewardedButton");
    registry.add<Tarnwick::PrePlay>("PrePlay");
    registry.add<Tarnwick::LevelDebugger>("LevelDebugger");
    // The boost components are registered by a function of their own.
    Tarnwick::registerBoostComponents(registry);
}
