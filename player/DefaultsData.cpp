/*
 * Marks the first launch in the settings store and sets two day values, leaving later launches
 * untouched.
 */
#include "player/DefaultsData.h"

#include "platform/SettingsStore.h"

void DefaultsData::firstLaunch() {
    auto& settings = plat::SettingsStore::current();
    firstLaunchValue = settings.getInt("firstLaunch");
    if (firstLaunchValue != 0) return;
    settings.setInt("firstLaunch", 1);
    settings.setInt("day", 1);
    settings.setInt("dayWeek", 1);
    settings.save();
}
